// SPDX-License-Identifier: GPL-3.0-or-later
// A transponder as the receiver stores it: 28 bytes, little-endian.
#pragma once

#include "db/RecordBytes.h"

namespace tivane {

class TransponderRecord : public RecordBytes<TransponderRecord, 28> {
 public:
  // The record the editor's Add proposes: `Spare` 0xFF, the satellite's SatID, a free TpID.
  static TransponderRecord NewDefault(uint8_t satId, uint16_t tpId);

  uint8_t Spare() const { return U8(0); }
  void SetSpare(uint8_t v) { SetU8(0, v); }
  uint8_t SatID() const { return U8(1); }
  void SetSatID(uint8_t v) { SetU8(1, v); }
  uint8_t TpFlags() const { return U8(2); }
  void SetTpFlags(uint8_t v) { SetU8(2, v); }
  // 0 linear horizontal, 1 linear vertical, 2 circular left, 3 circular right.
  uint32_t Polarisation() const { return GetBits(TpFlags(), 0, 2); }
  void SetPolarisation(uint32_t v) { SetTpFlags(static_cast<uint8_t>(SetBits(TpFlags(), 0, 2, v))); }
  uint8_t PunctureRate() const { return U8(3); }
  void SetPunctureRate(uint8_t v) { SetU8(3, v); }
  uint16_t TpID() const { return U16(4); }
  void SetTpID(uint16_t v) { SetU16(4, v); }
  uint16_t TpAux() const { return U16(6); }
  void SetTpAux(uint16_t v) { SetU16(6, v); }
  uint16_t TsID() const { return U16(8); }
  void SetTsID(uint16_t v) { SetU16(8, v); }
  uint16_t NetID() const { return U16(10); }
  void SetNetID(uint16_t v) { SetU16(10, v); }
  // Downlink frequency in kHz.
  uint32_t Freq() const { return U32(12); }
  void SetFreq(uint32_t v) { SetU32(12, v); }
  uint32_t SymbolRate() const { return U32(16); }
  void SetSymbolRate(uint32_t v) { SetU32(16, v); }
  uint32_t DerotFreq() const { return U32(20); }
  void SetDerotFreq(uint32_t v) { SetU32(20, v); }
  uint32_t DerotSymbolRate() const { return U32(24); }
  void SetDerotSymbolRate(uint32_t v) { SetU32(24, v); }
};

}  // namespace tivane
