// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/SatellitesXml.h"

#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "db/DvbText.h"
#include "formats/FormatTexts.h"
#include "formats/MarkupText.h"
#include "db/SatellitePlace.h"
#include "formats/TextScan.h"

namespace tivane {
namespace {

constexpr uint32_t kSymbolsPerKilosymbol = 1000;
// The most characters a reference this reader decodes spans after its "&" ("#x10FFFF;").
constexpr size_t kLongestReference = 10;

// satellites.xml's modulation and roll-off codes, as VDR's numbers (ListTransponder's units).
constexpr uint16_t kModulations[] = {0, 2, 5, 16, 6, 7};  // auto, QPSK, 8PSK, QAM16, 16APSK, 32APSK
constexpr uint16_t kRollOffs[] = {35, 25, 20};

template <size_t N>
uint16_t FromCode(const uint16_t (&table)[N], std::optional<uint32_t> code) {
  return code && *code < N ? table[*code] : 0;
}

// The code of a VDR number in the table; `otherwise` when it has none.
template <size_t N>
unsigned ToCode(const uint16_t (&table)[N], uint16_t value, unsigned otherwise) {
  for (size_t i = 0; i < N; ++i) {
    if (value != 0 && table[i] == value) return static_cast<unsigned>(i);
  }
  return otherwise;
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == ':' || c == '.';
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The attribute value with its character and entity references decoded; an unknown reference
// is kept as written.
std::string DecodeEntities(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    // A reference is short and holds no "&": its ";" is looked for only among the next few
    // characters, so that a value of many "&" is read in linear time.
    const size_t stop = value[i] == '&'
                            ? value.substr(i + 1, kLongestReference).find_first_of(";&")
                            : std::string_view::npos;
    if (stop == std::string_view::npos || value[i + 1 + stop] == '&') {
      out += value[i];
      continue;
    }
    const size_t end = i + 1 + stop;
    const std::string_view name = value.substr(i + 1, end - i - 1);
    static const std::unordered_map<std::string_view, char> kNamed = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    if (const auto named = kNamed.find(name); named != kNamed.end()) {
      out += named->second;
    } else if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x' || name[1] == 'X';
      const std::string digits(name.substr(hex ? 2 : 1));
      char* stop = nullptr;
      const unsigned long code =
          digits.empty() ? 0 : std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
      if (digits.empty() || *stop != '\0' || code == 0) {
        out += value.substr(i, end - i + 1);
      } else {
        if (code < 0x110000) AppendUtf8(out, static_cast<char32_t>(code));
      }
    } else {
      out += value.substr(i, end - i + 1);
    }
    i = end;
  }
  return out;
}

// One start tag: its name, its attributes and whether it closes itself.
struct Tag {
  std::string_view name;
  std::vector<std::pair<std::string_view, std::string_view>> attributes;
  bool closing = false;      // </name>
  bool selfClosing = false;  // <name ... />

  std::string_view Attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes) {
      if (k == key) return v;
    }
    return {};
  }
};

// Reads the tag that starts at text[pos] == '<'; returns the position after it, or npos when
// the text ends inside it.
size_t ReadTag(std::string_view text, size_t pos, Tag& tag) {
  tag = Tag{};
  size_t i = pos + 1;
  if (i < text.size() && text[i] == '/') tag.closing = true, ++i;
  const size_t nameStart = i;
  while (i < text.size() && IsNameChar(text[i])) ++i;
  tag.name = text.substr(nameStart, i - nameStart);
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i >= text.size()) break;
    if (text[i] == '>') return i + 1;
    if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>') {
      tag.selfClosing = true;
      return i + 2;
    }
    const size_t keyStart = i;
    while (i < text.size() && IsNameChar(text[i])) ++i;
    const std::string_view key = text.substr(keyStart, i - keyStart);
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (key.empty() || i >= text.size() || text[i] != '=') {
      // Not an attribute: skip one character so the scan always moves on.
      if (key.empty()) ++i;
      continue;
    }
    ++i;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) continue;
    const char quote = text[i];
    const size_t valueEnd = text.find(quote, i + 1);
    if (valueEnd == std::string_view::npos) break;
    tag.attributes.emplace_back(key, text.substr(i + 1, valueEnd - i - 1));
    i = valueEnd + 1;
  }
  return std::string_view::npos;
}

// Where the markup that starts at text[pos] == '<' ends when it is a comment, a declaration or
// a processing instruction; 0 when it is an element tag.
size_t SkipNonElement(std::string_view text, size_t pos) {
  const std::string_view rest = text.substr(pos);
  auto after = [&](std::string_view end) {
    const size_t found = text.find(end, pos + 2);
    return found == std::string_view::npos ? text.size() : found + end.size();
  };
  if (rest.substr(0, 4) == "<!--") return after("-->");
  if (rest.substr(0, 9) == "<![CDATA[") return after("]]>");
  if (rest.substr(0, 2) == "<?") return after("?>");
  if (rest.substr(0, 2) == "<!") return after(">");
  return 0;
}

ListTransponder TransponderOf(const Tag& tag, bool& valid) {
  ListTransponder t;
  const auto frequency = ParseUnsigned(tag.Attribute("frequency"));
  const auto symbolRate = ParseUnsigned(tag.Attribute("symbol_rate"));
  const auto polarisation = ParseUnsigned(tag.Attribute("polarization"));
  valid = frequency && symbolRate;
  t.frequency = frequency.value_or(0);
  t.symbolRate = (symbolRate.value_or(0) + kSymbolsPerKilosymbol / 2) / kSymbolsPerKilosymbol;
  t.polarisation = static_cast<uint8_t>(polarisation.value_or(0) & 3u);
  t.dvbS2 = ParseUnsigned(tag.Attribute("system")).value_or(0) == 1;
  t.modulation = FromCode(kModulations, ParseUnsigned(tag.Attribute("modulation")));
  t.rollOff = FromCode(kRollOffs, ParseUnsigned(tag.Attribute("rolloff")));
  return t;
}

std::string TransponderElement(const TransponderRecord& t, const TransponderDetails* details) {
  const bool dvbS2 = details && details->dvbS2;
  // Automatic modulation and roll-off where the list did not say; DVB-S is QPSK at 0.35.
  const unsigned modulation = details ? ToCode(kModulations, details->modulation, dvbS2 ? 0 : 1) : 1;
  std::string element = "\t\t<transponder frequency=\"" + std::to_string(t.Freq()) +
                        "\" symbol_rate=\"" +
                        std::to_string(uint64_t{t.SymbolRate()} * kSymbolsPerKilosymbol) +
                        "\" polarization=\"" + std::to_string(t.Polarisation()) +
                        "\" fec_inner=\"0\" system=\"" + (dvbS2 ? "1" : "0") +
                        "\" modulation=\"" + std::to_string(modulation) + "\"";
  if (dvbS2) {
    element += " rolloff=\"" + std::to_string(ToCode(kRollOffs, details->rollOff, 3)) + "\"";
  }
  return element + "/>\n";
}

}  // namespace

bool LooksLikeSatellitesXml(std::string_view head) {
  for (size_t pos = head.find("<sat"); pos != std::string_view::npos;
       pos = head.find("<sat", pos + 1)) {
    if (pos + 4 < head.size() && (IsBlank(head[pos + 4]) || head.substr(pos + 4, 7) == "ellites")) {
      return true;
    }
  }
  return false;
}

ChannelListRead ReadSatellitesXml(std::string_view text, PassedText passed) {
  ChannelListRead read;
  ChannelList& list = read.list;
  bool inSatellite = false;
  bool sawSatellite = false;
  Tag tag;
  for (size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos)) {
    passed.PassedTo(text.data() + pos);  // names and numbers before here are copied
    if (const size_t skipped = SkipNonElement(text, pos)) {
      pos = skipped;
      continue;
    }
    pos = ReadTag(text, pos, tag);
    if (pos == std::string_view::npos) break;
    if (tag.name == "sat") {
      if (tag.closing) {
        inSatellite = false;
        continue;
      }
      sawSatellite = true;
      ListSatellite satellite;
      satellite.name = DecodeEntities(tag.Attribute("name"));
      satellite.position = ParseSigned(tag.Attribute("position")).value_or(0);
      list.satellites.push_back(std::move(satellite));
      inSatellite = !tag.selfClosing;
    } else if (tag.name == "transponder" && !tag.closing && inSatellite) {
      ++list.recordsRead;
      bool valid = false;
      ListTransponder t = TransponderOf(tag, valid);
      if (!valid) {
        ++list.otherServices;
      } else if (!IsPossibleTuning(t.frequency, t.symbolRate)) {
        ++list.impossibleTuning;
      } else {
        list.satellites.back().transponders.push_back(t);
      }
    }
  }
  read.ok = sawSatellite;
  if (!read.ok) read.error = format_texts::kNotSatellitesXml;
  return read;
}

WrittenList WriteSatellitesXml(const ChannelDatabase& db) {
  WrittenList written;
  std::string& out = written.text;
  out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n";
  std::unordered_map<uint8_t, std::vector<const TransponderRecord*>> bySatellite;
  for (const TransponderRecord& t : db.Transponders()) bySatellite[t.SatID()].push_back(&t);
  // One <sat> per position (readers key their tables by it), named after its first satellite
  // and holding the transponders of every band there.
  std::vector<int> positions;
  std::unordered_map<int, std::vector<const SatelliteRecord*>> atPosition;
  for (const SatelliteRecord& s : db.Satellites()) {
    std::vector<const SatelliteRecord*>& there = atPosition[OrbitalPosition(s)];
    if (there.empty()) positions.push_back(OrbitalPosition(s));
    there.push_back(&s);
  }
  for (int position : positions) {
    const std::vector<const SatelliteRecord*>& there = atPosition[position];
    out += "\t<sat name=\"" +
           EscapeMarkup(DvbNameToUtf8(there.front()->Name()), written.droppedControlCharacters) +
           "\" flags=\"0\" position=\"" + std::to_string(position) + "\">\n";
    for (const SatelliteRecord* s : there) {
      for (const TransponderRecord* t : bySatellite[s->SatID()]) {
        out += TransponderElement(*t, db.Details().Of(position, *t));
      }
    }
    out += "\t</sat>\n";
  }
  out += "</satellites>\n";
  return written;
}

}  // namespace tivane
