// SPDX-License-Identifier: GPL-3.0-or-later
// The slot records of a DBM file and their conversions to and from the receiver's records.
#pragma once

#include <cstdint>

#include "db/ProgramRecord.h"
#include "db/RecordBytes.h"
#include "db/SatelliteRecord.h"
#include "db/TransponderRecord.h"

namespace tivane {

// A satellite slot: 80 bytes.
class SatelliteSlot : public RecordBytes<SatelliteSlot, 80> {
 public:
  static constexpr size_t kNameSize = 32;

  uint16_t LowOscillator() const { return U16(34); }
  void SetLowOscillator(uint16_t v) { SetU16(34, v); }
  uint16_t HighOscillator() const { return U16(36); }
  void SetHighOscillator(uint16_t v) { SetU16(36, v); }
  uint32_t LnbModeCode() const { return U32(40); }
  void SetLnbModeCode(uint32_t v) { SetU32(40, v); }
  uint32_t SwitchCommandCode() const { return U32(44); }
  void SetSwitchCommandCode(uint32_t v) { SetU32(44, v); }
  // DiSEqC 1.0 port 1-4 and DiSEqC 1.1 port 1-16 (0: none).
  uint32_t DiSEqC10PortValue() const { return U32(52); }
  void SetDiSEqC10PortValue(uint32_t v) { SetU32(52, v); }
  uint32_t DiSEqC11PortValue() const { return U32(56); }
  void SetDiSEqC11PortValue(uint32_t v) { SetU32(56, v); }
  uint32_t Tone22kCode() const { return U32(60); }
  void SetTone22kCode(uint32_t v) { SetU32(60, v); }
  // 2 x Reserved + Aux.
  uint32_t AuxCode() const { return U32(64); }
  void SetAuxCode(uint32_t v) { SetU32(64, v); }
  uint8_t PositionerPosition() const { return U8(72); }
  void SetPositionerPosition(uint8_t v) { SetU8(72, v); }
  // Tenths of a degree counted eastward, 0-3599.
  uint16_t OrbitalPosition() const { return U16(74); }
  void SetOrbitalPosition(uint16_t v) { SetU16(74, v); }
  uint8_t SwitchMode() const { return U8(77); }
  void SetSwitchMode(uint8_t v) { SetU8(77, v); }
  uint8_t LnbTypeCode() const { return U8(78); }
  void SetLnbTypeCode(uint8_t v) { SetU8(78, v); }
};

// A transponder slot: 36 bytes.
class TransponderSlot : public RecordBytes<TransponderSlot, 36> {
 public:
  uint32_t FrequencyMHz() const { return U32(0); }
  void SetFrequencyMHz(uint32_t v) { SetU32(0, v); }
  uint16_t SymbolRate() const { return U16(20); }
  void SetSymbolRate(uint16_t v) { SetU16(20, v); }
  // 0 horizontal, non-zero vertical.
  uint8_t Polarisation() const { return U8(22); }
  void SetPolarisation(uint8_t v) { SetU8(22, v); }
  uint8_t SatelliteSlotNumber() const { return U8(23); }
  void SetSatelliteSlotNumber(uint8_t v) { SetU8(23, v); }
};

// A program slot: 164 bytes.
class ProgramSlot : public RecordBytes<ProgramSlot, 164> {
 public:
  static constexpr size_t kNameSize = 64;
  static constexpr int kStreamCount = 8;
  static constexpr uint8_t kServiceTv = 1;
  static constexpr uint8_t kServiceRadio = 2;

  // The slot's own number, stored three times.
  uint16_t SlotNumber(int copy) const { return U16(64 + 2 * copy); }
  void SetSlotNumbers(uint16_t v) {
    for (int copy = 0; copy < 3; ++copy) SetU16(64 + 2 * copy, v);
  }
  uint8_t SatelliteSlotNumber() const { return U8(70); }
  void SetSatelliteSlotNumber(uint8_t v) { SetU8(70, v); }
  uint16_t TransponderSlotNumber() const { return U16(72); }
  void SetTransponderSlotNumber(uint16_t v) { SetU16(72, v); }
  // 1 TV, 2 radio.
  uint8_t ServiceType() const { return U8(80); }
  void SetServiceType(uint8_t v) { SetU8(80, v); }
  uint8_t Flags81() const { return U8(81); }
  void SetFlags81(uint8_t v) { SetU8(81, v); }
  uint8_t Flags82() const { return U8(82); }
  void SetFlags82(uint8_t v) { SetU8(82, v); }
  uint8_t FavouriteBits() const { return U8(83); }
  void SetFavouriteBits(uint8_t v) { SetU8(83, v); }
  uint8_t AudioModeByte() const { return U8(84); }
  void SetAudioModeByte(uint8_t v) { SetU8(84, v); }
  uint16_t SubtPid() const { return U16(88); }
  void SetSubtPid(uint16_t v) { SetU16(88, v); }
  // The audio PID used when the stream table names none.
  uint16_t FallbackAudioPid() const { return U16(90); }
  void SetFallbackAudioPid(uint16_t v) { SetU16(90, v); }
  uint16_t Word100() const { return U16(100); }
  void SetWord100(uint16_t v) { SetU16(100, v); }
  uint16_t Word102() const { return U16(102); }
  void SetWord102(uint16_t v) { SetU16(102, v); }
  uint16_t ServiceID() const { return U16(104); }
  void SetServiceID(uint16_t v) { SetU16(104, v); }
  uint16_t Word106() const { return U16(106); }
  void SetWord106(uint16_t v) { SetU16(106, v); }
  uint16_t PcrPid() const { return U16(108); }
  void SetPcrPid(uint16_t v) { SetU16(108, v); }
  uint16_t VidPid() const { return U16(110); }
  void SetVidPid(uint16_t v) { SetU16(110, v); }
  uint16_t PmtPid() const { return U16(112); }
  void SetPmtPid(uint16_t v) { SetU16(112, v); }

  // Stream table entry i: type (top 3 bits) and PID (low 13 bits) of one word, audio detail.
  uint8_t StreamType(int i) const { return static_cast<uint8_t>(U16(StreamOffset(i)) >> 13); }
  uint16_t StreamPid(int i) const { return U16(StreamOffset(i)) & 0x1FFF; }
  uint8_t StreamDetail(int i) const { return U8(StreamOffset(i) + 2); }
  void SetStream(int i, uint8_t type, uint16_t pid, uint8_t detail) {
    SetU16(StreamOffset(i), static_cast<uint16_t>(((type & 7u) << 13) | (pid & 0x1FFFu)));
    SetU8(StreamOffset(i) + 2, detail);
  }

 private:
  static constexpr size_t StreamOffset(int i) { return 114 + 6 * static_cast<size_t>(i); }
};

// Slot to record and back. `slotNumber` becomes SatID / TpID on the way in; a program slot
// carries its number three times on the way out.
SatelliteRecord SatelliteFromSlot(const SatelliteSlot& slot, int slotNumber);
SatelliteSlot SatelliteToSlot(const SatelliteRecord& record);
TransponderRecord TransponderFromSlot(const TransponderSlot& slot, int slotNumber);
TransponderSlot TransponderToSlot(const TransponderRecord& record);
ProgramRecord ProgramFromSlot(const ProgramSlot& slot, int slotNumber);
ProgramSlot ProgramToSlot(const ProgramRecord& record, int slotNumber);

}  // namespace tivane
