#include "link/DownloadDatabase.h"

#include <array>
#include <new>
#include <vector>

#include "link/LinkTexts.h"
#include "files/DatabaseImage.h"

namespace tivane::link {

TransferResult DownloadDatabase(TransferContext& context, ChannelDatabase& database) {
  Reporter& reporter = context.reporter;
  LinkPrimitives& link = context.link;
  constexpr TransferResult kFailed{1, false};

  reporter.SetStatusText(text::kConnecting);
  reporter.RepaintNow();
  reporter.SetProgressPos(0);
  if (!link.RequestConnection(kConnectionRequest, kConnectionAnswer, kConnectionConfirmation)) {
    reporter.SetStatusText(text::kConnectErr);
    return kFailed;
  }

  reporter.SetStatusText(text::kTransferingVersion);
  std::array<uint8_t, kVersionAnswerSize> version{};
  if (!link.ReceiveRaw(version.data(), version.size(), kFrameAttempts, kVersionTimeoutMs)) {
    reporter.SetStatusText(text::kSwVersionErr);
    return kFailed;
  }
  context.port.Write(&kAck, 1);

  reporter.SetStatusText(text::kTransferingNum);
  std::array<uint8_t, kHeaderFrameSize> headerBytes{};
  if (!link.ReceiveFrame(headerBytes.data(), headerBytes.size(), kAck, kNak, kFrameAttempts,
                         kDownloadFrameTimeoutMs)) {
    return kFailed;
  }
  const ImageHeader header = ImageHeader::FromBytes(headerBytes.data());
  const ImageCounts counts = CountsOf(header);
  const std::optional<uint64_t> recordsSize = RecordBlocksSize(counts);
  if (!recordsSize || *recordsSize > header.BodySize()) {
    reporter.Message(text::kInvalidDatabaseFile, Icon::None, Buttons::Ok);
    return kFailed;
  }

  const size_t size = header.BodySize();
  const size_t fullBlocks = size / kBlockSize;
  const size_t remainder = size % kBlockSize;
  const int blocks = static_cast<int>(fullBlocks + (remainder ? 1 : 0));
  std::vector<uint8_t> body;
  try {
    body.resize(size);
  } catch (const std::bad_alloc&) {
    return kFailed;
  }

  reporter.SetStatusText(text::kBeginTransferingData);
  reporter.SetProgressRange(0, blocks, 1);
  reporter.SetProgressPos(0);
  for (size_t i = 0; i < fullBlocks; ++i) {
    if (!link.ReceiveFrame(&body[i * kBlockSize], kBlockSize, kAck, kNak, kFrameAttempts,
                           kDownloadFrameTimeoutMs)) {
      return kFailed;
    }
    reporter.SetProgressPos(static_cast<int>(i + 1));
  }
  if (remainder) {
    if (!link.ReceiveFrame(&body[fullBlocks * kBlockSize], remainder, kAck, kNak, kFrameAttempts,
                           kDownloadFrameTimeoutMs)) {
      return kFailed;
    }
    reporter.SetProgressPos(blocks);
  }
  if (ByteSum(body.data(), body.size()) != header.BodyChecksum()) return kFailed;

  // Only now, with the whole body checked, does the receiver's data replace the editor's.
  if (!DecodeRecordBlocks(counts, body.data(), body.size(), ProgramFiling::ByPosition, database)) {
    return kFailed;
  }
  database.SetModified(true);
  reporter.SetStatusText(text::kTransferOverDownload);
  reporter.RepaintNow();
  database.Normalize();
  return {0, true};
}

}  // namespace tivane::link
