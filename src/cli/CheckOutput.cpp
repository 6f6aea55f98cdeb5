// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CheckOutput.h"

#include "cli/JsonWriter.h"
#include "common/TextFormat.h"
#include "db/CheckTexts.h"

namespace tivane::cli {
namespace {

// How many findings a refused upload shows.
constexpr size_t kFindingsShownBeforeSending = 10;

// The lists as the other commands' JSON names them.
const char* JsonListName(CheckedList list) {
  // Radio leaves the switch for the return below, which also serves a value outside the
  // enumerators, so there is a string to return on every path.
  switch (list) {
    case CheckedList::Satellites:
      return "satellites";
    case CheckedList::Transponders:
      return "transponders";
    case CheckedList::Tv:
      return "tv";
    case CheckedList::Radio:
      break;
  }
  return "radio";
}

}  // namespace

void PrintFindings(const CheckReport& report, std::FILE* out, size_t limit) {
  size_t shown = 0;
  for (const Finding& finding : report.findings) {
    // Tested before a finding is printed, so the closing line appears only when something is left
    // out: with a limit of 10, 10 findings print in full, while 13 print 10 lines and "... and 3
    // more".
    if (shown == limit) {
      std::fprintf(out, "... and %zu more\n", report.findings.size() - shown);
      break;
    }
    std::fprintf(out, "%s\n", DescribeFinding(finding).c_str());
    ++shown;
  }
  std::fprintf(out, "%s\n", report.Summary().c_str());
}

std::string FindingsJson(const CheckReport& report, const std::string& path,
                         const std::optional<std::string>& repaired) {
  JsonWriter json;
  json.BeginObject().Member("file", path);
  json.Member("errors", report.Count(Severity::Error))
      .Member("warnings", report.Count(Severity::Warning))
      .Member("notes", report.Count(Severity::Note));
  // Without a repair the key is left out altogether, not written as null.
  if (repaired) json.Member("repaired", *repaired);
  json.Key("findings").BeginArray();
  for (const Finding& f : report.findings) {
    json.BeginObject().Member("severity", SeverityName(f.severity));
    json.Key("list");
    // A negative row stands for a whole list. The "list" key is already written, so each branch
    // must give its value before it adds "row"; a stored row 0 comes out as 1.
    if (f.row < 0) {
      json.Null().Key("row").Null();
    } else {
      json.String(JsonListName(f.list)).Member("row", f.row + 1);
    }
    json.Member("name", f.name).Member("field", f.field).Member("text", f.text).EndObject();
  }
  json.EndArray().EndObject();
  return json.Text();
}

bool RefusedForErrors(const ChannelDatabase& db, const std::string& path, bool force,
                      const Console& io) {
  const CheckReport report = CheckList(db);
  const int errors = report.Errors();
  if (errors == 0) return false;
  // Zero errors returned above, so the second form serves counts from 2 up.
  const std::string found =
      FormatText(errors == 1 ? check_texts::kErrors.one : check_texts::kErrors.more, errors);
  // Looked at only after the check, so that a forced upload still reports how many errors it
  // carries.
  if (force) {
    PrintError(io, path + ": check found " + found + "; sending it anyway (--force)");
    return false;
  }
  PrintError(io, path + ": check found " + found + "; nothing was sent (--force sends it anyway)");
  // The limit counts findings of every severity, so these lines may include warnings and notes
  // besides the errors counted above.
  PrintFindings(report, io.err, kFindingsShownBeforeSending);
  return true;
}

}  // namespace tivane::cli
