// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ProgramRecord.h"
#include "db/SatelliteRecord.h"
#include "db/TransponderRecord.h"

namespace tivane {

// Supplies the starting values of new records and splits or joins a program name and its
// character-table byte. The oscillator defaults depend on the LNB type, and Unicable has none, so
// callers must handle an empty result. NewDefault for satellites draws on the Universal pair;
// fields not set in a NewDefault stay zero.
std::optional<Oscillators> DefaultOscillators(LnbType type) {
  switch (type) {
    case LnbType::CBand:
      return Oscillators{kCBandOscillator, 0};
    case LnbType::Universal:
      return Oscillators{kUniversalLowOscillator, kUniversalHighOscillator};
    case LnbType::User:
      return Oscillators{kCBandOscillator, kUserHighOscillator};
    case LnbType::Unicable:
      break;
  }
  return std::nullopt;
}

SatelliteRecord SatelliteRecord::NewDefault(uint8_t satId) {
  SatelliteRecord r;
  r.SetSatID(satId);
  r.SetName("UNDEFINED");
  // Dereferencing needs no check here because Universal always yields a pair.
  r.SetOscillators(*DefaultOscillators(LnbType::Universal));
  r.SetLNBType(LnbType::Universal);
  return r;
}

TransponderRecord TransponderRecord::NewDefault(uint8_t satId, uint16_t tpId) {
  TransponderRecord r;
  r.SetSpare(0xFF);
  r.SetSatID(satId);
  r.SetTpID(tpId);
  return r;
}

PrefixedName ProgramRecord::ProgNameWithPrefix() const {
  const uint8_t first = U8(kNameOffset);
  if (first >= 0x20 && first < 0x80) return {0, ProgName()};
  return {first == 0 ? uint8_t{0} : first, Text(kNameOffset + 1, kNameSize - 1)};
}

void ProgramRecord::SetProgNameWithPrefix(const PrefixedName& name) {
  if (name.prefix == 0) return SetProgName(name.text);
  SetU8(kNameOffset, name.prefix);
  // The prefix takes one byte of the 64-byte field, so the text gets 63 including its closing NUL:
  // at most 62 bytes, against 63 without a prefix.
  SetText(kNameOffset + 1, kNameSize - 1, name.text);
}

ProgramRecord ProgramRecord::NewDefault(uint16_t tpId, uint8_t satId) {
  ProgramRecord r;
  r.SetTpID(tpId);
  r.SetSatID(satId);
  r.SetProgName("UNDEFINED");
  r.SetAC3Pid(0x1FFD);
  return r;
}

}  // namespace tivane
