// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/UpgradeSoftware.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/InputBytes.h"
#include "common/Sha256.h"
#include "link/LinkTexts.h"
#include "link/TransferFailure.h"

namespace tivane::link {

TransferResult UpgradeSoftware(TransferContext& context) {
  Reporter& reporter = context.reporter;
  FileDialogSpec dialog;
  dialog.caption = text::kSelectBinFile;
  dialog.filters = {{text::kBinFilter, {text::kBinFilter}}};
  const auto chosen = reporter.ChooseOpenFiles(dialog);
  if (!chosen || chosen->empty()) return {-1, false, {}};

  // A device chosen as the file is read no further than the largest software file.
  const InputBytes file = ReadInputOnce(chosen->front(), kLargestSoftwareFile);
  if (!file.Read()) {
    reporter.Message(text::kErrorOpenFile, Icon::Error, Buttons::Ok);
    return {1, false, text::kErrorOpenFile};
  }
  const uint8_t* bytes = file.bytes.data();
  const size_t length = file.bytes.size();

  reporter.SetStatusText(text::kConnecting);
  reporter.RepaintNow();
  context.port.Purge(PurgeMode::All);
  if (!context.link.WaitForPattern(kLoaderGreeting, sizeof kLoaderGreeting,
                                   kLoaderGreetingFirstRead, kLoaderGreetingFurtherReads)) {
    return {0, false, text::kFailedLoaderGreeting};
  }
  context.port.Write(&kLoaderAnswer, 1);

  reporter.SetStatusText(text::kTransfering);
  reporter.SetProgressRange(0, static_cast<int>(length), 1);

  // The header frame always carries 32 bytes; a shorter file is padded with zeros.
  std::array<uint8_t, kHeaderFrameSize> header{};
  const size_t headerBytes = std::min(length, kHeaderFrameSize);
  std::copy(bytes, bytes + headerBytes, header.begin());
  // Only what came in is dropped here: clearing the output too could discard the loader answer
  // written a moment ago, before it has left, and the loader would never start.
  context.port.Purge(PurgeMode::Input);
  if (!context.link.SendFrame(header.data(), header.size(), kAck, kNak, 1, kNoTimeout)) {
    return {1, false, FrameFailure("the header", text::kFrameNotAcknowledged, 1)};
  }
  size_t position = headerBytes;
  reporter.SetProgressPos(static_cast<int>(position));

  const size_t blocks = (length - headerBytes + kBlockSize - 1) / kBlockSize;
  while (position < length) {
    const size_t chunk = std::min(kBlockSize, length - position);
    if (!context.link.SendFrame(bytes + position, chunk, kAck, kNak, kFrameAttempts,
                                kUploadFrameTimeoutMs)) {
      const size_t block = (position - headerBytes) / kBlockSize + 1;
      return {1, false,
              BlockFailure(block, blocks, text::kFrameNotAcknowledged, kFrameAttempts)};
    }
    position += chunk;
    reporter.SetProgressPos(static_cast<int>(position));
  }

  reporter.SetStatusText(text::kTransferFinished);
  reporter.RepaintNow();
  reporter.Message(text::kDoNotTurnOffUntilStarted, Icon::Warning, Buttons::Ok);
  TransferResult sent{0, true, {}};
  sent.bytes = length;
  sent.sha256 = Sha256Hex(bytes, length);
  return sent;
}

}  // namespace tivane::link
