// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DbmOutput.h"

#include "cli/CliTexts.h"
#include "cli/Command.h"
#include "cli/OutputStream.h"
#include "common/InputBytes.h"
#include "files/DbmSave.h"
#include "files/FileTexts.h"

namespace tivane::cli {
namespace {

void WarnLeftOut(std::FILE* err, const std::string& out, int count, const char* what) {
  if (count > 0) {
    std::fprintf(err, "%s: %d %s did not fit into the file and were left out\n", out.c_str(),
                 count, what);
  }
}

// The file written to standard output, as the result of a save.
DbmSaveResult WriteDbmToStream(LoadedData& data, std::FILE* stream) {
  DbmSaveResult r;
  const std::vector<uint8_t> bytes =
      DbmFileBytes(data.db, data.dbmTemplate ? &*data.dbmTemplate : nullptr, &r);
  r.written = WriteToStream(stream, bytes.data(), bytes.size(), &r.detail);
  r.message = r.written ? file_texts::kSaveSucceeded : file_texts::kSaveFailed;
  return r;
}

}  // namespace

bool RefusedProgramsOnly(const LoadedData& data, std::FILE* err) {
  if (!data.programsOnlyInput) return false;
  std::fprintf(err, "%s: %s\n", data.programsOnlyInput->c_str(), cli_texts::kProgramsOnlyIntoDbm);
  return true;
}

int WriteDbmOutput(const std::string& out, LoadedData& data, const Console& io) {
  std::FILE* err = io.err;
  const DbmSaveResult r =
      IsStandardStream(out)
          ? WriteDbmToStream(data, io.out)
          : SaveDbmFile(out, data.db, data.dbmTemplate ? &*data.dbmTemplate : nullptr);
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
