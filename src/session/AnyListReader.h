// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole list of any format the input registry knows into a database of its own (the
// other side of a comparison, the order to apply).
#pragma once

#include <string>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "formats/FileFormats.h"
#include "formats/ImportOptions.h"
#include "session/ListImport.h"

namespace tivane {

// Replaces `db` with the file's records (a channel list's taken as `import` says); the message to
// show when it cannot, empty when read.
std::string ReadAnyList(const std::string& path, ChannelDatabase& db, Reporter& reporter,
                        const ImportOptions& import = {});
// The same for an input already read and recognised.
std::string ReadAnyList(RecognisedInput input, const std::string& path, ChannelDatabase& db,
                        Reporter& reporter, const ImportOptions& import = {});

// The same for a list the import's questions have read (and, for the satellite chooser,
// parsed) into `source`, as `format`.
std::string ReadAnyList(const FileFormat& format, ListSource source, ChannelDatabase& db,
                        Reporter& reporter, const ImportOptions& import = {});

// An open dialog for any file (the registry decides by the content), starting in `folder`.
FileDialogSpec AnyListDialog(const char* caption, const std::string& folder);

}  // namespace tivane
