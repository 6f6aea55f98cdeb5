// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli diff: what differs between two channel lists of any kind the CLI reads.
#include <cstdio>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/InputLoader.h"
#include "cli/JsonWriter.h"
#include "db/ListDiff.h"

namespace tivane::cli {

// Compares two channel lists and reports the differences as text or JSON. RunDiff loads each file
// into a database of its own, lets DiffLists compare them, and hands the result to JsonReport or
// to the diff's own Report; the exit status then tells whether they were the same. The command is
// declared ahead of its definition because RunDiff names it in its parsing and usage errors, while
// the definition in turn points at RunDiff.
extern const Command kDiffCommand;

namespace {

const char* ListName(DiffList list) {
  // Indexed by the enumerator's value, so the names must stand in the order of DiffList.
  static const char* const names[kDiffListCount] = {"satellites", "transponders", "tv", "radio"};
  return names[static_cast<int>(list)];
}

const char* KindName(DiffEntry::Kind kind) {
  switch (kind) {
    case DiffEntry::Kind::Added:
      return "added";
    case DiffEntry::Kind::Removed:
      return "removed";
    case DiffEntry::Kind::Changed:
      return "changed";
    case DiffEntry::Kind::Moved:
      // Leaves the switch for the return below it, which also gives the function a value on every
      // path.
      break;
  }
  return "moved";
}

// A place in a list counted from 1, as the text says it; null where the record is not.
void PutRow(JsonWriter& json, const char* key, int row) {
  json.Key(key);
  // Row 0 is written as 1 and row 4 as 5; a negative row means the record is absent from that
  // file.
  if (row < 0) {
    json.Null();
  } else {
    json.Int(row + 1);
  }
}

// The counts of each list, then every difference with its fields (all but --brief).
std::string JsonReport(const ListDiff& diff, const std::string& a, const std::string& b,
                       bool brief) {
  JsonWriter json;
  json.BeginObject().Member("a", a).Member("b", b).Member("same", diff.Same());
  json.Key("counts").BeginObject();
  for (int i = 0; i < kDiffListCount; ++i) {
    const DiffCounts& c = diff.counts[static_cast<size_t>(i)];
    json.Key(ListName(static_cast<DiffList>(i))).BeginObject();
    json.Member("added", c.added).Member("removed", c.removed).Member("changed", c.changed);
    // Closes the object of this one list; the counts object around it stays open until the loop is
    // done.
    json.Member("moved", c.moved).EndObject();
  }
  json.EndObject();
  if (!brief) {
    json.Key("differences").BeginArray();
    for (const DiffEntry& e : diff.entries) {
      json.BeginObject().Member("list", ListName(e.list)).Member("kind", KindName(e.kind));
      json.Member("name", e.name);
      PutRow(json, "rowA", e.rowA);
      PutRow(json, "rowB", e.rowB);
      // The "changes" key exists only for this kind, so a reader of the JSON has to look at "kind"
      // first.
      if (e.kind == DiffEntry::Kind::Changed) {
        json.Key("changes").BeginArray();
        for (const FieldChange& c : e.changes) {
          json.BeginObject().Member("field", c.field).Member("before", c.before);
          json.Member("after", c.after).EndObject();
        }
        json.EndArray();
      }
      json.EndObject();
    }
    json.EndArray();
  }
  json.EndObject();
  return json.Text();
}

int RunDiff(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status = ParseCommandArgs(kDiffCommand, args, {{"--brief", false}, {"--json", false}},
                                          parsed, io)) {
    return *status;
  }
  const std::vector<std::string>& files = parsed.operands;
  if (files.size() != 2) return UsageError(kDiffCommand, "give two files", io);
  LoadedData a;
  // Kept apart from the first, since loading both files into one LoadedData would merge them and
  // leave nothing to compare.
  LoadedData b;
  // As diff(1) does, trouble reading an input is told apart from a difference.
  if (!AppendInputs({files[0]}, a, io) || !AppendInputs({files[1]}, b, io)) {
    return kExitUsage;
  }
  const ListDiff diff = DiffLists(a.db, b.db);
  const bool brief = parsed.Has("--brief");
  const std::string report = parsed.Has("--json") ? JsonReport(diff, files[0], files[1], brief)
                                                  : diff.Report(brief);
  // The flush brings out write errors that buffering would otherwise hide until after the status
  // is chosen.
  if (std::fputs(report.c_str(), io.out) < 0 || std::fflush(io.out) != 0) return kExitFailed;
  return diff.Same() ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kDiffCommand = {
    "diff",
    "tivane-cli diff A B [--brief] [--json]",
    "Exits 0 when the lists are the same, 1 when they differ, 2 when one cannot be read.",
    "tivane-cli diff before.DBM after.DBM",
    RunDiff,
};

}  // namespace tivane::cli
