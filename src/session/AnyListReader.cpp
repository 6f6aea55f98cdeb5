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

std::string ReadAnyList(RecognisedInput input, const std::string& path, ChannelDatabase& db,
                        Reporter& reporter, const ImportOptions& import) {
  std::optional<DbmTemplate> dbmTemplate;
  InputTarget target{db, dbmTemplate};
  InputRequest request;
  request.replace = true;
  request.import = import;
  const InputResult r = ReadRecognised(std::move(input), path, target, request, reporter);
  if (r.loaded) return {};
  return r.message.empty() ? r.detail : r.message;
}

FileDialogSpec AnyListDialog(const char* caption, const std::string& folder) {
  FileDialogSpec spec;
  spec.caption = caption;
  spec.directory = folder;
  spec.filters = {{TIVANE_TR("Tivane", "All Files (*)"), {"*"}}};
  return spec;
}

}  // namespace tivane
