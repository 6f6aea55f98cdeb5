// Reading a whole list of any format the input registry knows into a database of its own (the
// other side of a comparison, the order to apply).
#pragma once

#include <string>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"

namespace tivane {

// Replaces `db` with the file's records; the message to show when it cannot, empty when read.
std::string ReadAnyList(const std::string& path, ChannelDatabase& db, Reporter& reporter);

// An open dialog for any file (the registry decides by the content).
FileDialogSpec AnyListDialog(const char* caption);

}  // namespace tivane
