// SPDX-License-Identifier: GPL-3.0-or-later
// A satellite as the receiver stores it: 52 bytes, little-endian.
#pragma once

#include <optional>

#include "db/RecordBytes.h"

namespace tivane {

// The kinds of LNB that the LNBType bit-field names.
enum class LnbType : uint32_t { CBand = 0, Universal = 1, User = 2, Unicable = 3 };

// LNB oscillator frequencies in MHz.
constexpr uint32_t kUniversalLowOscillator = 9750;
constexpr uint32_t kUniversalHighOscillator = 10600;
constexpr uint32_t kCBandOscillator = 5150;
constexpr uint32_t kUserHighOscillator = 5750;
// Oscillators from this frequency up are Ku-band, below it C-band.
constexpr uint32_t kKuBandFromOscillator = 9750;

struct Oscillators {
  uint32_t low = 0;
  uint32_t high = 0;
};

// The oscillators an LNB of that type gets when it is chosen: C band 5150/0, universal
// 9750/10600, user 5150/5750; nothing for unicable (its values stay as they are).
std::optional<Oscillators> DefaultOscillators(LnbType type);

class SatelliteRecord : public RecordBytes<SatelliteRecord, 52> {
 public:
  static constexpr size_t kNameOffset = 4;
  static constexpr size_t kNameSize = 32;

  // The record the editor's Add proposes: `Name` "UNDEFINED", a universal LNB (9750/10600).
  static SatelliteRecord NewDefault(uint8_t satId);

  uint8_t Spare() const { return U8(0); }
  void SetSpare(uint8_t v) { SetU8(0, v); }
  uint8_t SatID() const { return U8(1); }
  void SetSatID(uint8_t v) { SetU8(1, v); }
  int16_t Angle() const { return static_cast<int16_t>(U16(2)); }
  void SetAngle(int16_t v) { SetU16(2, static_cast<uint16_t>(v)); }
  std::string Name() const { return Text(kNameOffset, kNameSize); }
  void SetName(const std::string& name) { SetText(kNameOffset, kNameSize, name); }
  uint32_t LNBFreqLow() const { return U32(36); }
  void SetLNBFreqLow(uint32_t v) { SetU32(36, v); }
  uint32_t LNBFreqHigh() const { return U32(40); }
  void SetLNBFreqHigh(uint32_t v) { SetU32(40, v); }
  uint32_t SatFlags() const { return U32(44); }
  void SetSatFlags(uint32_t v) { SetU32(44, v); }
  uint32_t Position() const { return U32(48); }
  void SetPosition(uint32_t v) { SetU32(48, v); }
  void SetOscillators(const Oscillators& f) {
    SetLNBFreqLow(f.low);
    SetLNBFreqHigh(f.high);
  }

  // SatFlags bit-fields.
  uint32_t Direction() const { return Flag(0, 1); }
  void SetDirection(uint32_t v) { SetFlag(0, 1, v); }
  uint32_t DiSEqC10Port() const { return Flag(1, 2); }
  void SetDiSEqC10Port(uint32_t v) { SetFlag(1, 2, v); }
  uint32_t DiSEqC11Port() const { return Flag(3, 4); }
  void SetDiSEqC11Port(uint32_t v) { SetFlag(3, 4, v); }
  uint32_t DiSEqC12() const { return Flag(7, 1); }
  void SetDiSEqC12(uint32_t v) { SetFlag(7, 1, v); }
  uint32_t Aux() const { return Flag(8, 1); }
  void SetAux(uint32_t v) { SetFlag(8, 1, v); }
  uint32_t LNBType() const { return Flag(9, 2); }
  void SetLNBType(uint32_t v) { SetFlag(9, 2, v); }
  void SetLNBType(LnbType type) { SetLNBType(static_cast<uint32_t>(type)); }
  uint32_t Reserved() const { return Flag(11, 1); }
  void SetReserved(uint32_t v) { SetFlag(11, 1, v); }
  uint32_t Tone22k() const { return Flag(12, 2); }
  void SetTone22k(uint32_t v) { SetFlag(12, 2, v); }
  uint32_t DiSEqCMode() const { return Flag(14, 4); }
  void SetDiSEqCMode(uint32_t v) { SetFlag(14, 4, v); }

 private:
  uint32_t Flag(int shift, int width) const { return GetBits(SatFlags(), shift, width); }
  void SetFlag(int shift, int width, uint32_t v) {
    SetSatFlags(SetBits(SatFlags(), shift, width, v));
  }
};

}  // namespace tivane
