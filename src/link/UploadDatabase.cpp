// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/UploadDatabase.h"

#include <algorithm>
#include <vector>

#include "common/Sha256.h"
#include "link/LinkTexts.h"
#include "link/TransferFailure.h"
#include "link/TransferImage.h"

namespace tivane::link {

// Normalises the database first and opens the dialogue only afterwards, so a failed or refused
// upload still leaves the caller with regrouped and renumbered records. Each message to the
// receiver must be answered before the next is written, and the first failure returns at once.
TransferResult UploadDatabase(TransferContext& context, ChannelDatabase& database) {
  Reporter& reporter = context.reporter;
  LinkPrimitives& link = context.link;
  const TransferResult kEarlyEnd{1, false, {}};
  const auto earlyFailure = [](const char* what) { return TransferResult{1, false, what}; };

  // These three steps change the records that the image is built from, so they must come before
  // BuildTransferImage, and the tree is rebuilt once they are done.
  database.RederiveProgramSatIDs();
  database.RegroupTransponders(context.transponderOrder);
  database.Renumber();
  if (context.rebuildTree) context.rebuildTree();
  reporter.SetProgressPos(0);
  if (database.Satellites().empty()) return kEarlyEnd;

  reporter.SetStatusText(text::kPrepareTransfering);
  const std::vector<uint8_t> image = BuildTransferImage(database);
  // Points into image, so the vector must stay alive and unresized until the last block is sent.
  const uint8_t* body = image.data() + kHeaderFrameSize;

  reporter.SetStatusText(text::kConnecting);
  reporter.RepaintNow();
  if (!context.port.IsOpen()) return kEarlyEnd;
  reporter.SetStatusText(text::kConnecting1);

  if (!link.WaitForPattern(kUploadGreeting, sizeof kUploadGreeting, kUploadGreetingFirstRead,
                           kUploadGreetingFurtherReads)) {
    reporter.Message(text::kHandshakeFailed2, Icon::None, Buttons::Ok);
    return earlyFailure(text::kFailedGreeting);
  }
  // With cnComm this drops queued output only; bytes already received stay there for the next
  // wait.
  context.port.Purge(PurgeMode::Output);
  context.port.Write(&kHandshakeByte, 1);
  if (!link.WaitByte(kHandshakeAnswer, kNoTimeout)) {
    reporter.Message(text::kHandshakeFailed1, Icon::None, Buttons::Ok);
    return earlyFailure(text::kFailedHandshake);
  }
  link.Pause(kHandshakePauseMs);
  reporter.SetStatusText(text::kTransferingVersion);
  context.port.Write(kSoftwareTypeFrame, sizeof kSoftwareTypeFrame);
  if (!link.WaitByte(kAck, kNoTimeout)) {
    reporter.Message(text::kSoftwareTypeNotMatched, Icon::None, Buttons::Ok);
    return earlyFailure(text::kFailedSoftwareType);
  }

  const size_t size = image.size() - kHeaderFrameSize;
  const size_t blocks = BlockCount(size);
  reporter.SetStatusText(text::kBeginTransfering);
  reporter.SetProgressRange(0, static_cast<int>(blocks), 1);

  if (!link.SendFrame(image.data(), kHeaderFrameSize, kAck, kNak, kFrameAttempts,
                      kUploadFrameTimeoutMs)) {
    reporter.Message(text::kSendHeaderFailed, Icon::None, Buttons::Ok);
    // The code is 0 from here on even on failure, so callers have to test completed, as
    // RunUploadPlan does.
    return {0, false, FrameFailure("the header", text::kFrameNotAcknowledged, kFrameAttempts)};
  }
  link.PauseAfterAnswer(kBlockPauseMs);
  for (size_t i = 0; i < blocks; ++i) {
    // Every block but the last is full: for a body of two and a half blocks, i = 2 leaves half a
    // block. The subtraction is unsigned, so i * kBlockSize must not pass size.
    const size_t length = std::min(kBlockSize, size - i * kBlockSize);
    if (!link.SendFrame(body + i * kBlockSize, length, kAck, kNak, kFrameAttempts,
                        kUploadFrameTimeoutMs)) {
      return {0, false, BlockFailure(i + 1, blocks, text::kFrameNotAcknowledged, kFrameAttempts)};
    }
    // The position of the block just sent; a full block is followed by the pause, the shorter
    // last one is not.
    reporter.SetProgressPos(static_cast<int>(i));
    if (length == kBlockSize) link.PauseAfterAnswer(kBlockPauseMs);
  }

  reporter.SetStatusText(text::kTransferOverUpload);
  reporter.RepaintNow();
  reporter.Message(text::kDoNotTurnOff, Icon::Warning, Buttons::Ok);
  // Size and hash cover the header frame as well as the blocks, and the counts are read from that
  // header, so all three describe the bytes sent.
  TransferResult sent{0, true, {}};
  sent.bytes = image.size();
  sent.sha256 = Sha256Hex(image.data(), image.size());
  sent.counts = CountsOf(ImageHeader::FromBytes(image.data()));
  return sent;
}

}  // namespace tivane::link
