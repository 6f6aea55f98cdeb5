#include "sdx/SdxFile.h"

#include <algorithm>
#include <climits>

#include "common/AtomicFile.h"
#include "common/TextFormat.h"
#include "sdx/SdxMerge.h"
#include "sdx/SdxRecord.h"
#include "sdx/SdxTexts.h"

namespace tivane {
namespace {

int ProgressValue(size_t bytes) { return static_cast<int>(std::min<size_t>(bytes, INT_MAX)); }

}  // namespace

bool HoldsSdxRecords(std::string_view data) {
  return data.substr(0, data.find('\0')).find(kSdxMarker) != std::string_view::npos;
}

SdxFileResult ImportSdxData(ChannelDatabase& db, std::string_view data, const std::string& path,
                            Reporter& reporter) {
  SdxFileResult result;
  result.opened = true;
  reporter.SetStatusText(sdx_texts::kParsingStatus);
  reporter.SetProgressRange(0, ProgressValue(data.size()), 1);
  reporter.SetProgressPos(0);

  SdxMerger merger(db);
  size_t pos = 0;
  // The first NUL at or after pos (or the end): the search for the next marker stops there.
  size_t textEnd = std::min(data.find('\0'), data.size());
  while (pos < data.size()) {
    if (textEnd < pos) textEnd = std::min(data.find('\0', pos), data.size());
    const size_t marker = data.substr(0, textEnd).find(kSdxMarker, pos);
    if (marker == std::string_view::npos) break;
    const std::string_view rest = data.substr(marker);
    const size_t length = SdxRecordLength(rest.substr(kSdxMarker.size(), 3));
    if (length == 0) {
      result.formatError = true;
      reporter.Message(FormatText(sdx_texts::kParseError, path.c_str()), Icon::Error, Buttons::Ok);
      break;
    }
    if (rest.size() < length) break;
    const SdxParseResult parsed = ParseSdxRecord(rest);
    pos = marker + length;
    reporter.SetProgressPos(ProgressValue(pos));
    ++result.recordsRead;
    if (parsed.status == SdxParseStatus::Skipped) {
      ++result.skipped;
      continue;
    }
    if (merger.Merge(parsed.entry, reporter) != SdxMergeResult::Merged) {
      result.limitReached = true;
      break;
    }
    ++result.imported;
    reporter.RepaintNow();
  }

  reporter.SetProgressPos(ProgressValue(data.size()));
  reporter.SetStatusText(sdx_texts::kOpenedStatus);
  const bool noEntry = result.imported == 0 && !result.limitReached;
  if (noEntry && result.skipped > 0) {
    reporter.Message(FormatText(sdx_texts::kNothingImported, path.c_str(), result.skipped),
                     Icon::Warning, Buttons::Ok);
  }
  return result;
}

SdxFileResult ReadSdxFile(ChannelDatabase& db, const std::string& path, Reporter& reporter) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    reporter.Message(FormatText(sdx_texts::kFileNotFound, path.c_str()), Icon::Error, Buttons::Ok);
    return {};
  }
  return ImportSdxData(db, bytes, path, reporter);
}

}  // namespace tivane
