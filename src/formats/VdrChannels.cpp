// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/VdrChannels.h"

#include <array>
#include <cctype>
#include <map>
#include <tuple>
#include <unordered_map>

#include "db/DvbText.h"
#include "formats/FormatTexts.h"
#include "db/SatellitePlace.h"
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
};

Parameters ParametersOf(std::string_view field) {
  Parameters p;
  for (size_t i = 0; i < field.size(); ++i) {
    switch (std::toupper(static_cast<unsigned char>(field[i]))) {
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
        p.dvbS2 = i + 1 < field.size() && field[i + 1] == '1';
        break;
      default:
        break;
    }
  }
  return p;
}

// The long name: before the provider (";") and the short name (","); "|" stands for ":".
std::string LongName(std::string_view field) {
  field = field.substr(0, field.find(';'));
  field = field.substr(0, field.find(','));
  std::string name(field);
  for (char& c : name) {
    if (c == '|') c = ':';
  }
  return name;
}

bool IsCaFree(std::string_view field) {
  return field.find_first_not_of("0,") == std::string_view::npos;
}

std::optional<ListService> ServiceOf(const std::array<std::string_view, kFieldCount>& f) {
  const auto sid = ParseUnsigned(f[kSid]);
  if (!sid || *sid > 0xFFFF) return std::nullopt;
  ListService s;
  s.name = LongName(f[kName]);
  s.serviceId = static_cast<uint16_t>(*sid);
  const std::string_view vpid = f[kVpid];
  s.videoPid = LeadingPid(vpid, kNoPid);
  s.radio = s.videoPid == kNoPid;
  const size_t plus = vpid.find('+');
  s.pcrPid =
      plus == std::string_view::npos ? s.videoPid : LeadingPid(vpid.substr(plus + 1), kNoPid);
  const std::string_view apid = f[kApid];
  const size_t semicolon = apid.find(';');
  s.audioPid = LeadingPid(apid.substr(0, semicolon), kNoPid);
  if (semicolon != std::string_view::npos)
    s.ac3Pid = LeadingPid(apid.substr(semicolon + 1), kNoPid);
  s.teletextPid = LeadingPid(f[kTpid], kNoPid);
  s.scrambled = !IsCaFree(f[kCaid]);
  return s;
}

std::string PidText(uint16_t pid) { return pid == kNoPid ? "0" : std::to_string(pid); }

char PolarisationLetter(uint32_t polarisation) {
  static constexpr char kLetters[] = {'H', 'V', 'L', 'R'};
  return kLetters[polarisation & 3u];
}

std::string NameField(const std::string& bytes) {
  std::string name = DvbNameToUtf8(bytes);
  for (char& c : name) {
    if (c == ':') c = '|';
  }
  return name;
}

}  // namespace

bool LooksLikeVdrChannels(std::string_view head) {
  LineReader lines(head);
  std::string_view line;
  std::array<std::string_view, kFieldCount> f;
  while (lines.Next(line)) {
    if (Trim(line).empty() || line[0] == ':' || line[0] == '#') continue;
    return SplitFields(line, f) && ParseUnsigned(f[kFrequency]) && !f[kSource].empty() &&
           std::isalpha(static_cast<unsigned char>(f[kSource][0])) && ParseUnsigned(f[kSid]);
  }
  return false;
}

ChannelListRead ReadVdrChannels(std::string_view text) {
  ChannelListRead read;
  ChannelList& list = read.list;
  std::unordered_map<int, size_t> satelliteAt;  // position -> index in list.satellites
  std::map<std::tuple<size_t, uint32_t, uint8_t>, size_t> transponderAt;
  LineReader lines(text);
  std::string_view line;
  std::array<std::string_view, kFieldCount> f;
  bool sawChannel = false;
  while (lines.Next(line)) {
    if (Trim(line).empty() || line[0] == ':' || line[0] == '#') continue;
    if (!SplitFields(line, f)) continue;
    ++list.recordsRead;
    const std::optional<int> position = f[kSource].size() > 1 && f[kSource][0] == 'S'
                                            ? ParseOrbitalPosition(f[kSource].substr(1))
                                            : std::nullopt;
    const auto frequency = ParseUnsigned(f[kFrequency]);
    const auto symbolRate = ParseUnsigned(f[kSymbolRate]);
    const std::optional<ListService> service = ServiceOf(f);
    if (!position || !frequency || !symbolRate || !service) {
      ++list.otherServices;
      continue;
    }
    sawChannel = true;
    auto [sat, newSatellite] = satelliteAt.emplace(*position, list.satellites.size());
    if (newSatellite) {
      ListSatellite s;
      s.position = *position;
      s.name = FormatOrbitalPosition(*position);
      list.satellites.push_back(std::move(s));
    }
    ListSatellite& satellite = list.satellites[sat->second];
    const Parameters p = ParametersOf(f[kParameters]);
    const uint32_t kHz = *frequency < kLargestMHz ? *frequency * kKHzPerMHz : *frequency;
    auto [tp, newTransponder] = transponderAt.emplace(
        std::make_tuple(sat->second, kHz, p.polarisation), satellite.transponders.size());
    if (newTransponder) {
      ListTransponder t;
      t.frequency = kHz;
      t.symbolRate = *symbolRate;
      t.polarisation = p.polarisation;
      t.dvbS2 = p.dvbS2;
      t.networkId = static_cast<uint16_t>(ParseUnsigned(f[kNid]).value_or(0));
      t.transportStreamId = static_cast<uint16_t>(ParseUnsigned(f[kTid]).value_or(0));
      satellite.transponders.push_back(std::move(t));
    }
    satellite.transponders[tp->second].services.push_back(*service);
  }
  read.ok = sawChannel || list.recordsRead > 0;
  if (!read.ok) read.error = format_texts::kNotVdrChannels;
  return read;
}

std::string WriteVdrChannels(const ChannelDatabase& db) {
  std::unordered_map<uint16_t, const TransponderRecord*> transponders;
  for (const TransponderRecord& t : db.Transponders()) transponders.emplace(t.TpID(), &t);
  std::unordered_map<uint8_t, const SatelliteRecord*> satellites;
  for (const SatelliteRecord& s : db.Satellites()) satellites.emplace(s.SatID(), &s);
  std::string out;
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    for (const ProgramRecord& p : db.Programs(kind)) {
      const auto tp = transponders.find(p.TpID());
      if (tp == transponders.end()) continue;
      const auto sat = satellites.find(tp->second->SatID());
      if (sat == satellites.end()) continue;
      const TransponderRecord& t = *tp->second;
      const bool radio = kind == ProgramListKind::Radio;
      std::string video = radio ? "0" : PidText(p.VidPid());
      if (!radio && p.PcrPid() != p.VidPid()) {
        video += "+" + std::to_string(p.PcrPid());
      }
      std::string audio = PidText(p.AudPid());
      if (p.AC3Pid() != kNoPid && p.AC3Pid() != 0) audio += ";" + std::to_string(p.AC3Pid());
      // A DBM file keeps the stream and network ids with the program, not the transponder.
      const uint16_t streamId = t.TsID() ? t.TsID() : p.SlotWord22();
      const uint16_t networkId = t.NetID() ? t.NetID() : p.SlotWord24();
      out += NameField(p.ProgName()) + ":" + std::to_string(t.Freq() / kKHzPerMHz) + ":" +
             PolarisationLetter(t.Polarisation()) + "S0:S" +
             FormatOrbitalPosition(OrbitalPosition(*sat->second)) + ":" +
             std::to_string(t.SymbolRate()) + ":" + video + ":" + audio + ":" +
             PidText(p.TtxPid()) + ":" + (p.FreeCA() ? "FF" : "0") + ":" +
             std::to_string(p.ServiceID()) + ":" + std::to_string(networkId) + ":" +
             std::to_string(streamId) + ":0\n";
    }
  }
  return out;
}

}  // namespace tivane
