/*
 * Imports channel records from SDX data, held in memory or read from a file in chunks, into the
 * channel database. Both entry points wrap their input in an SdxSource and share one loop, which
 * finds a marker, derives the record length from the characters behind it, parses the record and
 * hands the entry to an SdxMerger. The loop only moves forward, and nothing here takes back
 * entries merged before it stops.
 */
#include "sdx/SdxFile.h"

#include <algorithm>
#include <climits>

#include "common/TextFormat.h"
#include "sdx/SdxMerge.h"
#include "sdx/SdxRecord.h"
#include "sdx/SdxSource.h"
#include "sdx/SdxTexts.h"

namespace tivane {
namespace {

// Progress values are ints, so larger sizes are capped: 3000000000 bytes becomes 2147483647
// instead of overflowing.
int ProgressValue(size_t bytes) { return static_cast<int>(std::min<size_t>(bytes, INT_MAX)); }

}  // namespace

bool HoldsSdxRecords(std::string_view data) {
  // Only the part before the first NUL counts. Without a NUL, find returns npos and substr takes
  // the whole view.
  return data.substr(0, data.find('\0')).find(kSdxMarker) != std::string_view::npos;
}

namespace {

// Scans the source for records and merges them (ImportSdxData, whatever the source).
SdxFileResult ImportSdxSource(ChannelDatabase& db, SdxSource& source, const std::string& path,
                              Reporter& reporter) {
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
    // A length of 0 means the version characters give no usable record size, so the next record
    // cannot be located and the import stops.
    if (length == 0) {
      result.formatError = true;
      reporter.Message(FormatText(sdx_texts::kParseError, path.c_str()), Icon::Error, Buttons::Ok);
      break;
    }
    const std::string_view record = source.Bytes(marker, length);
    // A record cut off by the end of the data ends the import quietly: it is not counted and
    // formatError stays unset.
    if (record.size() < length) break;
    const SdxParseResult parsed = ParseSdxRecord(record);
    // Continues behind the whole record, so marker text inside its fields starts no new one: a
    // marker at 100 with length 50 resumes the search at 150.
    pos = marker + length;
    reporter.SetProgressPos(ProgressValue(pos));
    ++result.recordsRead;
    if (parsed.status == SdxParseStatus::Skipped) {
      ++result.skipped;
      continue;
    }
    // At a capacity limit the rest of the list is not even read.
    if (merger.Merge(parsed.entry, reporter) != SdxMergeResult::Merged) {
      result.limitReached = true;
      break;
    }
    ++result.imported;
    reporter.RepaintNow();
  }

  reporter.SetProgressPos(ProgressValue(source.Size()));
  reporter.SetStatusText(sdx_texts::kOpenedStatus);
  // Data without any record gets no message here; the caller sees it from the zero counts.
  const bool noEntry = result.imported == 0 && !result.limitReached;
  if (noEntry && result.skipped > 0) {
    reporter.Message(FormatText(sdx_texts::kNothingImported, path.c_str(), result.skipped),
                     Icon::Warning, Buttons::Ok);
  }
  return result;
}

}  // namespace

SdxFileResult ImportSdxData(ChannelDatabase& db, std::string_view data, const std::string& path,
                            Reporter& reporter) {
  // The source is built on the caller's view, so data must stay valid until the import returns.
  SdxSource source(data);
  return ImportSdxSource(db, source, path, reporter);
}

SdxFileResult ReadSdxFile(ChannelDatabase& db, const std::string& path, Reporter& reporter,
                          size_t chunkSize) {
  SdxSource source(chunkSize);
  if (!source.Open(path)) {
    reporter.Message(FormatText(sdx_texts::kFileNotFound, path.c_str()), Icon::Error, Buttons::Ok);
    return {};
  }
  return ImportSdxSource(db, source, path, reporter);
}

}  // namespace tivane
