// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli upload: copies a DBM or image file's database into one or more receivers with To DVB,
// optionally backing up each receiver's own list first and reading the list back afterwards.
#include <cstdio>

#include "cli/CheckOutput.h"
#include "cli/Command.h"
#include "cli/InputLoader.h"
#include "cli/ParallelUploads.h"
#include "cli/TransferRunner.h"

namespace tivane::cli {

// Loads one file's database and sends it to one or several receivers. RunUpload settles ports,
// time-out and operand first, then loads the file, and refuses it if it has no satellite or if its
// errors are not overridden with --force. The number of ports decides the path: a single one goes
// through RunTransfer, several go through UploadToReceivers, with the same plan, timing and log
// entry in both cases.
extern const Command kUploadCommand;

namespace {

// Unlike in kTransferOptions, --port and --com may be repeated here, and PortsOf reads them as
// lists.
const std::vector<OptionSpec> kUploadOptions = {
    {"--port", true, true},    {"--com", true, true}, {"--verify", false},
    {"--backup-first", false}, {"--force", false},     {"--timeout", true},
    kLabelOption};

// Every port named by --port and --com, in the order given per option.
std::optional<std::vector<link::PortName>> PortsOf(const ParsedArgs& parsed, Console& io) {
  // Devices come before COM numbers, whatever their order on the command line: "--com 2 --port
  // /dev/ttyUSB0 --com 1" gives the device, then COM2, then COM1.
  std::vector<link::PortName> ports;
  for (const std::string& device : parsed.Values("--port")) {
    ports.push_back(link::PortFromDevice(device));
  }
  for (const std::string& com : parsed.Values("--com")) {
    // Each number is wrapped in arguments of its own, so that PortOf sees exactly one port and its
    // range check and message serve here too. The first bad number rejects the whole list.
    ParsedArgs one;
    one.options["--com"] = com;
    const auto port = PortOf(kUploadCommand, one, io);
    if (!port) return std::nullopt;
    ports.push_back(*port);
  }
  if (ports.empty()) {
    std::fprintf(io.err, "tivane-cli upload: give the port as --port DEVICE or --com N\n");
    return std::nullopt;
  }
  return ports;
}

int RunUpload(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status = ParseCommandArgs(kUploadCommand, args, kUploadOptions, parsed, io)) {
    return *status;
  }
  const auto ports = PortsOf(parsed, io);
  if (!ports) return kExitUsage;
  const auto timing = TimingOf(kUploadCommand, parsed, io);
  if (!timing) return kExitUsage;
  if (parsed.operands.size() != 1) {
    std::fprintf(io.err,
                 "tivane-cli upload: give one DBM or image file (see tivane-cli upload --help)\n");
    return kExitUsage;
  }
  const std::string& path = parsed.operands.front();
  LoadedData data;
  if (!AppendInputs({path}, data, io)) return kExitFailed;
  ChannelDatabase& db = data.db;
  if (db.Satellites().empty()) {
    // To DVB does nothing without satellites; say so instead of returning silently.
    std::fprintf(io.err, "tivane-cli upload: %s holds no satellite; nothing to send\n",
                 path.c_str());
    return kExitFailed;
  }
  // This comes before any port is opened, so a refused list leaves every receiver as it was.
  if (RefusedForErrors(db, path, parsed.Has("--force"), io)) return kExitFailed;
  link::UploadPlan plan;
  plan.verify = parsed.Has("--verify");
  plan.backupFirst = parsed.Has("--backup-first");
  // Only the sent file is filled in; an upload names no received file here.
  const ServiceLogEntry logEntry = ServiceLogEntryOf(parsed, {path, {}});
  // PortsOf never returns an empty list, so a first port exists for the single transfer below.
  if (ports->size() > 1) return UploadToReceivers(db, *ports, plan, *timing, logEntry, io);
  return RunTransfer(link::TransferKind::Upload, ports->front(), &db, io, logEntry, {}, plan,
                     *timing);
}

}  // namespace

extern const Command kUploadCommand = {
    "upload",
    "tivane-cli upload FILE (--port DEVICE | --com N)... [--verify] [--backup-first] [--force]\n"
    "                  [--timeout SECONDS] [--label TEXT]",
    "Several ports program several receivers at once: a progress line per port, then a table\n"
    "of port, result, time, check and the reason of a failure; exit 0 only when every receiver\n"
    "succeeded. --backup-first downloads each receiver's image into the backups folder before\n"
    "sending; --verify reads it back afterwards and compares it byte for byte (exit 1 when the\n"
    "receiver holds anything else). A list in which check finds errors is not sent unless\n"
    "--force is given. --timeout SECONDS ends the waits that have no time-out of their own (the\n"
    "greeting, the handshake) after SECONDS. Each transfer goes into the service log, with\n"
    "--label naming the receiver.",
    "tivane-cli upload channels.DBM --com 1 --verify",
    RunUpload,
};

}  // namespace tivane::cli
