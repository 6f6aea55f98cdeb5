// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/UploadPlan.h"

#include <vector>

#include "common/TextFormat.h"
#include "files/ReceiverBackup.h"
#include "link/DownloadDatabase.h"
#include "link/ImageReadBack.h"
#include "link/LinkTexts.h"
#include "link/TransferImage.h"
#include "link/UploadDatabase.h"

namespace tivane::link {
namespace {

// The step's result with its failure put into the plan's words; a cancel stays "cancelled".
TransferResult StepFailed(TransferResult step, const char* words) {
  // The step is a copy, so the caller's result keeps its own failure text; code and the other
  // fields pass through unchanged.
  if (!step.cancelled) step.failure = FormatText(words, step.failure.c_str());
  return step;
}

}  // namespace

// Each step is a separate call of run. The procedures capture local variables by reference and
// their results are used straight away, so run must finish a procedure before it returns.
UploadPlanResult RunUploadPlan(const UploadPlan& plan, const PortRunner& run,
                               ChannelDatabase& database, const std::string& portLabel,
                               Reporter& reporter) {
  UploadPlanResult outcome;
  const auto receive = [&run](std::vector<uint8_t>& image) {
    return run(TransferKind::Download,
               [&image](TransferContext& context) { return ReceiveDatabaseImage(context, image); });
  };

  // The upload has not begun here, so a backup that cannot be read or saved ends the plan before
  // the new list is sent.
  if (plan.backupFirst) {
    std::vector<uint8_t> old;
    const TransferResult read = receive(old);
    if (!read.completed) {
      if (!read.cancelled) reporter.Message(text::kReceiverListUnreadable, Icon::Error, Buttons::Ok);
      outcome.result = StepFailed(read, text::kFailedBackupRead);
      return outcome;
    }
    std::string why;
    if (!SaveReceiverBackup(old, portLabel, outcome.backupPath, why)) {
      const std::string message = FormatText(text::kReceiverBackupFailed, why.c_str());
      reporter.Message(message, Icon::Error, Buttons::Ok);
      outcome.result = {1, false, message};
      return outcome;
    }
    reporter.Note(FormatText(text::kReceiverBackedUp, outcome.backupPath.c_str()));
  }

  outcome.result = run(TransferKind::Upload, [&database](TransferContext& context) {
    return UploadDatabase(context, database);
  });
  // Without a check, verified stays empty, which is different from false, and the result is the
  // upload's own.
  if (!outcome.result.completed || !plan.verify) return outcome;

  std::vector<uint8_t> back;
  const TransferResult read = receive(back);
  if (!read.completed) {
    if (!read.cancelled) reporter.Message(text::kReadBackFailed, Icon::Warning, Buttons::Ok);
    // Replaces the result of an upload that did complete: the plan counts as failed although the
    // blocks were acknowledged.
    outcome.result = StepFailed(read, text::kFailedReadBack);
    return outcome;
  }
  // The expected image is built again from the database that the upload normalised, so the
  // database must not change between the two steps.
  const ReadBackResult check = CompareImages(BuildTransferImage(database), back);
  outcome.verified = check.same;
  reporter.Message(check.Report(), check.same ? Icon::Info : Icon::Warning, Buttons::Ok);
  // On a match the upload's result stays, with its size, hash and counts.
  if (!check.same) outcome.result = {1, false, text::kFailedCheck};
  return outcome;
}

}  // namespace tivane::link
