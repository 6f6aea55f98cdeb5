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

// Turns a database into a DBM file at the end of a command, either on disk or on the console's
// output stream. Both ways give the same kind of save result, so WriteDbmOutput judges it once: a
// save that did not write is printed and ends with a failure status, while records left out only
// cause warnings and the status stays kExitOk.
void WarnLeftOut(const Console& io, const std::string& out, int count, const char* what) {
  if (count > 0) {
    PrintError(io, out + ": " + std::to_string(count) + " " + what +
                       " did not fit into the file and were left out");
  }
}

// The file written to standard output, as the result of a save.
DbmSaveResult WriteDbmToStream(LoadedData& data, std::FILE* stream) {
  DbmSaveResult r;
  // The result goes into the byte building too, so it exists before the bytes do; the write below
  // adds its outcome to that same object.
  const std::vector<uint8_t> bytes =
      DbmFileBytes(data.db, data.dbmTemplate ? &*data.dbmTemplate : nullptr, &r);
  r.written = WriteToStream(stream, bytes.data(), bytes.size(), &r.detail);
  r.message = r.written ? file_texts::kSaveSucceeded : file_texts::kSaveFailed;
  return r;
}

}  // namespace

void PrintSaveFailure(const Console& io, const std::string& out, const DbmSaveResult& r) {
  const bool detailAdds = !r.detail.empty() && r.detail != r.message;
  PrintError(io, out + ": " + r.message + (detailAdds ? " (" + r.detail + ")" : ""));
}

bool RefusedProgramsOnly(const LoadedData& data, const Console& io) {
  if (!data.programsOnlyInput) return false;
  PrintError(io, *data.programsOnlyInput + ": " + cli_texts::kProgramsOnlyIntoDbm);
  return true;
}

int WriteDbmOutput(const std::string& out, LoadedData& data, const Console& io, Backup backup) {
  const DbmSaveResult r =
      IsStandardStream(out)
          ? WriteDbmToStream(data, io.out)
          : SaveDbmFile(out, data.db, data.dbmTemplate ? &*data.dbmTemplate : nullptr, backup);
  if (!r.written) {
    PrintSaveFailure(io, out, r);
    return kExitFailed;
  }
  // What found no identity while appending, then what found no slot in the file.
  LeftOutRecords leftOut = data.leftOut;
  // Summed in a copy, so data keeps its own counts: 2 programs lost while loading and 3 while
  // saving give one warning about 5.
  leftOut += r.leftOut;
  WarnLeftOut(io, out, leftOut.satellites, "satellites");
  WarnLeftOut(io, out, leftOut.transponders, "transponders");
  WarnLeftOut(io, out, leftOut.programs, "programs");
  return kExitOk;
}

}  // namespace tivane::cli
