// tivane-cli download: reads the receiver's database with From DVB and saves it as a DBM file.
#include <cstdio>
#include <optional>

#include "cli/Command.h"
#include "cli/TransferRunner.h"
#include "common/AtomicFile.h"
#include "files/DbmSave.h"
#include "files/DbmTemplate.h"

namespace tivane::cli {

namespace {

// Takes "NAME VALUE" out of `args`; false when NAME is last with no value.
bool TakeValue(std::vector<std::string>& args, const char* name,
               std::optional<std::string>& value) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != name) continue;
    if (i + 1 >= args.size()) return false;
    value = args[i + 1];
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return true;
  }
  return true;
}

int RunDownload(const std::vector<std::string>& given) {
  std::vector<std::string> args = given;
  const auto port = TakePortOption(args, "download");
  if (!port) return kExitUsage;
  std::optional<std::string> out, templatePath;
  if (!TakeValue(args, "-o", out) || !TakeValue(args, "--template", templatePath) || !out ||
      !args.empty()) {
    std::fprintf(stderr,
                 "tivane-cli download: give the output as -o OUT.DBM (and at most --template "
                 "FILE; see tivane-cli --help)\n");
    return kExitUsage;
  }

  // The template is checked before the transfer, so that a bad one costs no download.
  std::optional<DbmTemplate> dbmTemplate;
  if (templatePath) {
    std::string bytes, why;
    if (!ReadWholeFile(*templatePath, bytes, &why)) {
      std::fprintf(stderr, "tivane-cli download: cannot read %s: %s\n", templatePath->c_str(),
                   why.c_str());
      return kExitFailed;
    }
    dbmTemplate = DbmTemplate::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), &why);
    if (!dbmTemplate) {
      std::fprintf(stderr, "tivane-cli download: %s is not a DBM file: %s\n", templatePath->c_str(),
                   why.c_str());
      return kExitFailed;
    }
  }

  ChannelDatabase db;
  const int status = RunTransfer(link::TransferKind::Download, *port, &db);
  if (status != kExitOk) return status;
  const DbmSaveResult saved = SaveDbmFile(*out, db, dbmTemplate ? &*dbmTemplate : nullptr);
  std::printf("%s\n", saved.message.c_str());
  if (!saved.written) {
    std::fprintf(stderr, "tivane-cli download: %s: %s\n", out->c_str(), saved.detail.c_str());
    return kExitFailed;
  }
  std::fprintf(stderr, "%d satellites, %d transponders, %d programs saved to %s\n",
               saved.satellitesWritten, saved.transpondersWritten, saved.programsWritten,
               out->c_str());
  return kExitOk;
}

}  // namespace

extern const Command kDownloadCommand = {
    "download",
    "tivane-cli download (--port DEVICE | --com N) -o OUT.DBM [--template FILE]",
    "tivane-cli download --com 1 -o receiver.DBM",
    RunDownload,
};

}  // namespace tivane::cli
