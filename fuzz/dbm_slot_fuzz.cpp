// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the DBM slot conversions on small inputs: one slot of any kind, decoded into a record,
// encoded again and decoded once more. The whole-file reader has dbm_fuzz; this one is fast
// enough to go deep into the fields. A record that changes on its second trip is a fault.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "files/DbmLayout.h"
#include "files/DbmSlots.h"

namespace {

// Copies up to one slot's bytes from the input (the rest stays zero) and runs the conversions.
template <typename Slot, typename FromSlot, typename ToSlot>
void RoundTrip(const uint8_t* data, size_t size, int slotNumber, FromSlot from, ToSlot to) {
  std::array<uint8_t, Slot::kSize> bytes{};
  std::copy(data, data + std::min(size, bytes.size()), bytes.begin());
  const auto record = from(Slot::FromBytes(bytes.data()), slotNumber);
  const auto again = from(to(record, slotNumber), slotNumber);
  if (!(again == from(to(again, slotNumber), slotNumber))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  using namespace tivane;
  const int kind = data[0] % 3;
  switch (kind) {
    case 0:
      RoundTrip<SatelliteSlot>(
          data + 2, size - 2, data[1] % dbm::kSatelliteSlotCount, SatelliteFromSlot,
          [](const SatelliteRecord& r, int) { return SatelliteToSlot(r); });
      break;
    case 1:
      RoundTrip<TransponderSlot>(
          data + 2, size - 2, data[1] * 11 % dbm::kTransponderSlotCount, TransponderFromSlot,
          [](const TransponderRecord& r, int) { return TransponderToSlot(r); });
      break;
    default:
      RoundTrip<ProgramSlot>(data + 2, size - 2, data[1] * 15 % dbm::kProgramSlotCount,
                             ProgramFromSlot, ProgramToSlot);
      break;
  }
  return 0;
}
