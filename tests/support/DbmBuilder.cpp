// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DbmBuilder.h"

#include "common/InputBytes.h"
#include "db/ByteOrder.h"
#include "files/DbmLayout.h"

namespace tivane::testing {
namespace {

// Lays out DBM files in memory and reads written ones back. The slot makers fill single slots;
// DbmBuilder copies them to their table offsets in a zeroed data region and marks them in the
// matching bitmaps. Build then puts the header in front of that region and the tail behind it.
// Nothing is checked or computed before Build, so the builder's calls can be chained in varying
// order and a test can give the header values that contradict the data.
void SetName(uint8_t* field, size_t size, const std::string& name) {
  for (size_t i = 0; i < size; ++i) field[i] = i < name.size() ? static_cast<uint8_t>(name[i]) : 0;
  field[size - 1] = 0;
}

}  // namespace

SatelliteSlot MakeSatelliteSlot(const std::string& name, uint16_t orbitalPosition, uint16_t low,
                                uint16_t high, uint32_t lnbMode) {
  SatelliteSlot s;
  SetName(s.Bytes().data(), SatelliteSlot::kNameSize, name);
  s.SetOrbitalPosition(orbitalPosition);
  s.SetLowOscillator(low);
  // A name of kNameSize characters or more has been cut to kNameSize - 1 by SetName, which keeps
  // the field's last byte zero and clears the unused rest.
  s.SetHighOscillator(high);
  s.SetLnbModeCode(lnbMode);
  s.SetLnbTypeCode(1);
  s.SetTone22kCode(2);
  return s;
}

TransponderSlot MakeTransponderSlot(uint8_t satSlot, uint32_t frequencyMHz, uint16_t symbolRate,
                                    uint8_t polarisation) {
  TransponderSlot t;
  t.SetFrequencyMHz(frequencyMHz);
  t.SetSymbolRate(symbolRate);
  t.SetPolarisation(polarisation);
  t.SetSatelliteSlotNumber(satSlot);
  return t;
}

ProgramSlot MakeProgramSlot(const std::string& name, uint8_t satSlot, uint16_t tpSlot,
                            uint8_t serviceType, uint16_t serviceId) {
  ProgramSlot p;
  SetName(p.Bytes().data(), ProgramSlot::kNameSize, name);
  p.SetSatelliteSlotNumber(satSlot);
  p.SetTransponderSlotNumber(tpSlot);
  p.SetServiceType(serviceType);
  p.SetServiceID(serviceId);
  p.SetPmtPid(100);
  p.SetVidPid(101);
  p.SetPcrPid(101);
  p.SetStream(0, 1, 102, 0);
  return p;
}

DbmBuilder::DbmBuilder(uint32_t extraData) : m_data(dbm::kTablesSize + extraData, 0) {}

DbmBuilder& DbmBuilder::Satellite(int n, const SatelliteSlot& slot) {
  // The offset is computed straight from n, so n must lie from 0 to kSatelliteSlotCount - 1; the
  // transponder and program calls need the same of their index.
  slot.CopyTo(&m_data[dbm::kSatelliteSlots + dbm::kSatelliteSlotSize * n]);
  return SatelliteBit(n);
}

// Used alone, this leaves the slot bytes as they are, so a slot never filled is marked as used
// while all zero.
DbmBuilder& DbmBuilder::SatelliteBit(int n) {
  dbm::SetBitmapBit(&m_data[dbm::kSatelliteBitmap], n);
  return *this;
}

DbmBuilder& DbmBuilder::Transponder(int m, const TransponderSlot& slot) {
  slot.CopyTo(&m_data[dbm::kTransponderSlots + dbm::kTransponderSlotSize * m]);
  dbm::SetBitmapBit(&m_data[dbm::kTransponderBitmap], m);
  return *this;
}

DbmBuilder& DbmBuilder::Program(int k, const ProgramSlot& slot) {
  slot.CopyTo(&m_data[dbm::kProgramSlots + dbm::kProgramSlotSize * k]);
  dbm::SetBitmapBit(&m_data[dbm::kProgramBitmap], k);
  return *this;
}

DbmBuilder& DbmBuilder::PatternOutsideTables(uint8_t seed) {
  for (size_t i = 0; i < m_data.size(); ++i) {
    // Slots and bitmaps are skipped, so this can run before or after the slot calls. Neighbouring
    // bytes differ by 13 modulo 256, and the pattern repeats only after 256 positions, so moved
    // bytes tend to show.
    if (!IsSlotTableByte(i)) m_data[i] = static_cast<uint8_t>(seed + i * 13);
  }
  return *this;
}

DbmBuilder& DbmBuilder::Tail(std::vector<uint8_t> tail) {
  m_tail = std::move(tail);
  return *this;
}

DbmBuilder& DbmBuilder::DataLength(uint32_t length) {
  // Changes only the length Build writes in the header; the data region keeps its size.
  m_dataLength = length;
  return *this;
}

std::vector<uint8_t> DbmBuilder::Build(bool correctChecksum) const {
  std::vector<uint8_t> file(dbm::kHeaderSize);
  file.insert(file.end(), m_data.begin(), m_data.end());
  file.insert(file.end(), m_tail.begin(), m_tail.end());
  WriteLe32(&file[dbm::kDataLengthOffset],
            m_dataLength.value_or(static_cast<uint32_t>(m_data.size())));
  // The sum covers the data region alone: neither the tail nor a length given through DataLength
  // changes it.
  uint16_t checksum = DbmChecksum(m_data.data(), m_data.size());
  // At 65535 this wraps to 0, which still differs from the right value.
  if (!correctChecksum) ++checksum;
  WriteLe16(&file[dbm::kChecksumOffset], checksum);
  return file;
}

std::vector<uint8_t> BuildFullDbm() {
  DbmBuilder b;
  for (int n = 0; n < dbm::kSatelliteSlotCount; ++n) {
    b.Satellite(n,
                MakeSatelliteSlot("Satellite " + std::to_string(n), static_cast<uint16_t>(n * 14)));
  }
  for (int m = 0; m < dbm::kTransponderSlotCount; ++m) {
    // Slots m and m + 2000 share a frequency but not a satellite: 0 and 2000 both get 10700 MHz,
    // on satellite slots 0 and 169.
    b.Transponder(m, MakeTransponderSlot(static_cast<uint8_t>(m * 254 / 3000),
                                         static_cast<uint32_t>(10700 + (m * 7919) % 2000)));
  }
  for (int k = 0; k < dbm::kProgramSlotCount; ++k) {
    const int tp = k * 3000 / 4000;
    // The satellite comes from tp by the same formula as in the transponder loop, so a program and
    // its transponder agree: k = 2000 gives transponder 1500 and satellite 127. The last program,
    // 3999, gives 2999 and 253, the last slots of both tables.
    b.Program(k, MakeProgramSlot("Program " + std::to_string(k),
                                 static_cast<uint8_t>(tp * 254 / 3000), static_cast<uint16_t>(tp),
                                 k % 10 == 9 ? ProgramSlot::kServiceRadio : ProgramSlot::kServiceTv,
                                 static_cast<uint16_t>(k + 1)));
  }
  return b.Build();
}

bool IsSlotTableByte(size_t i) {
  using namespace dbm;
  // The first range starts at 0 and so takes in the satellite bitmap as well. The gaps between the
  // other ranges are reserved bytes, and positions from kTablesSize on are extra data; both give
  // false.
  return i < kSatelliteSlots + kSatelliteSlotSize * kSatelliteSlotCount ||
         (i >= kTransponderBitmap && i < kTransponderBitmap + kTransponderBitmapSize) ||
         (i >= kTransponderSlots &&
          i < kTransponderSlots + kTransponderSlotSize * kTransponderSlotCount) ||
         (i >= kProgramBitmap && i < kProgramBitmap + kProgramBitmapSize) ||
         (i >= kProgramSlots && i < kTablesSize);
}

DbmLoadResult LoadDbmFile(const std::string& path, DbmLoadMode mode, ChannelDatabase& db,
                          std::optional<DbmTemplate>& dbmTemplate, const DbmLoadOptions& options) {
  FileBytes bytes;
  (void)ReadWholeFile(path, bytes);
  return LoadDbmBytes(std::move(bytes), mode, db, dbmTemplate, options);
}

}  // namespace tivane::testing
