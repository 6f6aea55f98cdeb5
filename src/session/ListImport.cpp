// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ListImport.h"

#include <string_view>

#include "common/AtomicFile.h"
#include "common/InputBytes.h"
#include "common/TextFormat.h"
#include "formats/FormatTexts.h"
#include "formats/InputFormats.h"
#include "formats/SatellitesXml.h"
#include "formats/VdrChannels.h"
#include "formats/sdx/SdxTexts.h"

namespace tivane {
namespace {

std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

FileFilter FilterOf(const InputFormat& format) {
  const std::string_view name = format.Name();
  if (name == "sdx") return {format_texts::kSdxFilter, {"*.sdx"}};
  if (name == "satellites-xml") return {format_texts::kSatellitesXmlFilter, {"*.xml"}};
  if (name == "vdr") return {format_texts::kVdrFilter, {"*.conf"}};
  return {format_texts::kScanTableFilter, {"*"}};
}

}  // namespace

std::optional<std::vector<ListSatelliteChoice>> ListSatellites(const InputFormat& format,
                                                               const std::string& path) {
  std::string text;
  if (!ReadWholeFile(path, text)) return std::nullopt;
  const std::string_view name = format.Name();
  const ChannelListRead read = name == "vdr" ? ReadVdrChannels(text) : ReadSatellitesXml(text);
  if (!read.ok) return std::nullopt;
  std::vector<ListSatelliteChoice> choices;
  for (const ListSatellite& s : read.list.satellites) {
    ListSatelliteChoice c{s.position, s.name, 0, 0};
    for (const ListTransponder& t : s.transponders) ++(t.dvbS2 ? c.dvbS2 : c.dvbS);
    choices.push_back(c);
  }
  return choices;
}

bool ImportListFile(ChannelDatabase& db, std::optional<DbmTemplate>& dbmTemplate,
                    const InputFormat& format, const std::string& path,
                    const ImportOptions& options, Reporter& reporter) {
  InputRequest request;
  request.import = options;
  if (!db.Satellites().empty()) {
    const Answer answer =
        reporter.Message(sdx_texts::kAddOrReplace, Icon::Question, Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return false;
    request.replace = answer == Answer::No;
  }
  InputTarget target{db, dbmTemplate};
  const InputResult r = ReadInputFileAs(format, path, target, request, reporter);
  const std::string name = FileName(path);
  std::string text = r.summary ? r.summary->Describe(name)
                               : name + ": " + (r.detail.empty() ? r.message : r.detail);
  if (r.summary && !r.loaded && !r.detail.empty()) text += "\n" + r.detail;
  // A SatcoDX list that cannot be opened has said so already.
  if (r.readable || !r.detail.empty()) {
    reporter.Message(text, r.loaded ? Icon::Info : Icon::Warning, Buttons::Ok);
  }
  if (r.loaded || request.replace) db.SetModified(true);
  return true;
}

FileDialogSpec ListImportDialog(const InputFormat& format, const std::string& folder) {
  FileDialogSpec spec;
  spec.filters = {FilterOf(format), {format_texts::kAllFilesFilter, {"*"}}};
  spec.directory = folder;
  spec.multiple = false;
  return spec;
}

FileDialogSpec ListExportDialog(ListExportFormat format, const std::string& folder) {
  FileDialogSpec spec;
  const bool vdr = format == ListExportFormat::Vdr;
  spec.filters = {{vdr ? format_texts::kVdrFilter : format_texts::kSatellitesXmlFilter,
                   {vdr ? "*.conf" : "*.xml"}}};
  spec.directory = folder;
  spec.fileName = vdr ? "channels.conf" : "satellites.xml";
  spec.defaultSuffix = vdr ? "conf" : "xml";
  return spec;
}

bool ExportListFile(const ChannelDatabase& db, ListExportFormat format, const std::string& path,
                    Reporter& reporter) {
  const std::string text =
      format == ListExportFormat::Vdr ? WriteVdrChannels(db) : WriteSatellitesXml(db);
  if (WriteFileAtomically(path, text)) return true;
  reporter.Message(FormatText(format_texts::kCannotWrite, path.c_str()), Icon::Error, Buttons::Ok);
  return false;
}

}  // namespace tivane
