// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/VdrChannels.h"

#include <array>
#include <cctype>
#include <map>
#include <tuple>
#include <unordered_map>

#include "common/TextFormat.h"
#include "db/CaSystems.h"
#include "db/DvbText.h"
#include "db/SatellitePlace.h"
#include "formats/FormatTexts.h"
#include "formats/TextScan.h"

namespace tivane {
namespace {

constexpr size_t kFieldCount = 13;
enum Column {
  kName,
  kFrequency,
  kParameters,
  kSource,
  kSymbolRate,
  kVpid,
  kApid,
  kTpid,
  kCaid,
  kSid,
  kNid,
  kTid,
  kRid
};
constexpr uint32_t kKHzPerMHz = 1000;
// VDR writes satellite frequencies in MHz; a larger value is taken as kHz.
constexpr uint32_t kLargestMHz = 100000;
// CA values below this are VDR's device numbers and user assignments, which VDR never replaces
// from the stream; from here on they name CA systems.
constexpr uint16_t kFirstCaSystemId = 0x0100;
// Written for a scrambled program whose system is not known: VDR replaces it from the stream.
constexpr uint16_t kUnknownCaSystem = 0xFFFF;

// Video stream types (ISO/IEC 13818-1) and the record's VideoType.
constexpr uint16_t kMpeg2Video = 2;
constexpr uint16_t kMpeg4Video = 16;
constexpr uint16_t kH264Video = 27;
constexpr uint32_t kVideoTypeMpeg4 = 1;
constexpr uint32_t kVideoTypeH264 = 2;

// Splits a line at its colons; false when it has fewer fields than a channel line.
bool SplitFields(std::string_view line, std::array<std::string_view, kFieldCount>& fields) {
  size_t start = 0;
  for (size_t i = 0; i < kFieldCount; ++i) {
    const size_t colon = line.find(':', start);
    if (colon == std::string_view::npos) {
      if (i + 1 != kFieldCount) return false;
      fields[i] = line.substr(start);
      return true;
    }
    fields[i] = line.substr(start, colon - start);
    start = colon + 1;
  }
  return true;
}

// The leading digits of a field (up to "+", "=", "," or ";") as a PID; `none` when empty or 0.
uint16_t LeadingPid(std::string_view field, uint16_t none) {
  const size_t end = field.find_first_not_of("0123456789");
  const std::optional<uint32_t> pid = ParseUnsigned(field.substr(0, end));
  return pid && *pid > 0 && *pid < kNoPid ? static_cast<uint16_t>(*pid) : none;
}

struct Parameters {
  uint8_t polarisation = 0;
  bool dvbS2 = false;
  uint16_t modulation = 0;
  uint16_t rollOff = 0;
};

// The parameter field: key letters, each but the polarisations followed by a number.
Parameters ParametersOf(std::string_view field) {
  Parameters p;
  size_t i = 0;
  while (i < field.size()) {
    const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(field[i++])));
    const size_t digits = field.find_first_not_of("0123456789", i);
    const std::string_view number =
        field.substr(i, (digits == std::string_view::npos ? field.size() : digits) - i);
    i += number.size();
    const uint32_t value = ParseUnsigned(number).value_or(0);
    switch (key) {
      case 'H':
        p.polarisation = 0;
        break;
      case 'V':
        p.polarisation = 1;
        break;
      case 'L':
        p.polarisation = 2;
        break;
      case 'R':
        p.polarisation = 3;
        break;
      case 'S':
        p.dvbS2 = value == 1;
        break;
      case 'M':
        p.modulation = static_cast<uint16_t>(value);
        break;
      case 'O':
        p.rollOff = static_cast<uint16_t>(value);
        break;
      default:
        break;
    }
  }
  return p;
}

std::string FromField(std::string_view field) {
  std::string text(field);
  for (char& c : text) {
    if (c == '|') c = ':';
  }
  return text;
}

// Name[,Short][;Provider]: the provider follows the first ";", the short name the rightmost
// comma (a long name may hold commas); "|" stands for ":".
void ReadNameField(std::string_view field, ListService& s) {
  const size_t semicolon = field.find(';');
  if (semicolon != std::string_view::npos) {
    s.provider = FromField(field.substr(semicolon + 1));
    field = field.substr(0, semicolon);
  }
  const size_t comma = field.rfind(',');
  if (comma != std::string_view::npos) {
    s.shortName = FromField(field.substr(comma + 1));
    field = field.substr(0, comma);
  }
  s.name = FromField(field);
}

// The CA field: hexadecimal ids separated by commas; 0 is free to air.
std::vector<uint16_t> CaIdsInField(std::string_view field) {
  std::vector<uint16_t> ids;
  size_t start = 0;
  while (start <= field.size()) {
    const size_t comma = std::min(field.find(',', start), field.size());
    const std::string part(Trim(field.substr(start, comma - start)));
    char* end = nullptr;
    const unsigned long id = part.empty() ? 0 : std::strtoul(part.c_str(), &end, 16);
    if (!part.empty() && *end == '\0' && id > 0 && id <= 0xFFFF) {
      ids.push_back(static_cast<uint16_t>(id));
    }
    start = comma + 1;
  }
  return ids;
}

std::optional<ListService> ServiceOf(const std::array<std::string_view, kFieldCount>& f) {
  const auto sid = ParseUnsigned(f[kSid]);
  if (!sid || *sid > 0xFFFF) return std::nullopt;
  ListService s;
  ReadNameField(f[kName], s);
  s.serviceId = static_cast<uint16_t>(*sid);
  const std::string_view vpid = f[kVpid];
  s.videoPid = LeadingPid(vpid, kNoPid);
  s.radio = s.videoPid == kNoPid;
  const size_t plus = vpid.find('+');
  s.pcrPid =
      plus == std::string_view::npos ? s.videoPid : LeadingPid(vpid.substr(plus + 1), kNoPid);
  const size_t equals = vpid.find('=');
  if (!s.radio && equals != std::string_view::npos) {
    s.videoStreamType = static_cast<uint16_t>(
        std::min<uint32_t>(ParseUnsigned(vpid.substr(equals + 1)).value_or(0), 0xFF));
  }
  const std::string_view apid = f[kApid];
  const size_t semicolon = apid.find(';');
  s.audioPid = LeadingPid(apid.substr(0, semicolon), kNoPid);
  if (semicolon != std::string_view::npos)
    s.ac3Pid = LeadingPid(apid.substr(semicolon + 1), kNoPid);
  s.teletextPid = LeadingPid(f[kTpid], kNoPid);
  s.caIds = CaIdsInField(f[kCaid]);
  s.scrambled = !s.caIds.empty();
  return s;
}

std::string PidText(uint16_t pid) { return pid == kNoPid ? "0" : std::to_string(pid); }

char PolarisationLetter(uint32_t polarisation) {
  static constexpr char kLetters[] = {'H', 'V', 'L', 'R'};
  return kLetters[polarisation & 3u];
}

std::string ToField(std::string text) {
  for (char& c : text) {
    if (c == ':') c = '|';
  }
  return text;
}

// Name[,Short][;Provider]: a name holding a comma always gets the delimiting comma, so that VDR
// takes the rightmost one (a short name read from a channels.conf holds none).
std::string NameField(const std::string& name, const ProgramDetails* details) {
  std::string field = ToField(name);
  const std::string shortName = details ? ToField(details->shortName) : std::string();
  if (!shortName.empty() || field.find(',') != std::string::npos) field += "," + shortName;
  if (details && !details->provider.empty()) field += ";" + ToField(details->provider);
  return field;
}

std::string ParametersField(const TransponderRecord& t, const TransponderDetails* details) {
  std::string field(1, PolarisationLetter(t.Polarisation()));
  if (!details || !details->dvbS2) return field + "S0";
  if (details->modulation) field += "M" + std::to_string(details->modulation);
  if (details->rollOff) field += "O" + std::to_string(details->rollOff);
  return field + "S1";
}

// The stream type VDR expects after the video PID; 0 when the record does not say.
uint16_t VideoStreamType(const ProgramRecord& p, const ProgramDetails* details) {
  switch (p.VideoType()) {
    case 0:
      return kMpeg2Video;
    case kVideoTypeMpeg4:
      return kMpeg4Video;
    case kVideoTypeH264:
      return kH264Video;
    default:
      return details ? details->videoStreamType : 0;
  }
}

std::string VideoField(const ProgramRecord& p, bool radio, const ProgramDetails* details) {
  if (radio) return "0";
  std::string video = PidText(p.VidPid());
  if (p.PcrPid() != p.VidPid()) video += "+" + std::to_string(p.PcrPid());
  if (const uint16_t type = VideoStreamType(p, details)) video += "=" + std::to_string(type);
  return video;
}

// The CA ids of the list the program came from, else one per system of EncryptSystem, else a
// value VDR replaces from the stream; never a device number or user assignment.
std::string CaField(const ProgramRecord& p, const ProgramDetails* details) {
  if (!p.FreeCA()) return "0";
  std::vector<uint16_t> ids;
  if (details) {
    for (uint16_t id : details->caIds) {
      if (id >= kFirstCaSystemId) ids.push_back(id);
    }
  }
  if (ids.empty()) ids = CaIdsOf(p.EncryptSystem());
  if (ids.empty()) ids.push_back(kUnknownCaSystem);
  std::string field;
  for (uint16_t id : ids) field += (field.empty() ? "" : ",") + FormatText("%X", id);
  return field;
}

bool IsChannelLine(std::string_view line) { return !Trim(line).empty() && line[0] != ':'; }

// Adds `service` to a transponder's services, growing them by half: a large list holds many
// transponders of a few dozen services each, and doubling would leave a third of that memory
// unused on average.
void AddService(std::vector<ListService>& services, ListService service) {
  if (services.size() == services.capacity()) {
    services.reserve(services.size() + services.size() / 2 + 1);
  }
  services.push_back(std::move(service));
}

}  // namespace

bool LooksLikeVdrChannels(std::string_view head) {
  LineReader lines(head);
  std::string_view line;
  std::array<std::string_view, kFieldCount> f;
  while (lines.Next(line)) {
    if (!IsChannelLine(line)) continue;
    return SplitFields(line, f) && ParseUnsigned(f[kFrequency]) && !f[kSource].empty() &&
           std::isalpha(static_cast<unsigned char>(f[kSource][0])) && ParseUnsigned(f[kSid]);
  }
  return false;
}

ChannelListRead ReadVdrChannels(std::string_view text, PassedText passed) {
  ChannelListRead read;
  ChannelList& list = read.list;
  std::unordered_map<int, size_t> satelliteAt;  // position -> index in list.satellites
  std::map<std::tuple<size_t, uint32_t, uint8_t, uint32_t, bool>, size_t> transponderAt;
  LineReader lines(text);
  std::string_view line;
  std::array<std::string_view, kFieldCount> f;
  bool sawChannel = false;
  while (lines.Next(line)) {
    passed.PassedTo(line.data());  // every line is copied from before the next is read
    if (!IsChannelLine(line) || !SplitFields(line, f)) continue;
    ++list.recordsRead;
    const std::optional<int> position = f[kSource].size() > 1 && f[kSource][0] == 'S'
                                            ? ParseOrbitalPosition(f[kSource].substr(1))
                                            : std::nullopt;
    const auto frequency = ParseUnsigned(f[kFrequency]);
    const auto symbolRate = ParseUnsigned(f[kSymbolRate]);
    std::optional<ListService> service = ServiceOf(f);
    if (!position || !frequency || !symbolRate || !service) {
      ++list.otherServices;
      continue;
    }
    sawChannel = true;
    const uint64_t kHz = *frequency < kLargestMHz ? uint64_t{*frequency} * kKHzPerMHz : *frequency;
    if (!IsPossibleTuning(kHz, *symbolRate)) {
      ++list.impossibleTuning;
      continue;
    }
    auto [sat, newSatellite] = satelliteAt.emplace(*position, list.satellites.size());
    if (newSatellite) {
      ListSatellite s;
      s.position = *position;
      s.name = FormatOrbitalPosition(*position);
      list.satellites.push_back(std::move(s));
    }
    ListSatellite& satellite = list.satellites[sat->second];
    const Parameters p = ParametersOf(f[kParameters]);
    const auto key = std::make_tuple(sat->second, static_cast<uint32_t>(kHz), p.polarisation,
                                     *symbolRate, p.dvbS2);
    auto [tp, newTransponder] = transponderAt.emplace(key, satellite.transponders.size());
    if (newTransponder) {
      ListTransponder t;
      t.frequency = static_cast<uint32_t>(kHz);
      t.symbolRate = *symbolRate;
      t.polarisation = p.polarisation;
      t.dvbS2 = p.dvbS2;
      t.modulation = p.modulation;
      t.rollOff = p.rollOff;
      t.networkId = static_cast<uint16_t>(ParseUnsigned(f[kNid]).value_or(0));
      t.transportStreamId = static_cast<uint16_t>(ParseUnsigned(f[kTid]).value_or(0));
      satellite.transponders.push_back(std::move(t));
    }
    AddService(satellite.transponders[tp->second].services, std::move(*service));
  }
  read.ok = sawChannel || list.recordsRead > 0;
  if (!read.ok) read.error = format_texts::kNotVdrChannels;
  return read;
}

WrittenList WriteVdrChannels(const ChannelDatabase& db) {
  std::unordered_map<uint16_t, const TransponderRecord*> transponders;
  for (const TransponderRecord& t : db.Transponders()) transponders.emplace(t.TpID(), &t);
  std::unordered_map<uint8_t, const SatelliteRecord*> satellites;
  for (const SatelliteRecord& s : db.Satellites()) satellites.emplace(s.SatID(), &s);
  WrittenList written;
  std::string& out = written.text;
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    for (const ProgramRecord& p : db.Programs(kind)) {
      const auto tp = transponders.find(p.TpID());
      if (tp == transponders.end()) continue;
      const auto sat = satellites.find(tp->second->SatID());
      if (sat == satellites.end()) continue;
      const TransponderRecord& t = *tp->second;
      const int position = OrbitalPosition(*sat->second);
      const ProgramDetails* details = db.Details().Of(position, t, p);
      std::string name = DvbNameToUtf8(p.ProgName());
      if (Trim(name).empty()) {
        name = FormatText(format_texts::kServiceName, p.ServiceID());
        ++written.namedFromServiceId;
      }
      std::string audio = PidText(p.AudPid());
      if (p.AC3Pid() != kNoPid && p.AC3Pid() != 0) audio += ";" + std::to_string(p.AC3Pid());
      // A DBM file keeps the stream and network ids with the program, not the transponder.
      const uint16_t streamId = t.TsID() ? t.TsID() : p.SlotWord22();
      const uint16_t networkId = t.NetID() ? t.NetID() : p.SlotWord24();
      out += NameField(name, details) + ":" +
             std::to_string((t.Freq() + kKHzPerMHz / 2) / kKHzPerMHz) + ":" +
             ParametersField(t, db.Details().Of(position, t)) + ":S" +
             FormatOrbitalPosition(position) + ":" + std::to_string(t.SymbolRate()) + ":" +
             VideoField(p, kind == ProgramListKind::Radio, details) + ":" + audio + ":" +
             PidText(p.TtxPid()) + ":" + CaField(p, details) + ":" +
             std::to_string(p.ServiceID()) + ":" + std::to_string(networkId) + ":" +
             std::to_string(streamId) + ":0\n";
    }
  }
  return written;
}

}  // namespace tivane
