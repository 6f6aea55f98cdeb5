// SPDX-License-Identifier: GPL-3.0-or-later
// One SatcoDX record: the fixed-width text of one program, parsed into an entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/DvbText.h"

namespace tivane {

// The marker every record starts with.
constexpr std::string_view kSdxMarker = "SATCODX";
// Marker plus the three-character version.
constexpr size_t kSdxHeaderLength = 10;
constexpr uint16_t kSdxNoPid = 0x1FFF;
// Names hold up to 15 characters (the receiver's 16-byte fields with their NUL).
constexpr size_t kSdxNameLength = 15;

// A parsed record.
struct SdxEntry {
  std::string satelliteName;    // up to 15 characters
  int16_t orbitalPosition = 0;  // tenths of a degree eastward
  int32_t frequency = 0;        // kHz
  int32_t symbolRate = 0;       // kilosymbols per second
  uint8_t polarisation = 0;     // 0 horizontal, 1 vertical, other values as read
  uint16_t transportStreamId = 0;
  uint16_t networkId = 0;
  std::string programName;  // up to 15 characters
  uint16_t serviceId = 0;
  uint16_t pmtPid = kSdxNoPid;
  uint16_t pcrPid = 0;
  uint16_t videoPid = 0;
  uint16_t audioPid = 0;
  uint16_t ac3Pid = kSdxNoPid;
  uint16_t teletextPid = kSdxNoPid;
  uint16_t subtitlePid = kSdxNoPid;
  bool scrambled = false;  // the scrambling column is not blank
  bool radio = false;
  int replacedCharacters = 0;  // characters of the names that fit no character set
};

// WithoutPids: a TV or radio record without PIDs; its entry is filled, and its satellite and
// transponder are useful even when its program is left out.
enum class SdxParseStatus { EntryReady = 0, Skipped = -1, FormatError = -2, WithoutPids = -3 };

struct SdxParseResult {
  SdxParseStatus status = SdxParseStatus::FormatError;
  SdxEntry entry;     // filled when status is EntryReady
  size_t length = 0;  // the record length of its version; 0 on a format error
};

// The leading run of decimal digits of a field as a number; 0 when it starts with another
// character.
[[nodiscard]] int ParseDigits(std::string_view field);

// The field without its trailing space-class characters and underscores.
[[nodiscard]] std::string_view TrimRight(std::string_view field);

// The record length a version names ("103" 128, "104" 132, "105" 133, "110" 328), 0 for any
// other text. The length counts the line break after the record, which a record may lack.
[[nodiscard]] size_t SdxRecordLength(std::string_view version);

// The characters of a record before its line break: the length of its version less one.
[[nodiscard]] size_t SdxRecordTextLength(size_t length);

// Parses the record at the start of `text`, which must begin with the marker and hold the whole
// record (its line break may be missing); a shorter text or an unknown version is a format
// error. Names are converted as `encoding` says (see ToReceiverName) and cut to 15 bytes.
[[nodiscard]] SdxParseResult ParseSdxRecord(std::string_view text,
                                            NameEncodingChoice encoding = {});

}  // namespace tivane
