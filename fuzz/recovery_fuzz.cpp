// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of recovery copies: whatever it accepts must encode back to the same bytes
// and hold no more than the editor can. Inputs are taken as they are and, so that the reader
// behind the checksum is reached too, with their checksum made to fit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "db/ByteOrder.h"
#include "files/Crc32.h"
#include "files/RecoveryFile.h"

namespace {

constexpr size_t kCrcAt = 16 + 4;  // after the magic and the format
constexpr size_t kBodyAt = kCrcAt + 4;

void Check(const std::vector<uint8_t>& bytes) {
  const std::optional<tivane::RecoveryData> decoded = tivane::DecodeRecovery(bytes);
  if (!decoded) return;
  if (tivane::EncodeRecovery(*decoded) != bytes) std::abort();
  const tivane::ChannelDatabase& db = decoded->db;
  if (bytes.size() > tivane::kLargestRecoveryCopy ||
      db.SatelliteCount() > static_cast<int>(tivane::kRecoverySatellites) ||
      db.TransponderCount() > static_cast<int>(tivane::kRecoveryListRecords) ||
      db.TvCount() > static_cast<int>(tivane::kRecoveryListRecords) ||
      db.RadioCount() > static_cast<int>(tivane::kRecoveryListRecords)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  Check(bytes);
  if (bytes.size() >= kBodyAt) {
    tivane::WriteLe32(bytes.data() + kCrcAt,
                      tivane::Crc32Mpeg2(bytes.data() + kBodyAt, bytes.size() - kBodyAt));
    Check(bytes);
  }
  return 0;
}
