// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DbmOutput.h"

#include "cli/CliTexts.h"
#include "cli/Command.h"
#include "files/DbmSave.h"

namespace tivane::cli {
namespace {

void WarnLeftOut(std::FILE* err, const std::string& out, int count, const char* what) {
  if (count > 0) {
    std::fprintf(err, "%s: %d %s did not fit into the file and were left out\n", out.c_str(),
                 count, what);
  }
}

}  // namespace

bool RefusedProgramsOnly(const LoadedData& data, std::FILE* err) {
  if (!data.programsOnlyInput) return false;
  std::fprintf(err, "%s: %s\n", data.programsOnlyInput->c_str(), cli_texts::kProgramsOnlyIntoDbm);
  return true;
}

int WriteDbmOutput(const std::string& out, LoadedData& data, std::FILE* err) {
  ChannelDatabase& db = data.db;
  const DbmSaveResult r = SaveDbmFile(out, db, data.dbmTemplate ? &*data.dbmTemplate : nullptr);
  if (!r.written) {
    std::fprintf(err, "%s: %s (%s)\n", out.c_str(), r.message.c_str(), r.detail.c_str());
    return kExitFailed;
  }
  // What found no identity while appending, then what found no slot in the file.
  LeftOutRecords leftOut = data.leftOut;
  leftOut += r.leftOut;
  WarnLeftOut(err, out, leftOut.satellites, "satellites");
  WarnLeftOut(err, out, leftOut.transponders, "transponders");
  WarnLeftOut(err, out, leftOut.programs, "programs");
  return kExitOk;
}

}  // namespace tivane::cli
