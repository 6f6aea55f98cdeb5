// SPDX-License-Identifier: GPL-3.0-or-later
// Builds DBM files slot by slot for tests and benchmarks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/FileBytes.h"
#include "db/ChannelDatabase.h"
#include "files/DbmLoad.h"
#include "files/DbmSlots.h"
#include "files/DbmTemplate.h"

namespace tivane::testing {

SatelliteSlot MakeSatelliteSlot(const std::string& name, uint16_t orbitalPosition = 192,
                                uint16_t low = 9750, uint16_t high = 10600, uint32_t lnbMode = 1);
TransponderSlot MakeTransponderSlot(uint8_t satSlot, uint32_t frequencyMHz = 11778,
                                    uint16_t symbolRate = 27500, uint8_t polarisation = 1);
ProgramSlot MakeProgramSlot(const std::string& name, uint8_t satSlot, uint16_t tpSlot,
                            uint8_t serviceType = ProgramSlot::kServiceTv, uint16_t serviceId = 1);

class DbmBuilder {
 public:
  // An empty file: DataLength 785252 plus `extraData` bytes, no tail, reserved bytes zero.
  explicit DbmBuilder(uint32_t extraData = 0);

  DbmBuilder& Satellite(int n, const SatelliteSlot& slot);
  DbmBuilder& Transponder(int m, const TransponderSlot& slot);
  DbmBuilder& Program(int k, const ProgramSlot& slot);
  // Sets a bitmap bit without touching the slot.
  DbmBuilder& SatelliteBit(int n);
  // Fills every byte that no slot table or bitmap uses (reserved regions, extra data) with a
  // pattern, so that tests see whether they are kept.
  DbmBuilder& PatternOutsideTables(uint8_t seed);
  DbmBuilder& Tail(std::vector<uint8_t> tail);
  DbmBuilder& DataLength(uint32_t length);  // stored as given, even when out of range

  // The file; with `correctChecksum` false the stored checksum is off by one.
  std::vector<uint8_t> Build(bool correctChecksum = true) const;

 private:
  std::vector<uint8_t> m_data;  // the data region
  std::vector<uint8_t> m_tail;
  std::optional<uint32_t> m_dataLength;
};

// A full file: 254 satellites, 3000 transponders, 4000 programs (every tenth one radio).
std::vector<uint8_t> BuildFullDbm();

// The same bytes as a reader holds a file it read.
inline FileBytes AsFileBytes(const std::vector<uint8_t>& bytes) {
  return FileBytes(bytes.begin(), bytes.end());
}

// The byte positions of the data region (file offset - 6) that a save rewrites: the three
// bitmaps and slot tables.
bool IsSlotTableByte(size_t dataOffset);

// Reads the DBM file at `path` back with LoadDbmBytes, for checks of what was written; a file
// that cannot be read gives no bytes, which the load refuses.
[[nodiscard]] DbmLoadResult LoadDbmFile(const std::string& path, DbmLoadMode mode,
                                        ChannelDatabase& db,
                                        std::optional<DbmTemplate>& dbmTemplate,
                                        const DbmLoadOptions& options = {});

}  // namespace tivane::testing
