// SPDX-License-Identifier: GPL-3.0-or-later
// Copies of files taken before Tivane writes over them, kept in the user's data folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/AtomicFile.h"
#include "common/LocalTime.h"

namespace tivane {

// Whether a write over an existing file first keeps a copy of it (the default) or not.
enum class Backup { Take, Skip };

// How many copies of one file name the folder keeps; older ones are removed.
constexpr int kBackupsKept = 20;

// $XDG_DATA_HOME/tivane, or ~/.local/share/tivane when it is not set: where Tivane keeps its data.
std::string DefaultDataFolder();

// DefaultDataFolder()/backups.
std::string DefaultBackupFolder();

struct BackupEntry {
  std::string path;      // the copy
  std::string fileName;  // the name of the file it was taken of, e.g. "KANAL.DBM"
  LocalTime time;        // when it was taken
  int sequence = 0;      // 0, or 2, 3, ... for further copies taken within the same second
  uint64_t size = 0;
};

// Copies an existing `target` into `folder` as NAME.YYYYMMDD-hhmmss.EXT before it is written
// over, then keeps the newest kBackupsKept copies of that file name. A missing target needs no
// copy, nor one whose bytes the newest copy of its name holds already. The folder is private
// (PrivateFolder.h): one that is a link, another user's or writable by others is refused. False, with the reason in `error`, when the copy could not be made: the caller must not
// write then.
[[nodiscard]] bool BackUpBeforeOverwrite(const std::string& target, const Clock& clock,
                                         const std::string& folder, std::string* error);
[[nodiscard]] inline bool BackUpBeforeOverwrite(const std::string& target, std::string* error) {
  return BackUpBeforeOverwrite(target, SystemClock(), DefaultBackupFolder(), error);
}

// BackUpBeforeOverwrite for every file `set` replaces, into the default folder; called once the
// set is staged, so that a write that cannot be done takes no copy.
[[nodiscard]] bool BackUpReplacedFiles(const AtomicFileSet& set, std::string* error);

// Puts `bytes` into `folder` as a new copy of a file named `fileName` taken now, then keeps the
// newest kBackupsKept copies of that name. The copy's path; empty, with the reason in `error`,
// when it could not be made.
std::string AddBackupCopy(const std::string& folder, const std::string& fileName,
                          const std::vector<uint8_t>& bytes, const Clock& clock,
                          std::string* error);

// The copies in `folder`, newest first; only those of `fileName` unless it is empty.
std::vector<BackupEntry> ListBackups(const std::string& folder, const std::string& fileName = {});

}  // namespace tivane
