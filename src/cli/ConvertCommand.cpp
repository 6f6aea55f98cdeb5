// tivane-cli convert: loads every input into one database and saves it as a DBM file.
#include <cstdio>
#include <string>

#include "cli/CliTexts.h"
#include "cli/Command.h"
#include "cli/InputLoader.h"
#include "common/AtomicFile.h"
#include "files/DbmLayout.h"
#include "files/DbmSave.h"

namespace tivane::cli {
namespace {

constexpr const char* kUsage = "usage: tivane-cli convert INPUT... -o OUT.DBM [--template FILE]";

int UsageError(const std::string& what) {
  std::fprintf(stderr, "tivane-cli convert: %s\n%s\n", what.c_str(), kUsage);
  return kExitUsage;
}

// The DBM file named by --template, or nothing (with a line on stderr).
std::optional<DbmTemplate> ReadTemplate(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(path, bytes, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return std::nullopt;
  }
  std::string why;
  std::optional<DbmTemplate> t = DbmTemplate::FromBytes(std::move(bytes), &why);
  if (!t) std::fprintf(stderr, "%s: Invalid database file! (%s)\n", path.c_str(), why.c_str());
  return t;
}

void WarnLeftOut(const std::string& out, int count, int written, const char* what) {
  if (count > written) {
    std::fprintf(stderr, "%s: %d %s did not fit into the file and were left out\n", out.c_str(),
                 count - written, what);
  }
}

int RunConvert(const std::vector<std::string>& args) {
  std::vector<std::string> inputs;
  std::string out, templatePath;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o" || a == "--template") {
      if (i + 1 >= args.size()) return UsageError(a + " needs a file");
      (a == "-o" ? out : templatePath) = args[++i];
    } else if (!a.empty() && a[0] == '-') {
      return UsageError("unknown option " + a);
    } else {
      inputs.push_back(a);
    }
  }
  if (inputs.empty()) return UsageError("at least one INPUT is needed");
  if (out.empty()) return UsageError("-o OUT.DBM is needed");

  LoadedData data;
  if (!AppendInputs(inputs, data)) return kExitFailed;
  if (data.programsOnlyInput) {
    // A DBM file keeps a program only under its transponder; the save would drop every one.
    std::fprintf(stderr, "%s: %s\n", data.programsOnlyInput->c_str(), cli_texts::kProgramsOnlyIntoDbm);
    return kExitFailed;
  }
  if (!templatePath.empty()) {
    data.dbmTemplate = ReadTemplate(templatePath);
    if (!data.dbmTemplate) return kExitFailed;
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

}  // namespace

extern const Command kConvertCommand = {
    "convert",
    "tivane-cli convert INPUT... -o OUT.DBM [--template FILE]",
    "tivane-cli convert astra.DBM hotbird.bin -o combined.DBM",
    RunConvert,
};

}  // namespace tivane::cli
