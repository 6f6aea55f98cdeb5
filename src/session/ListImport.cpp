// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ListImport.h"

#include <string_view>

#include "common/AtomicFile.h"
#include "common/TextFormat.h"
#include "formats/FormatTexts.h"
#include "formats/sdx/SdxTexts.h"

namespace tivane {
namespace {

std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

std::optional<std::vector<ListSatelliteChoice>> ListSatellites(const FileFormat& format,
                                                               ListSource& source) {
  if (!source.bytes) {
    FileBytes bytes;
    // A list that cannot be read is refused by the import with its reason.
    if (ReadInputBytes(source.path, format.LargestFile(), bytes)) return std::nullopt;
    source.bytes = std::move(bytes);
  }
  const FileBytes& bytes = *source.bytes;
  return format.Satellites(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool ImportListFile(ChannelDatabase& db, std::optional<DbmTemplate>& dbmTemplate,
                    const FileFormat& format, ListSource source, const ImportOptions& options,
                    Reporter& reporter) {
  InputRequest request;
  request.import = options;
  request.import.summaryShown = true;
  if (!db.Satellites().empty()) {
    const Answer answer =
        reporter.Message(sdx_texts::kAddOrReplace, Icon::Question, Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return false;
    request.replace = answer == Answer::No;
  }
  InputTarget target{db, dbmTemplate};
  const std::string& path = source.path;
  const InputResult r =
      source.bytes ? format.ReadBytes(std::move(*source.bytes), path, target, request, reporter)
                   : format.Read(path, target, request, reporter);
  const std::string name = FileName(path);
  std::string text = r.summary ? r.summary->Describe(name)
                               : name + ": " + (r.detail.empty() ? r.message : r.detail);
  if (r.summary && !r.loaded && !r.detail.empty()) text += "\n" + r.detail;
  if (r.summary && r.summary->withoutPids > 0) {
    text += "\n" + FormatText(format_texts::kWithoutPidsNotImported, r.summary->withoutPids);
  }
  // A SatcoDX list that cannot be opened has said so already.
  if (r.readable || !r.detail.empty()) {
    reporter.Message(text, r.loaded ? Icon::Info : Icon::Warning, Buttons::Ok);
  }
  if (r.loaded || request.replace) db.SetModified(true);
  return true;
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
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) spec.defaultSuffix = name.substr(dot + 1);
  return spec;
}

bool ExportListFile(const ChannelDatabase& db, const FileFormat& format, const std::string& path,
                    Reporter& reporter) {
  const WrittenList written = format.Write(db);
  if (WriteFileAtomically(path, written.text)) {
    std::string status = FormatText(format_texts::kExported, format.DisplayName(), path.c_str(),
                                    db.SatelliteCount(), db.TransponderCount(),
                                    db.TvCount() + db.RadioCount());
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
