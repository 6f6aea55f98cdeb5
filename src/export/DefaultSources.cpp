// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DefaultSources.h"

#include "common/TextFormat.h"
#include "export/ByteList.h"
#include "export/PositionCode.h"

namespace tivane {
namespace {

// The texts are written with "\n"; the files carry CR LF, as a text-mode write gives them.
std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// A satellite name inside a C comment. A "*/" would end the comment early, and a backslash
// (also as the trigraph "??/") before a line break would splice the next line into it; a control
// byte could be a line break. Such characters are written apart or as '_'.
std::string CommentSafe(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    const bool next = i + 1 < name.size();
    if (byte < 0x20 || byte == 0x7F || name[i] == '\\' || (name[i] == '?' && next && name[i + 1] == '?')) {
      out += '_';
      continue;
    }
    out += name[i];
    if (name[i] == '*' && next && name[i + 1] == '/') out += ' ';
  }
  return out;
}

std::string GroupCount(const std::string& name, int count) {
  return FormatText("\n/* The amount of Tp in %s:%d */", CommentSafe(name).c_str(), count);
}

}  // namespace

std::string EscapeCString(const std::string& text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      out += FormatText("\\%03o", byte);  // octal takes at most three digits, hex would run on
      continue;
    }
    // "\?" keeps "??/" and the other trigraphs from being read as one character.
    if (c == '"' || c == '\\' || c == '?') out += '\\';
    out += c;
  }
  return out;
}

std::string SatTpSourceText(const ChannelDatabase& db) {
  std::string s = "#include \"dvbdb_default.h\"\n";
  s += "\nconst DEF_SAT_INFO_STRUCT astDefSatList[]=\n{";
  for (const SatelliteRecord& sat : db.Satellites()) {
    s += FormatText("\n{%d,\t0x%02x,\t0,\t\"%s\"},", PositionCode(sat), sat.SatID(),
                    EscapeCString(sat.Name()).c_str());
  }
  s += "\n{0xffff,0xff,\t0,\tNULL},";
  s += "\n};";
  s += FormatText("\n/* The number of Sat:%d */", db.SatelliteCount());

  s += "\nconst DEF_TRANSP_INFO_STRUCT astDefTpList[]=\n{";
  std::string groupName = db.Satellites().empty() ? "" : db.Satellites().back().Name();
  int groupCode = 0;
  int groupCount = 0;
  for (const TransponderRecord& tp : db.Transponders()) {
    const SatelliteNode satNode = db.FindSatellite(tp.SatID());
    const SatelliteRecord sat = satNode != db.Satellites().end() ? *satNode : SatelliteRecord();
    const int code = PositionCode(sat);
    if (groupCount == 0 || code != groupCode) {
      if (groupCount > 0) s += GroupCount(groupName, groupCount);
      groupName = sat.Name();
      groupCode = code;
      groupCount = 0;
      s += FormatText("\n/*%s*/", CommentSafe(groupName).c_str());
    }
    ++groupCount;
    const unsigned tpField = (tp.TpID() & 0x0FFFu) | (tp.Polarisation() != 0 ? 0x8000u : 0u);
    s += FormatText("\n{%d,\t%d,\t%d,\t0x%04x,\t0x%04x,\t0x%04x},", code,
                    static_cast<int32_t>(tp.Freq()) / 1000, static_cast<int32_t>(tp.SymbolRate()),
                    tpField, static_cast<unsigned>(tp.TsID()), static_cast<unsigned>(tp.NetID()));
  }
  s += GroupCount(groupName, groupCount);
  s += "\n};";
  return WithCrLf(s);
}

std::string ProgSourceText(const ChannelDatabase& db) {
  std::string s;
  s.reserve(static_cast<size_t>(db.TvCount() + db.RadioCount()) * ProgramRecord::kSize * 5 + 64);
  int counter = 0;
  for (const ProgramList* list : {&db.TvPrograms(), &db.RadioPrograms()}) {
    for (const ProgramRecord& p : *list) {
      WriteByteList(s, p.Bytes().data(), ProgramRecord::kSize, counter);
    }
  }
  return s;
}

}  // namespace tivane
