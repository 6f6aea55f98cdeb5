// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/DownloadDatabase.h"

#include <algorithm>
#include <array>
#include <vector>

#include "files/DatabaseImage.h"
#include "common/Sha256.h"
#include "link/LinkTexts.h"
#include "link/TransferFailure.h"

namespace tivane::link {

namespace {
// The body of the largest database the editor holds (60 / 2000 / 4000 records).
constexpr size_t kLargestDatabaseBody = 60 * 52 + 2000 * 28 + 4000 * 104;
}  // namespace

// The steps run in a fixed order: connection, version, header, then blocks, and the first one to
// fail ends the transfer with its own text. Bytes gather in a local buffer and move to `image`
// only once the body's sum matches, so clearing `image` at the start is enough to leave it empty
// after any failure.
TransferResult ReceiveDatabaseImage(TransferContext& context, std::vector<uint8_t>& image) {
  Reporter& reporter = context.reporter;
  LinkPrimitives& link = context.link;
  const auto failed = [](std::string what) { return TransferResult{1, false, std::move(what)}; };
  image.clear();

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
  // ReceiveRaw answers nothing, so the version is acknowledged here; the header and the blocks get
  // their ACK inside ReceiveFrame. The version bytes themselves are not examined.
  context.port.Write(&kAck, 1);

  reporter.SetStatusText(text::kTransferingNum);
  std::array<uint8_t, kHeaderFrameSize> headerBytes{};
  if (!link.ReceiveFrame(headerBytes.data(), headerBytes.size(), kAck, kNak, kFrameAttempts,
                         kDownloadFrameTimeoutMs)) {
    return failed(FrameFailure("the header", text::kFrameNotIntact, kFrameAttempts));
  }
  const ImageHeader header = ImageHeader::FromBytes(headerBytes.data());
  const std::optional<uint64_t> recordsSize = RecordBlocksSize(CountsOf(header));
  // An empty size and records that need more room than the announced body both end the download
  // here. A body longer than its records is accepted, and the extra bytes are received and kept.
  if (!recordsSize || *recordsSize > header.BodySize()) {
    reporter.Message(text::kInvalidDatabaseFile, Icon::None, Buttons::Ok);
    return failed(text::kFailedNoDatabase);
  }

  const size_t size = header.BodySize();
  const size_t blocks = BlockCount(size);
  // The body grows as blocks come in, so that a header claiming gigabytes costs nothing until
  // the bytes really arrive.
  std::vector<uint8_t> received(headerBytes.begin(), headerBytes.end());
  // The reserve is capped at 32 + 475120 bytes. A longer body is still received; the vector then
  // simply reallocates as it grows.
  received.reserve(kHeaderFrameSize + std::min<size_t>(size, kLargestDatabaseBody));
  std::array<uint8_t, kBlockSize> block{};

  reporter.SetStatusText(text::kBeginTransferingData);
  reporter.SetProgressRange(0, static_cast<int>(blocks), 1);
  reporter.SetProgressPos(0);
  for (size_t i = 0; i < blocks; ++i) {
    // The last block may be short: a body of 600 bytes takes 3 blocks of 256, 256 and 88 bytes.
    const size_t length = std::min(kBlockSize, size - i * kBlockSize);
    if (!link.ReceiveFrame(block.data(), length, kAck, kNak, kFrameAttempts,
                           kDownloadFrameTimeoutMs)) {
      return failed(BlockFailure(i + 1, blocks, text::kFrameNotIntact, kFrameAttempts));
    }
    received.insert(received.end(), block.begin(), block.begin() + static_cast<long>(length));
    reporter.SetProgressPos(static_cast<int>(i + 1));
  }
  // A frame's checksum vouches for one block only. This sum runs over the whole body without the
  // header, so it can also catch blocks that were each intact but do not form the announced body,
  // such as one taken twice.
  if (ByteSum(received.data() + kHeaderFrameSize, size) != header.BodyChecksum()) {
    return failed(text::kFailedBodyChecksum);
  }
  image = std::move(received);
  TransferResult result{0, true, {}};
  result.bytes = image.size();
  result.sha256 = Sha256Hex(image.data(), image.size());
  result.counts = CountsOf(header);
  return result;
}

TransferResult DownloadDatabase(TransferContext& context, ChannelDatabase& database) {
  Reporter& reporter = context.reporter;
  std::vector<uint8_t> image;
  TransferResult received = ReceiveDatabaseImage(context, image);
  if (!received.completed) return received;
  // A completed receive holds at least the 32 header bytes, so reading the header and the
  // subtraction below stay within the image.
  const ImageCounts counts = CountsOf(ImageHeader::FromBytes(image.data()));
  const uint8_t* body = image.data() + kHeaderFrameSize;
  const size_t size = image.size() - kHeaderFrameSize;

  // Identities no receiver gives would multiply or mix up records in the editor.
  if (ImpossibleIdentities(counts, body)) {
    reporter.Message(text::kInvalidDatabaseFile, Icon::None, Buttons::Ok);
    return {1, false, text::kFailedIdentities};
  }
  // Only now, with the whole body checked, does the receiver's data replace the editor's.
  if (!DecodeRecordBlocks(counts, body, size, ProgramFiling::ByPosition, database)) {
    return {1, false, text::kFailedRecords};
  }
  database.SetModified(true);
  reporter.SetStatusText(text::kTransferOverDownload);
  reporter.RepaintNow();
  // The hash, size and counts in the result were taken before this step, so they describe what the
  // receiver sent, not the normalized list.
  database.Normalize(context.transponderOrder);
  return received;
}

}  // namespace tivane::link
