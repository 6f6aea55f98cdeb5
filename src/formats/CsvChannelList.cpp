// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/CsvChannelList.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>

#include "common/Csv.h"
#include "common/TextFormat.h"
#include "db/SatellitePlace.h"

namespace tivane {
namespace {

// The columns in the order they are written; the first four name the program.
constexpr const char* kPosition = "position";
constexpr const char* kFrequency = "frequency";
constexpr const char* kPolarisation = "polarisation";
constexpr const char* kServiceId = "service id";
// Written for the person reading the sheet; ReadRow does not take it back, so changing it in a
// file moves nothing.
constexpr const char* kNumber = "number";
constexpr const char* kName = "name";
constexpr const char* kList = "list";
constexpr const char* kLock = "lock";
constexpr const char* kSkip = "skip";
constexpr const char* kScrambled = "scrambled";
// The space belongs to the prefix: the columns are "fav 1" to "fav 8". Like the other column names
// it must be lower case, because ColumnsOf lowers the header before it compares.
constexpr const char* kFavouritePrefix = "fav ";
constexpr int kFavouriteGroups = 8;
// ReadDetails pairs these by index with its own array of fields, and Row writes the values in the
// same order. A change here must be made in all three places.
constexpr const char* kPidColumns[] = {"video pid", "audio pid", "pcr pid",
                                       "pmt pid",   "ac3 pid",   "teletext pid"};
constexpr const char* kSymbolRate = "symbol rate";
constexpr const char* kSatellite = "satellite";

// The order must be that of Row, which writes its cells without naming them.
std::vector<std::string> Header() {
  std::vector<std::string> cells = {kPosition, kFrequency, kPolarisation, kServiceId, kNumber,
                                    kName,     kList,      kLock,         kSkip,      kScrambled};
  for (int group = 1; group <= kFavouriteGroups; ++group) {
    cells.push_back(kFavouritePrefix + std::to_string(group));
  }
  for (const char* pid : kPidColumns) cells.push_back(pid);
  cells.push_back(kSymbolRate);
  cells.push_back(kSatellite);
  return cells;
}

// "11493.75" for 11493750 kHz, "10992" for a whole number.
std::string MegahertzText(uint32_t kHz) {
  std::string text = std::to_string(kHz / 1000);
  if (kHz % 1000 == 0) return text;
  // Three digits keep the leading zeros: 11493005 kHz has the remainder 5, which must become "005"
  // and give "11493.005". The remainder is not 0 here, so dropping zeros at the end always stops
  // at a digit.
  std::string fraction = FormatText("%03u", kHz % 1000);
  while (fraction.back() == '0') fraction.pop_back();
  return text + "." + fraction;
}

// "11493.75" (MHz, up to three decimals) as kHz.
std::optional<uint32_t> Kilohertz(const std::string& text) {
  const size_t dot = text.find('.');
  // Without a dot find gives npos, and substr then takes the whole text.
  const std::string whole = text.substr(0, dot);
  std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
  const auto isDigits = [](const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // At most five digits before the dot keep the result within 99999999 kHz, which fits 32 bits.
  // The digit check lets an empty fraction pass, so "11493." is read, while ".5" is refused for
  // its empty whole part. Signs, blanks and a decimal comma are refused too.
  if (whole.empty() || whole.size() > 5 || !isDigits(whole) || !isDigits(fraction)) {
    return std::nullopt;
  }
  while (fraction.size() > 3 && fraction.back() == '0') fraction.pop_back();
  // More than three decimals are taken only if the extra ones are zeros: "11493.7500" is read,
  // "11493.7501" would lose a part of a kilohertz and is refused.
  if (fraction.size() > 3) return std::nullopt;
  // Filling up to three digits turns the fraction into kilohertz: "75" becomes "750", so
  // "11493.75" gives 11493 * 1000 + 750 = 11493750.
  fraction.resize(3, '0');
  return static_cast<uint32_t>(std::stoul(whole) * 1000 + std::stoul(fraction));
}

std::string YesNo(bool on) { return on ? "1" : "0"; }

std::vector<std::string> Row(const SheetProgram& p) {
  std::vector<std::string> cells = {FormatOrbitalPosition(p.position),
                                    MegahertzText(p.frequencyKHz),
                                    std::string(1, PolarisationLetter(p.polarisation)),
                                    std::to_string(p.serviceId),
                                    std::to_string(p.number),
                                    p.name,
                                    p.list == ProgramListKind::Tv ? "TV" : "radio",
                                    YesNo(p.lock),
                                    YesNo(p.skip),
                                    YesNo(p.scrambled)};
  for (int group = 0; group < kFavouriteGroups; ++group) {
    // Bit 0 is group 1, so this loop counts from 0 where the header counts from 1.
    cells.push_back(YesNo(p.favourites & (1u << group)));
  }
  for (const uint16_t pid :
       {p.videoPid, p.audioPid, p.pcrPid, p.pmtPid, p.ac3Pid, p.teletextPid}) {
    cells.push_back(std::to_string(pid));
  }
  cells.push_back(std::to_string(p.symbolRate));
  cells.push_back(p.satellite);
  return cells;
}

std::string Lower(std::string text) {
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char from a UTF-8 name can have.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return std::string(text);
}

// A whole number from 0 to `max`, or nothing when the text is anything else. The bound also
// refuses overflow, where strtoul gives the largest unsigned long, as long as `max` is smaller
// than that.
std::optional<unsigned long> Number(const std::string& text, unsigned long max) {
  // strtoul would skip leading blanks and take a sign, turning "-1" into a huge number, so the
  // first character must be a digit.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 10);
  std::string_view rest(end);
  // A spreadsheet may write a whole number as "11493.0".
  if (!rest.empty() && rest[0] == '.' &&
      rest.find_first_not_of('0', 1) == std::string_view::npos) {
    rest = std::string_view();
  }
  if (!rest.empty() || value > max) return std::nullopt;
  return value;
}

// An empty cell means off, while a text that is neither yes nor no gives nothing, so that a typing
// error is reported instead of being read as off.
std::optional<bool> Flag(const std::string& text) {
  const std::string t = Lower(text);
  if (t == "1" || t == "yes" || t == "y" || t == "x" || t == "true") return true;
  if (t.empty() || t == "0" || t == "no" || t == "n" || t == "false") return false;
  return std::nullopt;
}

// Takes the single letters that Row writes and the longer forms in the table, in either case. An
// empty cell is refused, since the polarisation is part of what names the program.
std::optional<uint32_t> Polarisation(const std::string& text) {
  const std::string t = Lower(text);
  static const std::map<std::string, uint32_t> kNames = {
      {"h", 0}, {"hor", 0}, {"v", 1}, {"ver", 1}, {"l", 2}, {"cirl", 2}, {"r", 3}, {"cirr", 3}};
  const auto it = kNames.find(t);
  if (it == kNames.end()) return std::nullopt;
  return it->second;
}

// Where each known column stands in the header.
struct Columns {
  std::map<std::string, size_t> at;
  std::vector<std::pair<int, size_t>> favourites;  // group number, column

  // Nothing when the header lacks the column. Callers use this to leave a value unset instead of
  // taking it as empty.
  std::optional<size_t> Of(const char* name) const {
    const auto it = at.find(name);
    if (it == at.end()) return std::nullopt;
    return it->second;
  }
};

Columns ColumnsOf(const std::vector<std::string>& header) {
  Columns columns;
  for (size_t i = 0; i < header.size(); ++i) {
    // The header is unguarded, trimmed and lowered, so that " Service ID" still finds its column.
    const std::string name = Lower(Trimmed(UnguardCsvCell(header[i])));
    if (name.rfind(kFavouritePrefix, 0) == 0) {
      const auto group = Number(name.substr(std::string(kFavouritePrefix).size()), 255);
      // Groups above 8 are kept here on purpose: ReadRow can then refuse a row that switches one
      // on. "fav 0" and a prefix with no number after it are left out.
      if (group && *group >= 1) columns.favourites.push_back({static_cast<int>(*group), i});
      continue;
    }
    // emplace keeps the first entry, so of two columns with the same name the left one counts.
    columns.at.emplace(name, i);
  }
  return columns;
}

// The columns an import of the sheet takes beyond the edit: PIDs and the satellite's name.
std::string ReadDetails(const Columns& columns, const CsvRecord& record, const SheetEdit& edit,
                        SheetProgram& program) {
  const auto cell = [&](size_t column) {
    // A row shorter than the header reads as if its missing cells were empty.
    return column < record.cells.size() ? Trimmed(UnguardCsvCell(record.cells[column]))
                                        : std::string();
  };
  // Taken from the edit, which ReadRow must have filled by now. Values the sheet did not give
  // become an empty name, symbol rate 0 and not scrambled. Lock, skip and favourites stay in the
  // edit alone.
  program.list = edit.list;
  program.name = edit.name.value_or("");
  program.position = edit.position;
  program.frequencyKHz = edit.frequencyKHz;
  program.frequencyMHz = edit.frequencyKHz / 1000;
  program.polarisation = edit.polarisation;
  program.symbolRate = edit.symbolRate.value_or(0);
  program.serviceId = edit.serviceId;
  program.scrambled = edit.scrambled.value_or(false);
  if (const auto column = columns.Of(kSatellite)) program.satellite = cell(*column);
  uint16_t* pids[] = {&program.videoPid, &program.audioPid, &program.pcrPid,
                      &program.pmtPid,   &program.ac3Pid,   &program.teletextPid};
  for (size_t i = 0; i < std::size(kPidColumns); ++i) {
    *pids[i] = kNoPid;
    const auto column = columns.Of(kPidColumns[i]);
    // A PID that is not given, by column or by cell, stays kNoPid and is no error.
    if (!column || cell(*column).empty()) continue;
    const auto pid = Number(cell(*column), kNoPid);
    if (!pid) {
      return FormatText("the %s \"%s\" is not a PID", kPidColumns[i], cell(*column).c_str());
    }
    *pids[i] = static_cast<uint16_t>(*pid);
  }
  return std::string();
}

// One row as an edit, or the reason it cannot be read.
std::string ReadRow(const Columns& columns, const CsvRecord& record, SheetEdit& edit,
                    SheetProgram& program) {
  // Gives an empty string when all went well. It stops at the first bad cell and leaves `edit` and
  // `program` partly filled, so the caller must drop both when a reason comes back. The four
  // columns that name the program are read without asking whether they exist; IsIdentityHeader has
  // to be checked before.
  const auto cell = [&](size_t column) {
    return column < record.cells.size() ? Trimmed(UnguardCsvCell(record.cells[column]))
                                        : std::string();
  };
  edit.line = record.line;
  const std::string position = cell(*columns.Of(kPosition));
  const std::optional<int> place = ParseOrbitalPosition(position);
  if (!place) return FormatText("the position \"%s\" cannot be read", position.c_str());
  edit.position = *place;
  const std::string frequency = cell(*columns.Of(kFrequency));
  const auto kHz = Kilohertz(frequency);
  if (!kHz) return FormatText("the frequency \"%s\" cannot be read", frequency.c_str());
  edit.frequencyKHz = *kHz;
  const std::string polarisation = cell(*columns.Of(kPolarisation));
  const auto pol = Polarisation(polarisation);
  if (!pol) return FormatText("the polarisation \"%s\" cannot be read", polarisation.c_str());
  edit.polarisation = *pol;
  const std::string sid = cell(*columns.Of(kServiceId));
  // The bound is the largest 16-bit value, so the cast below loses nothing: 65535 is read and
  // 65536 is refused.
  const auto serviceId = Number(sid, 0xFFFF);
  if (!serviceId) return FormatText("the service id \"%s\" cannot be read", sid.c_str());
  edit.serviceId = static_cast<uint16_t>(*serviceId);
  if (const auto column = columns.Of(kList)) {
    const std::string list = Lower(cell(*column));
    if (list == "radio") {
      edit.list = ProgramListKind::Radio;
    } else if (list == "tv" || list.empty()) {
      edit.list = ProgramListKind::Tv;
    } else {
      return FormatText("the list \"%s\" is neither TV nor radio", list.c_str());
    }
  }
  if (const auto column = columns.Of(kSymbolRate)) {
    const std::string rate = cell(*column);
    // An empty cell leaves the symbol rate unset in the edit, which is not the same as a rate of
    // 0.
    if (!rate.empty()) {
      const auto value = Number(rate, 999999);
      if (!value) return FormatText("the symbol rate \"%s\" cannot be read", rate.c_str());
      edit.symbolRate = static_cast<uint32_t>(*value);
    }
  }
  if (const auto column = columns.Of(kName)) {
    // The name is not trimmed, unlike the other cells, so blanks at its ends are kept as part of
    // it. Without a name column the edit has no name at all; a row too short to reach the column
    // gives an empty one.
    edit.name = column < record.cells.size() ? UnguardCsvCell(record.cells[*column]) : "";
  }
  const std::pair<const char*, std::optional<bool>*> flags[] = {
      {kLock, &edit.lock}, {kSkip, &edit.skip}, {kScrambled, &edit.scrambled}};
  for (const auto& [name, value] : flags) {
    const auto column = columns.Of(name);
    // A missing column leaves the flag unset, whereas an empty cell in a column that exists sets
    // it to off.
    if (!column) continue;
    *value = Flag(cell(*column));
    if (!*value) return FormatText("the %s value \"%s\" is not 1 or 0", name, cell(*column).c_str());
  }
  // With no favourite column the edit says nothing about groups. With at least one, the value
  // covers all eight, and a group without a column counts as off.
  if (!columns.favourites.empty()) {
    uint8_t groups = 0;
    for (const auto& [group, column] : columns.favourites) {
      const std::optional<bool> on = Flag(cell(column));
      if (!on) {
        return FormatText("the fav %d value \"%s\" is not 1 or 0", group, cell(column).c_str());
      }
      // Only a group that is switched on is tested against the range, so a sheet with a "fav 9"
      // column passes as long as its cells are 0 or empty.
      if (!*on) continue;
      if (group > kFavouriteGroups) {
        return FormatText("favourite group %d: the receiver has groups 1 to %d", group,
                          kFavouriteGroups);
      }
      // Group n sets bit n - 1: groups 1 and 3 give 1 | 4 = 5.
      groups = static_cast<uint8_t>(groups | (1u << (group - 1)));
    }
    edit.favourites = groups;
  }
  return ReadDetails(columns, record, edit, program);
}

// True when all four columns that name a program are there. ReadRow relies on it, and it also
// serves to recognise a sheet.
bool IsIdentityHeader(const std::vector<std::string>& header) {
  const Columns columns = ColumnsOf(header);
  return columns.Of(kPosition) && columns.Of(kFrequency) && columns.Of(kPolarisation) &&
         columns.Of(kServiceId);
}

}  // namespace

std::string ChannelListCsv(const ChannelSheet& sheet) {
  std::string text = CsvRow(Header());
  // TV rows come first, then radio, in one table under a single header; the list column tells them
  // apart. The sheet's satellite rows are not written, only each program's satellite name.
  for (const auto* list : {&sheet.tv, &sheet.radio}) {
    for (const SheetProgram& p : *list) text += CsvRow(Row(p));
  }
  return text;
}

SheetEditsRead ReadSheetEdits(std::string_view text) {
  SheetEditsRead result;
  CsvReadResult csv = ReadCsv(text);
  // A broken CSV stops the whole read, while a bad row later on costs only itself.
  if (!csv.error.empty()) {
    result.error = csv.error;
    return result;
  }
  if (csv.records.empty() || !IsIdentityHeader(csv.records.front().cells)) {
    result.error =
        "not a channel sheet: the first row must name the columns position, frequency, "
        "polarisation and service id";
    return result;
  }
  const Columns columns = ColumnsOf(csv.records.front().cells);
  // Record 0 is the header.
  for (size_t i = 1; i < csv.records.size(); ++i) {
    SheetEdit edit;
    SheetProgram program;
    const std::string why = ReadRow(columns, csv.records[i], edit, program);
    if (why.empty()) {
      // Edits and programs grow together, so the same index in both is the same row. A row with a
      // problem enters neither.
      result.edits.push_back(std::move(edit));
      result.programs.push_back(std::move(program));
    } else {
      result.problems.push_back({csv.records[i].line, why});
    }
  }
  return result;
}

SheetApplied ApplyChannelSheet(ChannelDatabase& db, std::string_view text, const SheetTake& take) {
  SheetApplied applied;
  SheetEditsRead rows = ReadSheetEdits(text);
  applied.error = rows.error;
  if (applied.error.empty()) {
    // The rows that could not be read are handed on with the good ones, so that the summary can
    // name them too. With an error the database is not touched and the summary stays empty.
    applied.summary = ApplySheetEdits(db, rows.edits, take, std::move(rows.problems));
  }
  return applied;
}

ChannelListRead ReadChannelSheet(std::string_view text) {
  ChannelListRead read;
  const SheetEditsRead rows = ReadSheetEdits(text);
  if (!rows.error.empty()) {
    read.error = rows.error;
    return read;
  }
  read.ok = true;
  ChannelList& list = read.list;
  // Rows that could not be read count as read and again as other services: eight good rows and two
  // bad ones give 10 and 2.
  list.recordsRead = static_cast<int>(rows.programs.size() + rows.problems.size());
  list.otherServices = static_cast<int>(rows.problems.size());
  for (const SheetProgram& p : rows.programs) {
    // Rows are grouped by orbital position alone, so the name in the first row of a position
    // stands for the satellite and later spellings are ignored.
    auto sat = std::find_if(list.satellites.begin(), list.satellites.end(),
                            [&](const ListSatellite& s) { return s.position == p.position; });
    if (sat == list.satellites.end()) {
      list.satellites.push_back({p.position, p.satellite, {}});
      // push_back may move the vector's elements, so the iterator is taken anew; the same is done
      // for the transponder below.
      sat = std::prev(list.satellites.end());
    }
    auto tp = std::find_if(sat->transponders.begin(), sat->transponders.end(),
                           [&](const ListTransponder& t) {
                             // All three values must agree. Rows that differ only in symbol rate,
                             // or where one leaves it empty and so has 0, make separate
                             // transponders.
                             return t.frequency == p.frequencyKHz && t.polarisation == p.polarisation &&
                                    t.symbolRate == p.symbolRate;
                           });
    if (tp == sat->transponders.end()) {
      ListTransponder t;
      t.frequency = p.frequencyKHz;
      t.symbolRate = p.symbolRate;
      // Fits a byte, as the table in Polarisation gives only 0 to 3.
      t.polarisation = static_cast<uint8_t>(p.polarisation);
      sat->transponders.push_back(t);
      tp = std::prev(sat->transponders.end());
    }
    ListService service;
    service.name = p.name;
    service.serviceId = p.serviceId;
    service.videoPid = p.videoPid;
    service.pcrPid = p.pcrPid;
    service.audioPid = p.audioPid;
    service.ac3Pid = p.ac3Pid;
    service.teletextPid = p.teletextPid;
    service.scrambled = p.scrambled;
    // The list column decides this, not the video PID: a TV row without a video PID stays a TV
    // program.
    service.radio = p.list == ProgramListKind::Radio;
    tp->services.push_back(service);
  }
  return read;
}

bool LooksLikeChannelSheet(std::string_view text) {
  const size_t end = text.find('\n');
  // Only the first line is parsed, so the test stays cheap on a large file and damage further down
  // does not hide that it is a sheet.
  const CsvReadResult csv = ReadCsv(text.substr(0, end == std::string_view::npos ? text.size() : end));
  return csv.error.empty() && !csv.records.empty() && IsIdentityHeader(csv.records.front().cells);
}

}  // namespace tivane
