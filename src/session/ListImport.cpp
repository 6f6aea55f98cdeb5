// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ListImport.h"

#include <string_view>
#include <utility>

#include "common/AtomicFile.h"
#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "files/DbmTemplate.h"
#include "formats/ChannelListFormat.h"
#include "formats/FormatTexts.h"
#include "formats/sdx/SdxTexts.h"

namespace tivane {
namespace {

// A path without a slash is returned whole: find_last_of gives npos, and npos + 1 wraps to 0. For
// "lists/a.sdx" the slash is at 5, so the name starts at 6: "a.sdx". A path ending in a slash
// gives an empty name.
std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

// Keeps the order and any duplicates, since ImportLists reads the sources in this order and lets
// only the first one replace the data.
std::vector<ListSource> SourcesOf(const std::vector<std::string>& paths) {
  std::vector<ListSource> sources;
  for (const std::string& path : paths) sources.emplace_back(path);
  return sources;
}

// Moves `source` one stage on, from path to bytes to parse, and answers from the parse. Once there
// is a parse, later calls reuse it, so different `options` then have no effect.
std::optional<std::vector<ListSatelliteChoice>> ListSatellites(const FileFormat& format,
                                                               ListSource& source,
                                                               const ImportOptions& options) {
  if (!source.parsed) {
    if (!source.bytes) {
      // Read into a local first, so that a failed read leaves `source` as it was and
      // ReadListSource goes to the file itself.
      FileBytes bytes;
      // A list that cannot be read is refused by the import with its reason.
      if (ReadInputBytes(source.path, format.LargestFile(), bytes)) return std::nullopt;
      source.bytes = std::move(bytes);
    }
    source.parsed = format.ParseList(std::move(*source.bytes), source.path, options);
    // Moving the contents out leaves the optional engaged, so without the reset `bytes` would
    // still test as present.
    source.bytes.reset();  // the parse is what the import takes
  }
  return SatelliteChoices(*source.parsed);
}

InputResult ReadListSource(const FileFormat& format, ListSource source, InputTarget& target,
                           const InputRequest& request, Reporter& reporter) {
  // The parse is tried first because ListSatellites drops the bytes once it has parsed them. The
  // file is read here only when neither is held.
  if (source.parsed) return format.ReadList(*source.parsed, target, request, reporter);
  if (source.bytes) {
    return format.ReadBytes(std::move(*source.bytes), source.path, target, request, reporter);
  }
  return format.Read(source.path, target, request, reporter);
}

namespace {

// The summary line of one list, or why it was not read.
void TellSummary(const std::string& path, const InputResult& r, Reporter& reporter) {
  const std::string name = FileName(path);
  std::string text =
      r.summary
          ? r.summary->Describe(name)
          : name + ": " + TranslatedText(r.detail.empty() ? r.message.c_str() : r.detail.c_str());
  // Without a summary the detail is already in the text above, so it is added only to a summary.
  if (r.summary && !r.loaded && !r.detail.empty()) text += "\n" + r.detail;
  if (r.summary && r.summary->withoutPids > 0) {
    text += "\n" + FormatText(format_texts::kWithoutPidsNotImported, r.summary->withoutPids);
  }
  // A SatcoDX list that cannot be opened has said so already.
  if (r.readable || !r.detail.empty()) {
    reporter.Message(text, r.loaded ? Icon::Info : Icon::Warning, Buttons::Ok);
  }
}

}  // namespace

ListImportOutcome ImportLists(ChannelDatabase& db, const FileFormat& format,
                              std::vector<ListSource> sources, const ImportOptions& options,
                              const ListImportRules& rules, Reporter& reporter) {
  ListImportOutcome outcome;
  if (sources.empty()) return outcome;
  if (rules.modifiedAtOnce) db.SetModified(true);
  // Stays false for a database without satellites, where no question is asked.
  bool replace = false;
  if (!db.Satellites().empty()) {
    const Answer answer =
        reporter.Message(sdx_texts::kAddOrReplace, Icon::Question, Buttons::YesNoCancel);
    if (answer == Answer::Cancel) {
      outcome.cancelled = true;
      return outcome;
    }
    replace = answer == Answer::No;
  }
  std::optional<DbmTemplate> noTemplate;  // lists never give one
  InputTarget target{db, noTemplate};
  InputRequest request;
  request.import = options;
  // The rule overrides whatever the caller's options said about the summary.
  request.import.summaryShown = rules.summary;
  for (ListSource& source : sources) {
    // True for the first list at most, because every read adds a result, even a failed one. After
    // a No with three files the values are true, false, false, so later lists add to what the
    // first one left.
    request.replace = replace && outcome.results.empty();
    // Copied before `source` is moved from, as TellSummary needs the name afterwards.
    const std::string path = source.path;
    // The reference holds only until the next emplace_back, which may move the results, so it must
    // not be kept beyond this pass.
    const InputResult& r = outcome.results.emplace_back(
        ReadListSource(format, std::move(source), target, request, reporter));
    if (rules.summary) TellSummary(path, r, reporter);
    // A replacing read counts as a change even when it loaded nothing.
    if (r.loaded || request.replace) db.SetModified(true);
    if (r.readable || !rules.askToContinue) continue;
    // Only No ends the loop; the results gathered so far are still returned.
    if (reporter.Message(sdx_texts::kContinueWithNextFiles, Icon::Question, Buttons::YesNo) ==
        Answer::No) {
      break;
    }
  }
  return outcome;
}

FileDialogSpec ListImportDialog(const FileFormat& format, const std::string& folder) {
  FileDialogSpec spec;
  spec.filters = {format.NameFilter(), {format_texts::kAllFilesFilter, {"*"}}};
  spec.directory = folder;
  spec.multiple = false;
  return spec;
}

FileDialogSpec ListExportDialog(const FileFormat& format, const std::string& folder) {
  FileDialogSpec spec;
  spec.filters = {format.NameFilter()};
  spec.directory = folder;
  spec.fileName = format.DefaultFileName();
  // The default name's extension is added to a name without one.
  const std::string& name = spec.fileName;
  // "list.csv" has its last dot at 4, which gives the suffix "csv". A default name without a dot
  // leaves the suffix unset.
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) spec.defaultSuffix = name.substr(dot + 1);
  return spec;
}

FileDialogSpec SdxCommandDialog() {
  FileDialogSpec spec;
  spec.filters = {{sdx_texts::kDialogFilterDescription, {"*.sdx"}},
                  {sdx_texts::kDialogAllFilesDescription, {"*"}}};
  spec.multiple = true;
  return spec;
}

bool ExportListFile(const ChannelDatabase& db, const FileFormat& format, const std::string& path,
                    Reporter& reporter) {
  // The whole text is made in memory before the file is touched.
  const WrittenList written = format.Write(db);
  if (WriteFileAtomically(path, written.text)) {
    // The counts are the database's own, TV and radio programs added together: 120 and 30 show as
    // 150. What Describe reports about the written list follows after "; ".
    std::string status = FormatText(
        format_texts::kExported, TranslatedText(format.DisplayName()).c_str(), path.c_str(),
        db.SatelliteCount(), db.TransponderCount(), db.TvCount() + db.RadioCount());
    if (const std::string changes = written.Describe(path); !changes.empty()) {
      status += "; " + changes;
    }
    reporter.SetStatusText(status);
    return true;
  }
  reporter.Message(FormatText(format_texts::kCannotWrite, path.c_str()), Icon::Error, Buttons::Ok);
  return false;
}

}  // namespace tivane
