// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli reorder: puts the programs of one list into the order of another and saves it.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/BackupOption.h"
#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/DbmOutput.h"
#include "cli/InputLoader.h"
#include "common/InputBytes.h"
#include "formats/FileFormats.h"
#include "db/ApplyOrder.h"
#include "formats/CsvChannelList.h"
#include "formats/ImportOptions.h"

namespace tivane::cli {

// Loads one INPUT, puts its programs into another order in memory and writes the result as a DBM.
// RunReorder refuses bad arguments before it opens a file, as far as they can be judged without
// the reference. It then branches on the format the reference is recognised as: a CSV sheet is
// applied row by row, while any other list only lends its order. Both branches change the same
// loaded data and leave a summary text, which waits until the file is written. The command is
// declared ahead of its definition because RunReorder names it in usage errors and the definition
// needs RunReorder.
extern const Command kReorderCommand;

namespace {

// "names,flags,favourites" (any of them) as what a sheet's rows are taken for.
std::optional<SheetTake> ParseTake(const std::string& list) {
  SheetTake take;
  size_t start = 0;
  // The `<=` gives the end of the list one more pass, so an empty list or a trailing comma yields
  // an empty item and is refused. For "names,flags" (11 characters) the comma is at 5 and start
  // becomes 6; the next search finds none, is clamped to 11, and start 12 ends the loop.
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string item = list.substr(start, comma - start);
    if (item == "names") {
      take.names = true;
    } else if (item == "flags") {
      take.flags = true;
    } else if (item == "favourites") {
      take.favourites = true;
    } else {
      return std::nullopt;
    }
    start = comma + 1;
  }
  return take;
}

int RunReorder(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status =
          ParseCommandArgs(kReorderCommand, args,
                           {{"--like", true}, {"-o", true}, {"--take", true}, kNoBackupOption},
                           parsed, io)) {
    return *status;
  }
  // An option left out and one given an empty value both become "", so one test below covers both.
  const std::string reference = parsed.Value("--like").value_or("");
  const std::string out = parsed.Value("-o").value_or("");
  if (parsed.operands.size() != 1) return UsageError(kReorderCommand, "give one INPUT", io);
  if (reference.empty()) return UsageError(kReorderCommand, "--like REFERENCE is needed", io);
  if (out.empty()) return UsageError(kReorderCommand, "-o OUT.DBM is needed", io);
  // It starts out holding a default SheetTake, so only a list that ParseTake refused leaves it
  // empty; without --take the check below passes.
  std::optional<SheetTake> take = SheetTake{};
  if (const auto list = parsed.Value("--take")) take = ParseTake(*list);
  if (!take) {
    return UsageError(kReorderCommand, "--take takes names, flags and favourites, comma-separated",
                      io);
  }

  LoadedData data;
  if (!AppendInputs({parsed.operands[0]}, data, io)) return kExitFailed;
  if (RefusedProgramsOnly(data, io)) return kExitFailed;
  // The reference is read once; a CSV sheet gives its rows, any other list its order.
  RecognisedInput like = ReadAndRecognise(reference);
  std::string report;
  if (like.format == &CsvFormat()) {
    // The view points into `like.bytes` without copying them, so `like` has to stay untouched
    // until the call returns. Only the other branch moves it away.
    const SheetApplied applied = ApplyChannelSheet(
        data.db, std::string_view(reinterpret_cast<const char*>(like.bytes.data()), like.bytes.size()),
        *take);
    if (!applied.error.empty()) {
      PrintError(io, reference + ": " + applied.error);
      return kExitFailed;
    }
    report = SheetEditSummaryText(applied.summary);
  } else {
    // Whether --take fits is known only once the reference has been recognised, so this usage
    // error comes after both files were read, but before anything is written.
    if (parsed.Value("--take")) {
      return UsageError(kReorderCommand, "--take needs a CSV sheet as REFERENCE", io);
    }
    LoadedData order;
    if (!ReportInput(AppendInput(std::move(like), reference, order, io, EveryProgram()), reference,
                     io)) {
      return kExitFailed;
    }
    report = OrderSummaryText(ApplyOrder(data.db, order.db));
  }
  const int status = WriteDbmOutput(out, data, io, BackupOf(parsed));
  // The file itself may be what standard output carries.
  std::FILE* summaryTo = IsStandardStream(out) ? io.err : io.out;
  // The summary describes changes that count only once they are saved, so a failed write prints
  // none and its status is returned.
  if (status == kExitOk && !io.quiet) std::fprintf(summaryTo, "%s\n", report.c_str());
  return status;
}

}  // namespace

extern const Command kReorderCommand = {
    "reorder",
    "tivane-cli reorder INPUT --like REFERENCE -o OUT.DBM [--take names,flags,favourites]\n"
    "    [--no-backup]",
    "Moves the programs of INPUT into the order of REFERENCE (any list the command line reads):\n"
    "matched by service id with stream and network id, then by service id on the same\n"
    "transponder (same polarisation, symbol rates within 10 %, frequencies at most 2 MHz or half\n"
    "the symbol rate apart; the nearest), then by name; the others follow in their order.\n"
    "Every program REFERENCE names counts, DVB-S2 and SatcoDX services without PIDs too.\n"
    "A CSV sheet (export --format csv, edited in a spreadsheet) matches its rows by identity\n"
    "only (position, transponder, service id) and --take also takes its names, its lock, skip\n"
    "and scrambled flags, or its favourite groups; rows that match nothing or twice, or carry a\n"
    "value the receiver cannot hold, are named by line and skipped.\n"
    "-o - writes the file to standard output, and the summary to standard error.",
    "tivane-cli reorder new-scan.DBM --like my-order.DBM -o sorted.DBM",
    RunReorder,
};

}  // namespace tivane::cli
