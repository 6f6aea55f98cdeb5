// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sdx/SdxRecord.h"

namespace tivane {
namespace {

// Column and width of each field, counted from the "S" of the marker.
struct Field {
  size_t column;
  size_t width;
};
// Columns count from zero: the marker takes 0 to 6, so the version follows at 7.
constexpr Field kVersion{7, 3};
constexpr Field kSatelliteName{10, 18};
constexpr size_t kServiceTypeColumn = 28;
constexpr Field kFrequencyMHz{33, 3};
constexpr Field kFrequencyKHz{36, 3};
constexpr Field kFrequencyHz{39, 3};
constexpr size_t kPolarisationColumn = 42;
constexpr Field kProgramNameFirst{43, 8};
constexpr Field kOrbitalPosition{51, 4};
constexpr Field kSymbolRate{69, 5};
constexpr Field kVideoPid{75, 4};
constexpr Field kAudioPid{79, 4};
constexpr Field kPcrPid{83, 4};
constexpr Field kServiceId{87, 5};
constexpr Field kNetworkId{92, 5};
constexpr Field kTransportStreamId{97, 5};
constexpr Field kScrambling{111, 4};
constexpr Field kProgramNameSecond{115, 12};
// Version 105 has the longer second part: columns 115 to 131, up to the last character before the
// line break.
constexpr Field kProgramNameSecond105{115, 17};
constexpr Field kPmtPid104{127, 4};
constexpr Field kPmtPid110{235, 4};
constexpr Field kTeletextPid110{239, 4};
constexpr Field kAc3Pid110{243, 4};

constexpr std::string_view kDummyPrefix = "DUMMY";

enum class Version { V103, V104, V105, V110, Unknown };

Version VersionOf(std::string_view text) {
  if (text == "103") return Version::V103;
  if (text == "104") return Version::V104;
  if (text == "105") return Version::V105;
  if (text == "110") return Version::V110;
  return Version::Unknown;
}

// A fixed set of characters, so the result does not depend on the locale and bytes above 0x7F
// never match.
bool IsSpaceClass(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// substr throws when the column lies beyond the end, so the length must be checked before a field
// is read; a field that starts inside but runs over is shortened.
std::string_view At(std::string_view record, Field field) {
  return record.substr(field.column, field.width);
}

int Number(std::string_view record, Field field) { return ParseDigits(At(record, field)); }

// Keeps the low 16 bits: a five-digit field reading 99999 becomes 34463.
uint16_t Number16(std::string_view record, Field field) {
  return static_cast<uint16_t>(Number(record, field));
}

// The trimmed field as the C text it ends up as: up to its first NUL.
std::string_view Text(std::string_view record, Field field) {
  std::string_view text = TrimRight(At(record, field));
  return text.substr(0, text.find('\0'));
}

// The name as the receiver shows it, cut to the receiver's field.
std::string ReceiverField(const std::string& raw, NameEncodingChoice encoding, int& replaced) {
  ReceiverName name = ToReceiverName(raw, encoding);
  // Adds to the caller's count, so both names of an entry share one total, taken before the cut to
  // length.
  replaced += name.replaced;
  if (name.bytes.size() > kSdxNameLength) name.bytes.resize(kSdxNameLength);
  return name.bytes;
}

// The digits are swapped against the stored values: '1' gives 0 and '0' gives 1. Others keep their
// distance from '0', so '2' gives 2 and a blank wraps to 240.
uint8_t PolarisationOf(char c) {
  if (c == '1') return 0;
  if (c == '0') return 1;
  return static_cast<uint8_t>(c - '0');
}

}  // namespace

// Stops at the first character that is no digit: "12a4" gives 12, and a field with a leading blank
// gives 0. The fields read in this parser are at most five characters wide, so the int cannot
// overflow.
int ParseDigits(std::string_view field) {
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string_view TrimRight(std::string_view field) {
  size_t end = field.size();
  while (end > 0 && (IsSpaceClass(field[end - 1]) || field[end - 1] == '_')) --end;
  return field.substr(0, end);
}

size_t SdxRecordLength(std::string_view version) {
  switch (VersionOf(version)) {
    case Version::V103:
      return 128;
    case Version::V104:
      return 132;
    case Version::V105:
      return 133;
    case Version::V110:
      return 328;
    case Version::Unknown:
      break;
  }
  return 0;
}

size_t SdxRecordTextLength(size_t length) { return length - 1; }

SdxParseResult ParseSdxRecord(std::string_view text, NameEncodingChoice encoding) {
  SdxParseResult result;
  if (text.size() < kSdxHeaderLength || text.substr(0, kSdxMarker.size()) != kSdxMarker) {
    return result;
  }
  const Version version = VersionOf(At(text, kVersion));
  const size_t length = SdxRecordLength(At(text, kVersion));
  // An unknown version has length 0, and one less would wrap to the largest size_t, so the version
  // is tested first. Version 103 needs 127 characters here, not 128.
  if (version == Version::Unknown || text.size() < SdxRecordTextLength(length)) return result;
  // Without a line break this view is one character shorter than `length`, but the columns read
  // below all lie before that last position.
  const std::string_view record = text.substr(0, length);
  result.length = length;
  // The record is whole from here on, so the early returns below report Skipped together with its
  // length, not a format error.
  result.status = SdxParseStatus::Skipped;

  const char type = record[kServiceTypeColumn];
  if (type != 'T' && type != 'R') return result;

  SdxEntry& e = result.entry;
  e.satelliteName =
      ReceiverField(std::string(Text(record, kSatelliteName)), encoding, e.replacedCharacters);
  e.orbitalPosition = static_cast<int16_t>(Number(record, kOrbitalPosition));
  // The three parts add up in kHz: "012", "188" and "000" give 12000000 + 188000 + 0 = 12188000.
  e.frequency = Number(record, kFrequencyMHz) * 1000000 + Number(record, kFrequencyKHz) * 1000 +
                Number(record, kFrequencyHz);
  e.symbolRate = Number(record, kSymbolRate);
  e.polarisation = PolarisationOf(record[kPolarisationColumn]);
  e.networkId = Number16(record, kNetworkId);
  e.transportStreamId = Number16(record, kTransportStreamId);

  const Field second = version == Version::V105 ? kProgramNameSecond105 : kProgramNameSecond;
  // Each part is trimmed before joining, so a full first part runs straight into the second, and
  // blanks that pad a shorter one vanish: "City    " and "News" join as "CityNews".
  e.programName = ReceiverField(
      std::string(Text(record, kProgramNameFirst)) + std::string(Text(record, second)), encoding,
      e.replacedCharacters);
  // Tests the converted name, and only its beginning, so "DUMMY 12" is skipped as well. The entry
  // is then only partly filled.
  if (e.programName.compare(0, kDummyPrefix.size(), kDummyPrefix) == 0) return result;

  e.radio = type == 'R';
  e.serviceId = Number16(record, kServiceId);
  e.videoPid = Number16(record, kVideoPid);
  e.audioPid = Number16(record, kAudioPid);
  e.pcrPid = Number16(record, kPcrPid);
  // Versions 103 and 105 pass both tests, so their PMT, teletext and AC3 PIDs keep the default
  // kSdxNoPid.
  if (version == Version::V104) e.pmtPid = Number16(record, kPmtPid104);
  if (version == Version::V110) {
    e.pmtPid = Number16(record, kPmtPid110);
    e.teletextPid = Number16(record, kTeletextPid110);
    e.ac3Pid = Number16(record, kAc3Pid110);
  }
  // Any character left after trimming counts as scrambled; blanks and underscores alone do not.
  e.scrambled = !Text(record, kScrambling).empty();

  const bool noPids = e.videoPid == 0 && e.audioPid == 0;
  // Version 105 has no PMT column and real lists leave its PID columns blank as well.
  const bool pidsRequired = version == Version::V103 || version == Version::V105;
  // A blank AC3 column parses to 0, not to kSdxNoPid, hence the comparison with 0. An AC3 PID
  // alone is enough for version 110, and version 104 is ready even with both PIDs 0.
  const bool withoutPids = (pidsRequired && noPids) ||
                           (version == Version::V110 && noPids && e.ac3Pid == 0);
  result.status = withoutPids ? SdxParseStatus::WithoutPids : SdxParseStatus::EntryReady;
  return result;
}

}  // namespace tivane
