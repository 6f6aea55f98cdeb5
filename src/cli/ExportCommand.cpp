// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli export: the merged inputs written as a VDR channels.conf, a satellites.xml, an
// HTML page for a customer or a CSV sheet for a spreadsheet.
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/ImportArgs.h"
#include "cli/InputLoader.h"
#include "common/AtomicFile.h"
#include "common/LocalTime.h"
#include "common/TextFormat.h"
#include "formats/CsvChannelList.h"
#include "formats/HtmlChannelList.h"
#include "formats/SatellitesXml.h"
#include "formats/VdrChannels.h"

namespace tivane::cli {

extern const Command kExportCommand;

namespace {

// The page's heading: the first input's name and the time it was written.
SheetHeading HeadingOf(const std::string& input) {
  const LocalTime now = SystemClock()();
  return {input.substr(input.find_last_of('/') + 1),
          FormatText("%04d-%02d-%02d %02d:%02d", now.year, now.month, now.day, now.hour,
                     now.minute)};
}

std::string ExportText(const std::string& format, const ChannelDatabase& db,
                       const std::string& firstInput) {
  if (format == "vdr") return WriteVdrChannels(db);
  if (format == "satellites-xml") return WriteSatellitesXml(db);
  if (format == "html") return ChannelListHtml(BuildChannelSheet(db), HeadingOf(firstInput));
  return ChannelListCsv(BuildChannelSheet(db));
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
  const std::string format = parsed.Value("--format").value_or("");
  const std::string out = parsed.Value("-o").value_or("");
  if (parsed.operands.empty()) {
    return UsageError(kExportCommand, "at least one INPUT is needed", io);
  }
  if (format != "vdr" && format != "satellites-xml" && format != "html" && format != "csv") {
    return UsageError(kExportCommand, "--format vdr, satellites-xml, html or csv is needed", io);
  }
  if (out.empty()) return UsageError(kExportCommand, "-o OUT is needed", io);

  LoadedData data;
  if (!AppendInputs(parsed.operands, data, io.err, options)) return kExitFailed;
  // Programs find their transponders and satellites by identity, as in a saved file.
  if (!data.db.UnlinkedImage()) data.db.Normalize(TransponderOrder::AsListed);
  const std::string text = ExportText(format, data.db, parsed.operands.front());
  std::string error;
  if (!WriteFileAtomically(out, text, &error)) {
    std::fprintf(io.err, "%s\n", error.c_str());
    return kExitFailed;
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
    "spreadsheet (one row a program, identity columns first), which reorder --like takes back.",
    "tivane-cli export channels.DBM --format vdr -o channels.conf",
    RunExport,
};

}  // namespace tivane::cli
