// tivane-cli upload: copies a DBM or image file's database into the receiver with To DVB.
#include <cstdio>

#include "cli/Command.h"
#include "cli/TransferRunner.h"
#include "common/AtomicFile.h"
#include "files/DbmLoad.h"
#include "files/DbmTemplate.h"
#include "files/ImageFile.h"

namespace tivane::cli {

namespace {

// Loads FILE by its content: a DBM file or a database image. Prints why not and returns false.
bool LoadInput(const std::string& path, ChannelDatabase& db) {
  std::string bytes, why;
  if (!ReadWholeFile(path, bytes, &why)) {
    std::fprintf(stderr, "tivane-cli upload: cannot read %s: %s\n", path.c_str(), why.c_str());
    return false;
  }
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (IsDbmFile(data, bytes.size())) {
    std::optional<DbmTemplate> dbmTemplate;
    const DbmLoadResult loaded = LoadDbmBytes(std::vector<uint8_t>(data, data + bytes.size()),
                                              DbmLoadMode::Replace, db, dbmTemplate);
    if (!loaded.message.empty()) std::printf("%s\n", loaded.message.c_str());
    if (loaded.Loaded()) return true;
    std::fprintf(stderr, "tivane-cli upload: %s: %s\n", path.c_str(), loaded.detail.c_str());
    return false;
  }
  const ImageLoadResult loaded = LoadImageBytes(data, bytes.size(), db);
  if (!loaded.message.empty()) std::printf("%s\n", loaded.message.c_str());
  if (!loaded.loaded) {
    std::fprintf(stderr, "tivane-cli upload: %s is neither a DBM file nor a database image: %s\n",
                 path.c_str(), loaded.detail.c_str());
    return false;
  }
  if (!db.UnlinkedImage()) db.Normalize();
  return true;
}

int RunUpload(const std::vector<std::string>& given) {
  std::vector<std::string> args = given;
  const auto port = TakePortOption(args, "upload");
  if (!port) return kExitUsage;
  if (args.size() != 1 || args[0].rfind("--", 0) == 0) {
    std::fprintf(stderr, "tivane-cli upload: give one DBM or image file (see tivane-cli --help)\n");
    return kExitUsage;
  }
  ChannelDatabase db;
  if (!LoadInput(args[0], db)) return kExitFailed;
  if (db.Satellites().empty()) {
    // To DVB does nothing without satellites; say so instead of returning silently.
    std::fprintf(stderr, "tivane-cli upload: %s holds no satellite; nothing to send\n",
                 args[0].c_str());
    return kExitFailed;
  }
  return RunTransfer(link::TransferKind::Upload, *port, &db);
}

}  // namespace

extern const Command kUploadCommand = {
    "upload",
    "tivane-cli upload FILE (--port DEVICE | --com N)",
    "tivane-cli upload channels.DBM --com 1",
    RunUpload,
};

}  // namespace tivane::cli
