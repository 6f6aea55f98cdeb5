// SPDX-License-Identifier: GPL-3.0-or-later
// A TV or radio program as the receiver stores it: 104 bytes, little-endian.
#pragma once

#include "db/RecordBytes.h"

namespace tivane {

// The two program lists; a program's Radio flag names the one it belongs to.
enum class ProgramListKind { Tv, Radio };

// A program name split into its leading character-table byte (0: none) and the text after it.
struct PrefixedName {
  uint8_t prefix = 0;
  std::string text;
};

class ProgramRecord : public RecordBytes<ProgramRecord, 104> {
 public:
  static constexpr size_t kNameOffset = 40;
  static constexpr size_t kNameSize = 64;

  // The record the editor's Add proposes: the transponder's ids, "UNDEFINED", AC3Pid 0x1FFD.
  static ProgramRecord NewDefault(uint16_t tpId, uint8_t satId);

  uint16_t ServiceID() const { return U16(0); }
  void SetServiceID(uint16_t v) { SetU16(0, v); }
  uint16_t TpID() const { return U16(2); }
  void SetTpID(uint16_t v) { SetU16(2, v); }
  uint16_t PmtPid() const { return U16(4); }
  void SetPmtPid(uint16_t v) { SetU16(4, v); }
  uint16_t VidPid() const { return U16(6); }
  void SetVidPid(uint16_t v) { SetU16(6, v); }
  uint16_t AudPid() const { return U16(8); }
  void SetAudPid(uint16_t v) { SetU16(8, v); }
  uint16_t PcrPid() const { return U16(10); }
  void SetPcrPid(uint16_t v) { SetU16(10, v); }
  uint16_t TtxPid() const { return U16(12); }
  void SetTtxPid(uint16_t v) { SetU16(12, v); }
  uint16_t SubtPid() const { return U16(14); }
  void SetSubtPid(uint16_t v) { SetU16(14, v); }
  uint16_t AC3Pid() const { return U16(16); }
  void SetAC3Pid(uint16_t v) { SetU16(16, v); }
  uint16_t EcmPid() const { return U16(18); }
  void SetEcmPid(uint16_t v) { SetU16(18, v); }
  uint16_t EmmPid() const { return U16(20); }
  void SetEmmPid(uint16_t v) { SetU16(20, v); }
  // The two 16-bit words at bytes 22-25 that the DBM import and save carry.
  uint16_t SlotWord22() const { return U16(22); }
  void SetSlotWord22(uint16_t v) { SetU16(22, v); }
  uint16_t SlotWord24() const { return U16(24); }
  void SetSlotWord24(uint16_t v) { SetU16(24, v); }
  uint8_t SatID() const { return U8(26); }
  void SetSatID(uint8_t v) { SetU8(26, v); }
  // Stream type of the stream that AC3Pid names (byte 27).
  uint8_t AC3StreamType() const { return U8(27); }
  void SetAC3StreamType(uint8_t v) { SetU8(27, v); }
  uint32_t ProgFlags() const { return U32(28); }
  void SetProgFlags(uint32_t v) { SetU32(28, v); }
  uint8_t Favourite() const { return U8(32); }
  void SetFavourite(uint8_t v) { SetU8(32, v); }
  uint8_t EncryptSystem() const { return U8(33); }
  void SetEncryptSystem(uint8_t v) { SetU8(33, v); }
  // Bytes 34-35 (a copy of ServiceID after a DBM import) and 36-37 (a DBM slot value).
  uint16_t ServiceIDCopy() const { return U16(34); }
  void SetServiceIDCopy(uint16_t v) { SetU16(34, v); }
  uint16_t SlotWord36() const { return U16(36); }
  void SetSlotWord36(uint16_t v) { SetU16(36, v); }
  // The name as stored, up to its first NUL (a leading character-table byte included).
  std::string ProgName() const { return Text(kNameOffset, kNameSize); }
  std::string_view ProgNameView() const { return TextView(kNameOffset, kNameSize); }
  void SetProgName(const std::string& name) { SetText(kNameOffset, kNameSize, name); }
  // The name as the program dialog edits it: a first byte below 0x20 or from 0x80 up is taken
  // for the character-table byte and the text follows it (an empty name: prefix 0, the bytes
  // after the first).
  PrefixedName ProgNameWithPrefix() const;
  // Writes the prefix (unless 0), then as much of `text` as fits before the closing NUL.
  void SetProgNameWithPrefix(const PrefixedName& name);

  // ProgFlags bit-fields.
  uint32_t AudioMode() const { return Flag(0, 2); }
  void SetAudioMode(uint32_t v) { SetFlag(0, 2, v); }
  uint32_t FreeCA() const { return Flag(2, 1); }
  void SetFreeCA(uint32_t v) { SetFlag(2, 1, v); }
  uint32_t Skip() const { return Flag(3, 1); }
  void SetSkip(uint32_t v) { SetFlag(3, 1, v); }
  uint32_t Lock() const { return Flag(4, 1); }
  void SetLock(uint32_t v) { SetFlag(4, 1, v); }
  uint32_t Radio() const { return Flag(5, 1); }
  void SetRadio(uint32_t v) { SetFlag(5, 1, v); }
  // Files, images and the receiver tell radio from TV by the Radio flag alone.
  ProgramListKind ListKind() const {
    return Radio() ? ProgramListKind::Radio : ProgramListKind::Tv;
  }
  void SetListKind(ProgramListKind kind) { SetRadio(kind == ProgramListKind::Radio ? 1 : 0); }
  uint32_t CAdes() const { return Flag(6, 1); }
  void SetCAdes(uint32_t v) { SetFlag(6, 1, v); }
  uint32_t VideoType() const { return Flag(7, 3); }
  void SetVideoType(uint32_t v) { SetFlag(7, 3, v); }
  // Audio-detail byte of the AC3Pid stream that the DBM import keeps in bits 12-19.
  uint32_t AudioDetail() const { return Flag(12, 8); }
  void SetAudioDetail(uint32_t v) { SetFlag(12, 8, v); }

 private:
  uint32_t Flag(int shift, int width) const { return GetBits(ProgFlags(), shift, width); }
  void SetFlag(int shift, int width, uint32_t v) {
    SetProgFlags(SetBits(ProgFlags(), shift, width, v));
  }
};

}  // namespace tivane
