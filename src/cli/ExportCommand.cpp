// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli export: the merged inputs written in a format that writes (VDR channels.conf,
// satellites.xml, an HTML page for a customer, a CSV sheet for a spreadsheet).
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/ImportArgs.h"
#include "cli/InputLoader.h"
#include "cli/OutputStream.h"
#include "formats/FileFormats.h"

namespace tivane::cli {

extern const Command kExportCommand;

namespace {

// The writing format named `name`, or nullptr.
const FileFormat* WritingFormat(const std::string& name) {
  for (const FileFormat* format : WritingFormats()) {
    if (name == format->Name()) return format;
  }
  return nullptr;
}

// "--format vdr or --format satellites-xml is needed", for every format that writes.
std::string FormatNeeded() {
  const std::vector<const FileFormat*>& formats = WritingFormats();
  std::string text;
  for (size_t i = 0; i < formats.size(); ++i) {
    if (i > 0) text += i + 1 == formats.size() ? " or " : ", ";
    text += std::string("--format ") + formats[i]->Name();
  }
  return text + " is needed";
}

int RunExport(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  std::vector<OptionSpec> specs = {{"-o", true}, {"--format", true}};
  for (const OptionSpec& spec : ImportOptionSpecs()) specs.push_back(spec);
  if (const auto status = ParseCommandArgs(kExportCommand, args, specs, parsed, io)) {
    return *status;
  }
  ImportOptions options;
  if (const auto status = ImportOptionsOf(kExportCommand, parsed, options, io)) return *status;
  const FileFormat* format = WritingFormat(parsed.Value("--format").value_or(""));
  const std::string out = parsed.Value("-o").value_or("");
  if (parsed.operands.empty()) {
    return UsageError(kExportCommand, "at least one INPUT is needed", io);
  }
  if (!format) return UsageError(kExportCommand, FormatNeeded(), io);
  if (out.empty()) return UsageError(kExportCommand, "-o OUT is needed", io);

  LoadedData data;
  if (!AppendInputs(parsed.operands, data, io, options)) return kExitFailed;
  // Programs find their transponders and satellites by identity, as in a saved file.
  if (!data.db.UnlinkedImage()) data.db.Normalize(TransponderOrder::AsListed);
  const WrittenList written = format->Write(data.db);
  std::string error;
  if (!WriteOutput(out, written.text, io.out, &error)) {
    PrintError(io, error);
    return kExitFailed;
  }
  if (const std::string changes = written.Describe(out); !changes.empty()) {
    PrintSummary(io, changes);
  }
  return kExitOk;
}

}  // namespace

extern const Command kExportCommand = {
    "export",
    "tivane-cli export INPUT... --format vdr|satellites-xml|html|csv -o OUT [--sat POSITION]...\n"
    "    [--services-without-pids] [--include-dvbs2] [--encoding NAME]",
    "Reads the inputs as convert does and writes them as a VDR channels.conf (UTF-8 names; what\n"
    "the database does not hold as VDR's defaults), as a satellites.xml, as one HTML page for a\n"
    "customer (the TV and radio lists and the satellites' settings) or as a CSV sheet for a\n"
    "spreadsheet (one row a program, identity columns first), which reorder --like takes back.\n"
    "-o - writes it to standard output.",
    "tivane-cli export channels.DBM --format vdr -o channels.conf",
    RunExport,
};

}  // namespace tivane::cli
