// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli reorder: puts the programs of one list into the order of another and saves it.
#include <cstdio>
#include <string>

#include "cli/BackupOption.h"
#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/DbmOutput.h"
#include "cli/InputLoader.h"
#include "common/InputBytes.h"
#include "db/ApplyOrder.h"
#include "formats/ImportOptions.h"

namespace tivane::cli {

extern const Command kReorderCommand;

namespace {

int RunReorder(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status =
          ParseCommandArgs(kReorderCommand, args, {{"--like", true}, {"-o", true}, kNoBackupOption},
                           parsed, io)) {
    return *status;
  }
  const std::string reference = parsed.Value("--like").value_or("");
  const std::string out = parsed.Value("-o").value_or("");
  if (parsed.operands.size() != 1) return UsageError(kReorderCommand, "give one INPUT", io);
  if (reference.empty()) return UsageError(kReorderCommand, "--like REFERENCE is needed", io);
  if (out.empty()) return UsageError(kReorderCommand, "-o OUT.DBM is needed", io);

  LoadedData data;
  LoadedData like;
  if (!AppendInputs({parsed.operands[0]}, data, io) ||
      !AppendInputs({reference}, like, io, EveryProgram())) {
    return kExitFailed;
  }
  if (RefusedProgramsOnly(data, io)) return kExitFailed;
  const OrderSummary summary = ApplyOrder(data.db, like.db);
  const int status = WriteDbmOutput(out, data, io, BackupOf(parsed));
  // The file itself may be what standard output carries.
  std::FILE* summaryTo = IsStandardStream(out) ? io.err : io.out;
  if (status == kExitOk && !io.quiet) {
    std::fprintf(summaryTo, "%s\n", OrderSummaryText(summary).c_str());
  }
  return status;
}

}  // namespace

extern const Command kReorderCommand = {
    "reorder",
    "tivane-cli reorder INPUT --like REFERENCE -o OUT.DBM [--no-backup]",
    "Moves the programs of INPUT into the order of REFERENCE (any list the command line reads):\n"
    "matched by service id with stream and network id, then by service id on the same\n"
    "transponder (same polarisation, symbol rates within 10 %, frequencies at most 2 MHz or half\n"
    "the symbol rate apart; the nearest), then by name; the others follow in their order.\n"
    "Every program REFERENCE names counts, DVB-S2 and SatcoDX services without PIDs too.\n"
    "-o - writes the file to standard output, and the summary to standard error.",
    "tivane-cli reorder new-scan.DBM --like my-order.DBM -o sorted.DBM",
    RunReorder,
};

}  // namespace tivane::cli
