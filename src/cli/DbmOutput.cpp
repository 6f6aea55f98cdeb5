#include "cli/DbmOutput.h"

#include "cli/CliTexts.h"
#include "cli/Command.h"
#include "files/DbmSave.h"

namespace tivane::cli {
namespace {

void WarnLeftOut(std::FILE* err, const std::string& out, int count, int written, const char* what) {
  if (count > written) {
    std::fprintf(err, "%s: %d %s did not fit into the file and were left out\n", out.c_str(),
                 count - written, what);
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
  WarnLeftOut(err, out, db.SatelliteCount(), r.satellitesWritten, "satellites");
  WarnLeftOut(err, out, db.TransponderCount(), r.transpondersWritten, "transponders");
  WarnLeftOut(err, out, db.TvCount() + db.RadioCount(), r.programsWritten, "programs");
  return kExitOk;
}

}  // namespace tivane::cli
