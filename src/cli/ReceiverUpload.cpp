// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReceiverUpload.h"

#include "cli/TransferRunner.h"
#include "files/ReceiverBackup.h"
#include "link/TransferImage.h"

namespace tivane::cli {

// Runs the backup, the upload and the read-back check in that order, each transfer through step,
// and stops at the first that fails. The backup must be saved before anything is sent, since the
// upload replaces the list it preserves. The outcome is filled in along the way, so after a failed
// upload it still tells where the backup went.
UploadOutcome UploadToReceiver(const ChannelDatabase& database, const UploadPlan& plan,
                               const std::string& portLabel, const TransferStep& step,
                               std::FILE* messages) {
  UploadOutcome outcome;
  const auto failed = [&](int status, const char* what) {
    // Keeps an interruption apart from other failures: 130 stays 130, while a step returning 2
    // would give 1.
    outcome.status = status == kExitInterrupted ? kExitInterrupted : 1;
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
    if (!SaveReceiverBackup(old, portLabel, outcome.backup, why)) {
      std::fprintf(messages, "%s: the receiver's list could not be backed up (%s); nothing was sent\n",
                   portLabel.c_str(), why.c_str());
      return failed(1, "backup");
    }
    std::fprintf(messages, "%s: the receiver's list was backed up to %s\n", portLabel.c_str(),
                 outcome.backup.c_str());
  }
  // The step gets a pointer it may write through, so it works on a copy and the caller's database
  // stays unchanged.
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
    // Compares with the copy handed to the upload, in its as-sent form, and not with the caller's
    // database.
    const ReadBackResult check = CompareReadBack(link::AsSentToReceiver(sending), back);
    outcome.checked = true;
    outcome.verified = check.same;
    std::fprintf(messages, "%s: %s\n", portLabel.c_str(), check.Report().c_str());
    // A mismatch leaves checked true and verified false; a list that could not be read back leaves
    // both false.
    if (!check.same) return failed(1, "read-back");
  }
  outcome.status = 0;
  return outcome;
}

}  // namespace tivane::cli
