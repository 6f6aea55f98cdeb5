// SPDX-License-Identifier: GPL-3.0-or-later
// Satellite slot conversions with their LNB and switch rules.
#include <algorithm>

#include "files/DbmSlots.h"

namespace tivane {
namespace {

// Converts satellites between DBM slots and SatelliteRecord. SatelliteFromSlot copies the plain
// fields first, then ApplyLnbRules and ApplySwitchRules derive the rest and may override what was
// copied; SatelliteToSlot gets its codes from LnbCodesOf and SwitchCommandCodeOf. The two
// directions are not exact inverses, so an LNB type can change on a round trip.
constexpr uint32_t kEast = 0;
constexpr uint32_t kWest = 1;
constexpr size_t kRecordNameOffset = SatelliteRecord::kNameOffset;
// The last name byte is not carried; it stays as the new record or slot has it.
constexpr size_t kNameBytesCarried = SatelliteRecord::kNameSize - 1;

// LNBType (and the side effects on Tone22k and the oscillators) from the slot's LNB fields.
void ApplyLnbRules(const SatelliteSlot& slot, SatelliteRecord& r) {
  const uint32_t f1 = slot.LowOscillator();
  const uint32_t f2 = slot.HighOscillator();
  const uint32_t mode = slot.LnbModeCode();
  LnbType type = LnbType::CBand;
  // Mode 0 is judged by the oscillators alone, and the slot's type code is ignored. Below the Ku
  // limit, equal values or a zero mean a single oscillator, which also switches the tone off.
  if (mode == 0) {
    if (f1 >= kKuBandFromOscillator || f2 >= kKuBandFromOscillator) {
      if (f1 == f2) {
        type = LnbType::CBand;
      } else if (f1 == kUniversalLowOscillator && f2 == kUniversalHighOscillator) {
        type = LnbType::Universal;
      } else {
        type = LnbType::User;
      }
    } else if (f1 == f2 || f1 == 0 || f2 == 0) {
      type = LnbType::CBand;
      r.SetTone22k(0);
    } else {
      type = LnbType::User;
    }
  } else if (mode == 1) {
    // Equality is tested first, so Universal here needs two different values; only the low one is
    // held against the Ku limit.
    if (f1 == f2) {
      type = LnbType::CBand;
    } else if (f1 < kKuBandFromOscillator) {
      type = LnbType::User;
    } else {
      type = LnbType::Universal;
      r.SetTone22k(2);
    }
  } else if (slot.LnbTypeCode() >= 1 && slot.LnbTypeCode() <= 4) {
    type = LnbType::CBand;
  } else {
    type = LnbType::Universal;
    r.SetTone22k(2);
    // Replaces the oscillators SatelliteFromSlot has already copied from the slot.
    r.SetOscillators(*DefaultOscillators(LnbType::Universal));
  }
  r.SetLNBType(type);
}

struct LnbCodes {
  uint32_t mode = 0;
  uint8_t type = 0;
  uint32_t tone22k = 0;
};

// The slot's LNB mode, type and 22 kHz codes for a record.
LnbCodes LnbCodesOf(const SatelliteRecord& r) {
  // Taken as signed: a 32-bit value with its top bit set turns negative and so counts as below the
  // Ku limit.
  const int64_t f1 = static_cast<int32_t>(r.LNBFreqLow());
  const int64_t f2 = static_cast<int32_t>(r.LNBFreqHigh());
  const int64_t ku = kKuBandFromOscillator;
  LnbCodes c;
  c.tone22k = r.Tone22k();
  // A type that matches no case keeps mode 0 and type 0, with the record's own tone.
  switch (static_cast<LnbType>(r.LNBType())) {
    case LnbType::CBand:
      // Single low oscillators must be caught first; the next branch then sees equal values only
      // from the Ku limit up.
      if ((f1 == f2 && f1 < ku) || (f2 == 0 && f1 < ku) || (f1 == 0 && f2 < ku)) {
        c.type = 3;
      } else if (f1 == f2) {
        c.type = 0;
      } else if (f2 >= ku) {
        c.mode = 1;
        c.type = 2;
      } else {
        c.type = 2;
        c.tone22k = 0;
      }
      break;
    case LnbType::Universal:
      if (f1 >= ku && f2 >= ku) {
        c.mode = 1;
        c.type = 1;
        c.tone22k = 2;
      }
      break;
    case LnbType::User:
      if (f1 == f2) {
        c.type = 0;
      } else if (f2 >= ku) {
        c.mode = 1;
        c.type = 2;
      } else {
        c.type = 2;
      }
      break;
    case LnbType::Unicable:
      if (f2 >= ku) {
        c.mode = 1;
        c.type = 1;
        c.tone22k = 2;
      } else if (f1 == f2) {
        c.type = 3;
        c.tone22k = 0;
      } else {
        c.type = 2;
      }
      break;
  }
  return c;
}

void ApplySwitchRules(const SatelliteSlot& slot, SatelliteRecord& r) {
  const uint8_t m = slot.SwitchMode();
  if (m == 1) {
    const uint32_t e = slot.DiSEqC10PortValue();
    // Slots count ports from 1, records from 0: value 4 becomes port 3. Outside the range neither
    // mode nor port is set.
    if (e >= 1 && e <= 4) {
      r.SetDiSEqCMode(1);
      r.SetDiSEqC10Port(e - 1);
    }
  } else if (m == 2) {
    const uint32_t f = slot.DiSEqC11PortValue();
    if (f >= 1 && f <= 16) {
      r.SetDiSEqCMode(2);
      r.SetDiSEqC11Port(f - 1);
    }
  } else if (m >= 3 && m <= 5) {
    r.SetDiSEqCMode(m);
  }
}

// Written to slots only; reading goes by SwitchMode instead.
uint32_t SwitchCommandCodeOf(uint32_t diseqcMode) {
  switch (diseqcMode) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 5:
      return 6;
    default:
      return 0;
  }
}

}  // namespace

SatelliteRecord SatelliteFromSlot(const SatelliteSlot& slot, int slotNumber) {
  SatelliteRecord r;
  r.SetSpare(0xFF);
  r.SetSatID(static_cast<uint8_t>(slotNumber));
  std::copy_n(slot.Bytes().begin(), kNameBytesCarried, r.Bytes().begin() + kRecordNameOffset);
  r.SetLNBFreqLow(slot.LowOscillator());
  r.SetLNBFreqHigh(slot.HighOscillator());
  r.SetTone22k(slot.Tone22kCode() & 3);
  // Needs the oscillators and tone set above, since it may overwrite them.
  ApplyLnbRules(slot, r);
  const uint32_t aux = slot.AuxCode();
  // Aux is bit 0 and Reserved bit 1 of codes 0 to 3; a higher code clears both.
  r.SetAux(aux == 1 || aux == 3);
  r.SetReserved(aux == 2 || aux == 3);
  r.SetPosition(slot.PositionerPosition());
  const uint16_t p = slot.OrbitalPosition();
  // One scale of 0 to 3599 is split into two directions: 3550 becomes 50 west, and SatelliteToSlot
  // turns that back into 3600 - 50 = 3550.
  if (p <= 1800) {
    r.SetAngle(static_cast<int16_t>(p));
    r.SetDirection(kEast);
  } else if (p < 3600) {
    r.SetAngle(static_cast<int16_t>(3600 - p));
    r.SetDirection(kWest);
  } else {
    r.SetAngle(0);
    r.SetDirection(kWest);
  }
  ApplySwitchRules(slot, r);
  return r;
}

SatelliteSlot SatelliteToSlot(const SatelliteRecord& r) {
  SatelliteSlot slot;
  std::copy_n(r.Bytes().begin() + kRecordNameOffset, kNameBytesCarried, slot.Bytes().begin());
  slot.SetLowOscillator(static_cast<uint16_t>(r.LNBFreqLow()));
  slot.SetHighOscillator(static_cast<uint16_t>(r.LNBFreqHigh()));
  const LnbCodes lnb = LnbCodesOf(r);
  slot.SetLnbModeCode(lnb.mode);
  slot.SetLnbTypeCode(lnb.type);
  slot.SetTone22kCode(lnb.tone22k);
  const uint32_t mode = r.DiSEqCMode();
  slot.SetSwitchCommandCode(SwitchCommandCodeOf(mode));
  // Only the port of the active mode is written; 0 stands for none, which ApplySwitchRules does
  // not accept as a port.
  slot.SetDiSEqC10PortValue(mode == 1 ? r.DiSEqC10Port() + 1 : 0);
  slot.SetDiSEqC11PortValue(mode == 2 ? r.DiSEqC11Port() + 1 : 0);
  slot.SetAuxCode(2 * r.Reserved() + r.Aux());
  slot.SetPositionerPosition(static_cast<uint8_t>(r.Position()));
  slot.SetOrbitalPosition(
      static_cast<uint16_t>(r.Direction() == kEast ? r.Angle() : 3600 - r.Angle()));
  slot.SetSwitchMode(static_cast<uint8_t>(mode >= 1 && mode <= 5 ? mode : 0));
  return slot;
}

}  // namespace tivane
