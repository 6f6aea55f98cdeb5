// SPDX-License-Identifier: GPL-3.0-or-later
// Transponder and program slot conversions, the program's stream table included.
#include <algorithm>

#include "files/DbmSlots.h"

namespace tivane {
namespace {

// One byte short of ProgramSlot::kNameSize, so the 64th name byte is copied in neither direction.
constexpr size_t kNameBytesCarried = 63;

// Favourite group bit of the record -> bit of the slot's favourite byte.
constexpr int kFavouriteSlotBit[5] = {4, 3, 2, 0, 1};

// A stream type has 3 bits, so these two tests cover 1 to 7 between them; type 0 matches neither
// and marks an entry that ProgramFromSlot passes over.
bool IsAudioStream(uint8_t type) { return type == 1 || type == 3 || type == 4; }
bool IsAc3Stream(uint8_t type) { return type == 2 || type >= 5; }

}  // namespace

TransponderRecord TransponderFromSlot(const TransponderSlot& slot, int slotNumber) {
  TransponderRecord r;
  r.SetSpare(0xFF);
  r.SetTpID(static_cast<uint16_t>(slotNumber));
  // The slot counts whole MHz and the record a thousandth of that: 11727 becomes 11727000.
  r.SetFreq(slot.FrequencyMHz() * 1000u);
  r.SetSymbolRate(slot.SymbolRate());
  r.SetPolarisation(slot.Polarisation() != 0 ? 1 : 0);
  r.SetSatID(slot.SatelliteSlotNumber());
  r.SetTpAux(slot.SatelliteSlotNumber());
  return r;
}

TransponderSlot TransponderToSlot(const TransponderRecord& r) {
  TransponderSlot slot;
  // The division drops what is below one MHz, so 11727500 is stored as 11727 and loads again as
  // 11727000.
  slot.SetFrequencyMHz(r.Freq() / 1000u);
  slot.SetSymbolRate(static_cast<uint16_t>(r.SymbolRate()));
  slot.SetPolarisation(r.Polarisation() != 0 ? 1 : 0);
  // The SatID goes in unchanged as a slot number, so it has to equal the satellite's place in the
  // list, which is the order WriteSlotTables fills the slots in.
  slot.SetSatelliteSlotNumber(r.SatID());
  return slot;
}

// The slot number is not read: a program's place in its list is its identity.
ProgramRecord ProgramFromSlot(const ProgramSlot& slot, int /*slotNumber*/) {
  ProgramRecord r;
  std::copy_n(slot.Bytes().begin(), kNameBytesCarried,
              r.Bytes().begin() + ProgramRecord::kNameOffset);
  r.SetSatID(slot.SatelliteSlotNumber());
  r.SetTpID(slot.TransponderSlotNumber());
  // A service type other than 2 is taken as TV, not only the value 1.
  r.SetRadio(slot.ServiceType() == ProgramSlot::kServiceRadio);
  r.SetLock((slot.Flags81() >> 4) & 1);
  r.SetFreeCA((slot.Flags81() >> 6) & 1);
  r.SetVideoType((slot.Flags82() & 0x08) ? 2 : 0);
  uint8_t favourite = 0;
  for (int bit = 0; bit < 5; ++bit) {
    // The table is indexed by the record's bit and gives the slot's bit. A slot byte of 0x11 has
    // bits 4 and 0 set, which are record bits 0 and 3, so the record gets 0x09.
    if ((slot.FavouriteBits() >> kFavouriteSlotBit[bit]) & 1) favourite |= 1u << bit;
  }
  r.SetFavourite(favourite);
  r.SetAudioMode(slot.AudioModeByte() >> 6);
  r.SetSubtPid(slot.SubtPid());
  r.SetSlotWord22(slot.Word100());
  r.SetSlotWord24(slot.Word102());
  r.SetServiceID(slot.ServiceID());
  r.SetServiceIDCopy(slot.ServiceID());
  r.SetSlotWord36(slot.Word106());
  r.SetPcrPid(slot.PcrPid());
  r.SetVidPid(slot.VidPid());
  r.SetPmtPid(slot.PmtPid());

  // The whole stream table is read, so of several audio entries the last one wins, and likewise
  // for the AC3 entries. The fallback PID is used when no audio entry was found or the last one
  // held PID 0.
  uint16_t audioPid = 0;
  for (int i = 0; i < ProgramSlot::kStreamCount; ++i) {
    const uint8_t type = slot.StreamType(i);
    if (IsAudioStream(type)) {
      audioPid = slot.StreamPid(i);
    } else if (IsAc3Stream(type)) {
      r.SetAC3Pid(slot.StreamPid(i));
      r.SetAC3StreamType(type);
      r.SetAudioDetail(slot.StreamDetail(i));
    }
  }
  r.SetAudPid(audioPid != 0 ? audioPid : slot.FallbackAudioPid());
  return r;
}

ProgramSlot ProgramToSlot(const ProgramRecord& r, int slotNumber) {
  ProgramSlot slot;
  std::copy_n(r.Bytes().begin() + ProgramRecord::kNameOffset, kNameBytesCarried,
              slot.Bytes().begin());
  slot.SetSlotNumbers(static_cast<uint16_t>(slotNumber));
  slot.SetSatelliteSlotNumber(r.SatID());
  slot.SetTransponderSlotNumber(r.TpID());
  slot.SetServiceType(r.Radio() ? ProgramSlot::kServiceRadio : ProgramSlot::kServiceTv);
  // Bit 0 is set in every slot written and is not read back by ProgramFromSlot. A locked program
  // with FreeCA set gives 1 + 16 + 64 = 0x51.
  slot.SetFlags81(static_cast<uint8_t>(1u | (r.Lock() << 4) | (r.FreeCA() << 6)));
  slot.SetFlags82(r.VideoType() == 2 ? 0x08 : 0);
  uint8_t favourite = 0;
  for (int bit = 0; bit < 5; ++bit) {
    if ((r.Favourite() >> bit) & 1) favourite |= 1u << kFavouriteSlotBit[bit];
  }
  slot.SetFavouriteBits(favourite);
  slot.SetAudioModeByte(static_cast<uint8_t>(r.AudioMode() << 6));
  slot.SetSubtPid(r.SubtPid());
  slot.SetWord100(r.SlotWord22());
  slot.SetWord102(r.SlotWord24());
  slot.SetServiceID(r.ServiceID());
  slot.SetWord106(r.SlotWord36());
  slot.SetPcrPid(r.PcrPid());
  slot.SetVidPid(r.VidPid());
  slot.SetPmtPid(r.PmtPid());
  // Entry 0 gets type 1 so that ProgramFromSlot finds the audio PID there; PID 0x0101 is stored as
  // the word 0x2101. Entry 1 keeps the record's own AC3 type, and when that is 0 the entry is
  // ignored on loading.
  slot.SetStream(0, 1, r.AudPid(), 0);
  slot.SetStream(1, r.AC3StreamType() & 7, r.AC3Pid(), static_cast<uint8_t>(r.AudioDetail()));
  return slot;
}

}  // namespace tivane
