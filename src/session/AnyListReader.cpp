// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/AnyListReader.h"

#include <optional>
#include <utility>

#include "common/Translatable.h"
#include "files/DbmTemplate.h"
#include "formats/FileFormats.h"

namespace tivane {

std::string ReadAnyList(const std::string& path, ChannelDatabase& db, Reporter& reporter,
                        const ImportOptions& import) {
  return ReadAnyList(ReadAndRecognise(path), path, db, reporter, import);
}

namespace {

// A read that replaces the database's lists, a channel list's records taken as `import` says.
InputRequest Replacing(const ImportOptions& import) {
  InputRequest request;
  request.replace = true;
  request.import = import;
  return request;
}

// The message to show when nothing was loaded, empty when the list was read.
std::string WhyNotLoaded(const InputResult& r) {
  if (r.loaded) return {};
  return r.message.empty() ? r.detail : r.message;
}

}  // namespace

std::string ReadAnyList(RecognisedInput input, const std::string& path, ChannelDatabase& db,
                        Reporter& reporter, const ImportOptions& import) {
  std::optional<DbmTemplate> dbmTemplate;
  InputTarget target{db, dbmTemplate};
  return WhyNotLoaded(ReadRecognised(std::move(input), path, target, Replacing(import), reporter));
}

std::string ReadAnyList(const FileFormat& format, ListSource source, ChannelDatabase& db,
                        Reporter& reporter, const ImportOptions& import) {
  std::optional<DbmTemplate> dbmTemplate;
  InputTarget target{db, dbmTemplate};
  return WhyNotLoaded(
      ReadListSource(format, std::move(source), target, Replacing(import), reporter));
}

FileDialogSpec AnyListDialog(const char* caption, const std::string& folder) {
  FileDialogSpec spec;
  spec.caption = caption;
  spec.directory = folder;
  spec.filters = {{TIVANE_TR("Tivane", "All Files (*)"), {"*"}}};
  return spec;
}

}  // namespace tivane
