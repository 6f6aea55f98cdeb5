// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the DBM reader, and the save of whatever it read. The input is either a whole file, or
// bytes laid over a valid file at a chosen place (with the checksum made right) so that the slot
// conversions see arbitrary slots.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "common/FileBytes.h"
#include "db/ByteOrder.h"
#include "files/DbmLayout.h"
#include "files/DbmLoad.h"
#include "files/DbmSave.h"

namespace {

constexpr size_t kRegions[] = {tivane::dbm::kSatelliteBitmap,  tivane::dbm::kTransponderBitmap,
                               tivane::dbm::kProgramBitmap,    tivane::dbm::kSatelliteSlots,
                               tivane::dbm::kTransponderSlots, tivane::dbm::kProgramSlots};

tivane::FileBytes Overlay(const uint8_t* data, size_t size) {
  const size_t region = kRegions[data[0] % (sizeof kRegions / sizeof kRegions[0])];
  const size_t extra = data[1] % 4 == 0 ? data[1] : 0;  // sometimes a longer data region
  tivane::DbmTemplate blank = tivane::DbmTemplate::Blank();
  tivane::FileBytes bytes = blank.Bytes();
  bytes.resize(bytes.size() + extra, 0x5A);
  tivane::WriteLe32(&bytes[tivane::dbm::kDataLengthOffset],
                    static_cast<uint32_t>(tivane::dbm::kTablesSize + extra / 2));
  const size_t start = tivane::dbm::kHeaderSize + region;
  const size_t n = std::min(size - 2, bytes.size() - start);
  std::memcpy(&bytes[start], data + 2, n);
  std::optional<tivane::DbmTemplate> t = tivane::DbmTemplate::FromBytes(bytes);
  if (t) {
    t->Seal();
    return t->Bytes();
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const bool overlay = data[0] & 0x80;
  tivane::FileBytes file =
      overlay ? Overlay(data + 1, size - 1) : tivane::FileBytes(data + 1, data + size);
  tivane::ChannelDatabase db;
  if (data[0] & 0x40) {
    db.AppendSatellite(tivane::SatelliteRecord::NewDefault(0));
    db.AppendTransponder(tivane::TransponderRecord::NewDefault(0, 0));
  }
  std::optional<tivane::DbmTemplate> t;
  const tivane::DbmLoadResult r =
      tivane::LoadDbmBytes(std::move(file), tivane::DbmLoadMode::Append, db, t);
  if (r.Loaded() && t) {
    tivane::PrepareForDbmSave(db);
    tivane::WriteSlotTables(db, *t, nullptr);
  }
  return 0;
}
