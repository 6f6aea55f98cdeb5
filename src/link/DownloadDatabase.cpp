// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/DownloadDatabase.h"

#include <algorithm>
#include <array>
#include <vector>

#include "files/DatabaseImage.h"
#include "link/LinkTexts.h"
#include "link/TransferFailure.h"

namespace tivane::link {

namespace {
// The body of the largest database the editor holds (60 / 2000 / 4000 records).
constexpr size_t kLargestDatabaseBody = 60 * 52 + 2000 * 28 + 4000 * 104;
}  // namespace

TransferResult DownloadDatabase(TransferContext& context, ChannelDatabase& database) {
  Reporter& reporter = context.reporter;
  LinkPrimitives& link = context.link;
  const auto failed = [](std::string what) { return TransferResult{1, false, std::move(what)}; };

  reporter.SetStatusText(text::kConnecting);
  reporter.RepaintNow();
  reporter.SetProgressPos(0);
  if (!link.RequestConnection(kConnectionRequest, kConnectionAnswer, kConnectionConfirmation)) {
    reporter.SetStatusText(text::kConnectErr);
    return failed(std::string(text::kFailedConnection) + text::kNoAnswer);
  }

  reporter.SetStatusText(text::kTransferingVersion);
  std::array<uint8_t, kVersionAnswerSize> version{};
  if (!link.ReceiveRaw(version.data(), version.size(), kFrameAttempts, kVersionTimeoutMs)) {
    reporter.SetStatusText(text::kSwVersionErr);
    return failed(std::string(text::kFailedVersion) + text::kNoAnswer);
  }
  context.port.Write(&kAck, 1);

  reporter.SetStatusText(text::kTransferingNum);
  std::array<uint8_t, kHeaderFrameSize> headerBytes{};
  if (!link.ReceiveFrame(headerBytes.data(), headerBytes.size(), kAck, kNak, kFrameAttempts,
                         kDownloadFrameTimeoutMs)) {
    return failed(text::kFailedHeaderFrame);
  }
  const ImageHeader header = ImageHeader::FromBytes(headerBytes.data());
  const ImageCounts counts = CountsOf(header);
  const std::optional<uint64_t> recordsSize = RecordBlocksSize(counts);
  if (!recordsSize || *recordsSize > header.BodySize()) {
    reporter.Message(text::kInvalidDatabaseFile, Icon::None, Buttons::Ok);
    return failed(text::kFailedNoDatabase);
  }

  const size_t size = header.BodySize();
  const int blocks = static_cast<int>((size + kBlockSize - 1) / kBlockSize);
  // The body grows as blocks come in, so that a header claiming gigabytes costs nothing until
  // the bytes really arrive.
  std::vector<uint8_t> body;
  std::array<uint8_t, kBlockSize> block{};
  body.reserve(std::min<size_t>(size, kLargestDatabaseBody));

  reporter.SetStatusText(text::kBeginTransferingData);
  reporter.SetProgressRange(0, blocks, 1);
  reporter.SetProgressPos(0);
  for (int i = 0; i < blocks; ++i) {
    const size_t length = std::min(kBlockSize, size - body.size());
    if (!link.ReceiveFrame(block.data(), length, kAck, kNak, kFrameAttempts,
                           kDownloadFrameTimeoutMs)) {
      return failed(BlockFailure(static_cast<size_t>(i) + 1, static_cast<size_t>(blocks),
                                 text::kBlockNotIntact, kFrameAttempts));
    }
    body.insert(body.end(), block.begin(), block.begin() + static_cast<long>(length));
    reporter.SetProgressPos(i + 1);
  }
  if (ByteSum(body.data(), body.size()) != header.BodyChecksum()) {
    return failed(text::kFailedBodyChecksum);
  }

  // Identities no receiver gives would multiply or mix up records in the editor.
  if (ImpossibleIdentities(counts, body.data())) {
    reporter.Message(text::kInvalidDatabaseFile, Icon::None, Buttons::Ok);
    return failed(text::kFailedIdentities);
  }
  // Only now, with the whole body checked, does the receiver's data replace the editor's.
  if (!DecodeRecordBlocks(counts, body.data(), body.size(), ProgramFiling::ByPosition, database)) {
    return failed(text::kFailedRecords);
  }
  database.SetModified(true);
  reporter.SetStatusText(text::kTransferOverDownload);
  reporter.RepaintNow();
  database.Normalize(context.transponderOrder);
  return {0, true, {}};
}

}  // namespace tivane::link
