// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sdx/SdxFile.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "common/TextFormat.h"
#include "formats/sdx/SdxMerge.h"
#include "formats/sdx/SdxRecord.h"
#include "formats/sdx/SdxSource.h"
#include "formats/sdx/SdxTexts.h"

namespace tivane {
namespace {

int ProgressValue(size_t bytes) { return static_cast<int>(std::min<size_t>(bytes, INT_MAX)); }

}  // namespace

bool HoldsSdxRecords(std::string_view data) {
  return data.substr(0, data.find('\0')).find(kSdxMarker) != std::string_view::npos;
}

namespace {

// Merges one parsed record and counts it; false when a capacity limit stopped it.
bool MergeRecord(SdxParseResult parsed, SdxMerger& merger, const ImportOptions& options,
                 Reporter& reporter, SdxFileResult& result) {
  ImportSummary& summary = result.summary;
  if (parsed.status == SdxParseStatus::Skipped) {
    ++result.skipped;
    ++summary.otherServices;
    return true;
  }
  summary.replacedCharacters += parsed.entry.replacedCharacters;
  const bool withoutPids = parsed.status == SdxParseStatus::WithoutPids;
  if (withoutPids && options.servicesWithoutPids) {
    // The receiver finds the PIDs from the service id.
    parsed.entry.videoPid = parsed.entry.audioPid = parsed.entry.pcrPid = kSdxNoPid;
  }
  const bool withProgram = !withoutPids || options.servicesWithoutPids;
  if (merger.Merge(parsed.entry, reporter, withProgram, &summary) != SdxMergeResult::Merged) {
    result.limitReached = true;
    return false;
  }
  if (withProgram) {
    ++result.imported;
  } else {
    ++result.skipped;
    ++summary.withoutPids;
  }
  reporter.RepaintNow();
  return true;
}

// The warning of a list that gave nothing, and the counts of the summary.
void Conclude(const std::string& path, const ImportOptions& options, Reporter& reporter,
              SdxFileResult& result) {
  ImportSummary& summary = result.summary;
  const bool noEntry = result.imported == 0 && !result.limitReached;
  if (noEntry && result.skipped > 0 && !options.summaryShown) {
    std::string text = FormatText(sdx_texts::kNothingImported, path.c_str(), result.skipped);
    if (summary.withoutPids > 0) {
      text += FormatText(sdx_texts::kWithoutPidsHint, summary.withoutPids);
    }
    reporter.Message(text, Icon::Warning, Buttons::Ok);
  }
  summary.recordsRead = result.recordsRead;
  summary.programs.added = result.imported;
  summary.programs.skipped = result.skipped;
  summary.limitReached = result.limitReached;
  summary.formatError = result.formatError;
}

// Scans the source for records and merges them (ImportSdxData, whatever the source).
SdxFileResult ImportSdxSource(ChannelDatabase& db, SdxSource& source, const std::string& path,
                              Reporter& reporter, const ImportOptions& options) {
  SdxFileResult result;
  result.opened = true;
  reporter.SetStatusText(sdx_texts::kParsingStatus);
  reporter.SetProgressRange(0, ProgressValue(source.Size()), 1);
  reporter.SetProgressPos(0);

  SdxMerger merger(db);
  constexpr size_t kVersionLength = 3;
  for (uint64_t pos = 0;;) {
    const uint64_t marker = source.Find(kSdxMarker, pos);
    if (marker == SdxSource::kNotFound) break;
    // Every read starts at the marker: the source lets go of bytes before the last start.
    const std::string_view head = source.Bytes(marker, kSdxMarker.size() + kVersionLength);
    const size_t length = SdxRecordLength(head.substr(kSdxMarker.size()));
    if (length == 0) {
      result.formatError = true;
      reporter.Message(FormatText(sdx_texts::kParseError, path.c_str()), Icon::Error, Buttons::Ok);
      break;
    }
    // The record's line break may be missing (files without line breaks).
    const size_t textLength = SdxRecordTextLength(length);
    const std::string_view record = source.Bytes(marker, length);
    if (record.size() < textLength) break;
    SdxParseResult parsed = ParseSdxRecord(record, options.encoding);
    // The next marker is searched from the end of the record's text, so that a record that
    // follows without a line break is found as well.
    pos = marker + textLength;
    reporter.SetProgressPos(ProgressValue(pos));
    ++result.recordsRead;
    // At a capacity limit the rest of the list is not even read.
    if (!MergeRecord(std::move(parsed), merger, options, reporter, result)) break;
  }
  reporter.SetProgressPos(ProgressValue(source.Size()));
  reporter.SetStatusText(sdx_texts::kOpenedStatus);
  Conclude(path, options, reporter, result);
  return result;
}

}  // namespace

SdxFileResult ImportSdxData(ChannelDatabase& db, std::string_view data, const std::string& path,
                            Reporter& reporter, const ImportOptions& options) {
  SdxSource source(data);
  return ImportSdxSource(db, source, path, reporter, options);
}

SdxFileResult ReadSdxFile(ChannelDatabase& db, const std::string& path, Reporter& reporter,
                          const ImportOptions& options, size_t chunkSize) {
  SdxSource source(chunkSize);
  if (!source.Open(path)) {
    reporter.Message(FormatText(sdx_texts::kFileNotFound, path.c_str()), Icon::Error, Buttons::Ok);
    return {};
  }
  return ImportSdxSource(db, source, path, reporter, options);
}

}  // namespace tivane
