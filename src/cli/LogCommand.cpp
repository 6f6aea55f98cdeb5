// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli log: the service log of every transfer, as a table or as JSON.
#include <cstdio>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/JsonWriter.h"
#include "cli/TableWriter.h"
#include "files/ServiceLog.h"

namespace tivane::cli {

// Reads the service log, keeps the records that pass the filter and prints them as a table or as
// JSON. RunLog does the reading and filtering and hands the printers pointers into the contents it
// holds, so no record is copied. The printers return nothing; RunLog learns of a failed write from
// the output stream afterwards.
extern const Command kLogCommand;

namespace {

void PrintTable(const std::vector<const ServiceRecord*>& records, std::FILE* out) {
  TableWriter table(out, false);
  table.Row(std::vector<std::string>{"time", "port", "direction", "result", "verified", "label",
                                     "sat/tp/tv/radio", "bytes", "sha256", "file", "reason"});
  for (const ServiceRecord* r : records) {
    // The cells must stay in the order of the titles above. The row keeps its counts cell even for
    // a record without counts, so that later cells do not shift.
    table.Row(std::vector<std::string>{r->time, r->port, r->direction, r->result,
                                       r->verified ? "yes" : "no", r->label, ServiceRecordCounts(*r),
                                       std::to_string(r->bytes), r->sha256, r->file, r->reason});
  }
}

void PrintJson(const std::vector<const ServiceRecord*>& records, std::FILE* out) {
  JsonWriter json;
  json.BeginObject().Key("records").BeginArray();
  for (const ServiceRecord* r : records) {
    json.BeginObject()
        .Member("time", r->time)
        .Member("port", r->port)
        .Member("direction", r->direction)
        .Member("file", r->file)
        .Member("sha256", r->sha256)
        .Member("bytes", r->bytes);
    // The four count members are left out together when the record has none, so a reader of the
    // JSON must not expect them in each record.
    if (r->hasCounts) {
      json.Member("satellites", r->satellites).Member("transponders", r->transponders);
      json.Member("tv", r->tv).Member("radio", r->radio);
    }
    json.Member("result", r->result).Member("reason", r->reason);
    json.Member("verified", r->verified).Member("label", r->label).EndObject();
  }
  json.EndArray().EndObject();
  json.WriteTo(out);
}

int RunLog(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  const std::vector<OptionSpec> specs = {{"--since", true}, {"--label", true}, {"--json", false}};
  if (const auto status = ParseCommandArgs(kLogCommand, args, specs, parsed, io)) return *status;
  if (!parsed.operands.empty()) return UsageError(kLogCommand, "takes no FILE", io);
  // The label is handed over as an optional, which keeps a missing --label distinct from one given
  // without text.
  const ServiceLogFilter filter{parsed.Value("--since").value_or(""), parsed.Value("--label")};
  const std::string path = DefaultServiceLogPath();
  ServiceLogContents contents;
  std::string why;
  if (!ReadServiceLog(path, contents, &why)) {
    PrintError(io, why);
    return kExitFailed;
  }
  // Damaged lines do not stop the command or change its exit status. They are reported on the
  // error stream, so the table or JSON on standard output stays unmixed.
  for (int line : contents.damagedLines) {
    std::fprintf(io.err, "%s:%d: not a record of the service log; skipped\n", path.c_str(), line);
  }
  std::vector<const ServiceRecord*> shown;
  // The loop takes references because the address of the record itself is stored: contents must
  // outlive shown, and its records must not be added to or removed meanwhile.
  for (const ServiceRecord& r : contents.records) {
    if (ServiceRecordWanted(r, filter)) shown.push_back(&r);
  }
  if (parsed.Has("--json")) {
    PrintJson(shown, io.out);
  } else {
    PrintTable(shown, io.out);
  }
  // A write that failed inside a printer leaves the stream's error flag set, while a later flush
  // with nothing left to write can still succeed, so both are checked.
  return std::fflush(io.out) == 0 && !std::ferror(io.out) ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kLogCommand = {
    "log",
    "tivane-cli log [--since DATE] [--label TEXT] [--json]",
    "Prints the service log, one row per transfer (upload, download, upgrade, and the backup\n"
    "and verify steps of an upload): time (UTC), port, direction, result, verified, label,\n"
    "counts, bytes, SHA-256 and file. --since 2026-12-01 (or a time such as\n"
    "2026-12-01T08:00) leaves out older records; --label keeps that receiver's only.",
    "tivane-cli log --since 2026-12-01 --label \"Shop 4\"",
    RunLog,
};

}  // namespace tivane::cli
