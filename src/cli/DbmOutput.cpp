#include "cli/DbmOutput.h"

#include <cstdio>

#include "cli/CliTexts.h"
#include "cli/Command.h"
#include "files/DbmSave.h"

namespace tivane::cli {
namespace {

void WarnLeftOut(const std::string& out, int count, int written, const char* what) {
  if (count > written) {
    std::fprintf(stderr, "%s: %d %s did not fit into the file and were left out\n", out.c_str(),
                 count - written, what);
  }
}

}  // namespace

int WriteDbmOutput(const std::string& out, LoadedData& data) {
  if (data.programsOnlyInput) {
    // A DBM file keeps a program only under its transponder; the save would drop every one.
    std::fprintf(stderr, "%s: %s\n", data.programsOnlyInput->c_str(),
                 cli_texts::kProgramsOnlyIntoDbm);
    return kExitFailed;
  }
  ChannelDatabase& db = data.db;
  const DbmSaveResult r = SaveDbmFile(out, db, data.dbmTemplate ? &*data.dbmTemplate : nullptr);
  if (!r.written) {
    std::fprintf(stderr, "%s: %s (%s)\n", out.c_str(), r.message.c_str(), r.detail.c_str());
    return kExitFailed;
  }
  WarnLeftOut(out, db.SatelliteCount(), r.satellitesWritten, "satellites");
  WarnLeftOut(out, db.TransponderCount(), r.transpondersWritten, "transponders");
  WarnLeftOut(out, db.TvCount() + db.RadioCount(), r.programsWritten, "programs");
  return kExitOk;
}

}  // namespace tivane::cli
