#include "cli/ReceiverUpload.h"

#include <algorithm>

#include "files/Backups.h"
#include "files/DatabaseImage.h"
#include "files/DbmSave.h"
#include "link/TransferImage.h"

namespace tivane::cli {
namespace {

constexpr int kCancelled = 130;

// Saves the receiver's list as a DBM file among the backups, the newest kept as for any file.
bool SaveReceiverBackup(ChannelDatabase list, const std::string& name, std::string& path,
                        std::string& why) {
  const std::string folder = DefaultBackupFolder();
  path = NewBackupPath(folder, name, SystemClock(), &why);
  if (path.empty()) return false;
  const DbmSaveResult saved = SaveDbmFile(path, list, nullptr);
  if (!saved.written) {
    why = saved.detail.empty() ? saved.message : saved.detail;
    return false;
  }
  PruneBackups(folder, name);
  return true;
}

}  // namespace

std::string ReceiverBackupName(const std::string& portLabel) {
  std::string name = portLabel;
  if (name.rfind("/dev/", 0) == 0) name.erase(0, 5);
  std::replace(name.begin(), name.end(), '/', '-');
  name.erase(0, name.find_first_not_of('-'));
  return "receiver-" + name + ".DBM";
}

ChannelDatabase AsSent(const ChannelDatabase& database) {
  const std::vector<uint8_t> image = link::BuildTransferImage(database);
  const ImageHeader header = ImageHeader::FromBytes(image.data());
  ChannelDatabase sent;
  // The image was made from these records, so it always decodes.
  [[maybe_unused]] const bool decoded =
      DecodeRecordBlocks(CountsOf(header), image.data() + kImageHeaderSize,
                         image.size() - kImageHeaderSize, ProgramFiling::ByPosition, sent);
  return sent;
}

UploadOutcome UploadToReceiver(const ChannelDatabase& database, const UploadPlan& plan,
                               const std::string& portLabel, const TransferStep& step,
                               std::FILE* messages) {
  UploadOutcome outcome;
  const auto failed = [&](int status, const char* what) {
    outcome.status = status == kCancelled ? kCancelled : 1;
    outcome.failure = what;
    return outcome;
  };
  if (plan.backupFirst) {
    ChannelDatabase old;
    if (const int status = step(link::TransferKind::Download, &old); status != 0) {
      std::fprintf(messages, "%s: the receiver's list could not be read; nothing was sent\n",
                   portLabel.c_str());
      return failed(status, "backup");
    }
    std::string why;
    if (!SaveReceiverBackup(old, ReceiverBackupName(portLabel), outcome.backup, why)) {
      std::fprintf(messages, "%s: the receiver's list could not be backed up (%s); nothing was sent\n",
                   portLabel.c_str(), why.c_str());
      return failed(1, "backup");
    }
    std::fprintf(messages, "%s: the receiver's list was backed up to %s\n", portLabel.c_str(),
                 outcome.backup.c_str());
  }
  ChannelDatabase sending = database;
  if (const int status = step(link::TransferKind::Upload, &sending); status != 0) {
    return failed(status, "upload");
  }
  if (plan.verify) {
    ChannelDatabase back;
    if (const int status = step(link::TransferKind::Download, &back); status != 0) {
      std::fprintf(messages, "%s: the list could not be read back for the check\n",
                   portLabel.c_str());
      return failed(status, "read-back");
    }
    const ReadBackResult check = CompareReadBack(AsSent(sending), back);
    outcome.checked = true;
    outcome.verified = check.same;
    std::fprintf(messages, "%s: %s\n", portLabel.c_str(), check.Report().c_str());
    if (!check.same) return failed(1, "read-back");
  }
  outcome.status = 0;
  return outcome;
}

}  // namespace tivane::cli
