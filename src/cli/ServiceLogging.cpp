// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ServiceLogging.h"

#include <filesystem>
#include <system_error>

#include "files/ServiceLog.h"

namespace tivane::cli {
namespace {

// The file as the log names it: its absolute path, so that a record still finds it later.
std::string Absolute(const std::string& path) {
  if (path.empty() || path == "-") return path;
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

}  // namespace

ServiceLogEntry ServiceLogEntryOf(const ParsedArgs& parsed, link::TransferFiles files) {
  files.sent = Absolute(files.sent);
  files.received = Absolute(files.received);
  return {std::move(files), parsed.Value(kLabelOption.name).value_or("")};
}

void WriteServiceLog(link::TransferLog& log, link::TransferKind kind,
                     const link::TransferOutcome& outcome, const ServiceLogEntry& entry,
                     const Console& io) {
  std::string why;
  if (!log.Write(kind, outcome, entry.files, entry.label, DefaultServiceLogPath(), &why)) {
    PrintError(io, "the service log could not be written: " + why);
  }
}

}  // namespace tivane::cli
