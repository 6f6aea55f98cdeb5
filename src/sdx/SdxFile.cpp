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
                            Reporter& reporter, const ImportOptions& options) {
  SdxFileResult result;
  result.opened = true;
  ImportSummary& summary = result.summary;
  reporter.SetStatusText(sdx_texts::kParsingStatus);
  reporter.SetProgressRange(0, ProgressValue(data.size()), 1);
  reporter.SetProgressPos(0);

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
    if (rest.size() < SdxRecordTextLength(length)) break;
    SdxParseResult parsed = ParseSdxRecord(rest, options.encoding);
    // The next marker is searched from the end of the record's text, so that records without
    // line breaks between them are found as well.
    pos = marker + SdxRecordTextLength(length);
    reporter.SetProgressPos(ProgressValue(pos));
    ++result.recordsRead;
    if (parsed.status == SdxParseStatus::Skipped) {
      ++result.skipped;
      ++summary.otherServices;
      continue;
    }
    summary.replacedCharacters += parsed.entry.replacedCharacters;
    const bool withoutPids = parsed.status == SdxParseStatus::WithoutPids;
    if (withoutPids && options.servicesWithoutPids) {
      // The receiver finds the PIDs from the service id.
      parsed.entry.videoPid = parsed.entry.audioPid = parsed.entry.pcrPid = kSdxNoPid;
    }
    const bool withProgram = !withoutPids || options.servicesWithoutPids;
    if (MergeSdxEntry(db, parsed.entry, reporter, withProgram, &summary) !=
        SdxMergeResult::Merged) {
      result.limitReached = true;
      break;
    }
    if (withProgram) {
      ++result.imported;
    } else {
      ++result.skipped;
      ++summary.withoutPids;
    }
    reporter.RepaintNow();
  }

  reporter.SetProgressPos(ProgressValue(data.size()));
  reporter.SetStatusText(sdx_texts::kOpenedStatus);
  const bool noEntry = result.imported == 0 && !result.limitReached;
  if (noEntry && result.skipped > 0) {
    std::string text = FormatText(sdx_texts::kNothingImported, path.c_str(), result.skipped);
    if (summary.withoutPids > 0) text += FormatText(sdx_texts::kWithoutPidsHint, summary.withoutPids);
    reporter.Message(text, Icon::Warning, Buttons::Ok);
  }
  summary.recordsRead = result.recordsRead;
  summary.programs.added = result.imported;
  summary.programs.skipped = result.skipped;
  summary.limitReached = result.limitReached;
  summary.formatError = result.formatError;
  return result;
}

SdxFileResult ReadSdxFile(ChannelDatabase& db, const std::string& path, Reporter& reporter,
                          const ImportOptions& options) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    reporter.Message(FormatText(sdx_texts::kFileNotFound, path.c_str()), Icon::Error, Buttons::Ok);
    return {};
  }
  return ImportSdxData(db, bytes, path, reporter, options);
}

}  // namespace tivane
