// SPDX-License-Identifier: GPL-3.0-or-later
// Files being written in a folder before they take their name, reached through the folder's
// descriptor. Each is unnamed (O_TMPFILE) where the file system allows, otherwise a fresh
// ".tivane-XXXXXX"; it is locked (flock) from its creation on for as long as its writer lives,
// so that what a killed writer left is told from the file of one still at work.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace tivane {

// Opens a new temporary file in the folder `folderFd` with `mode` and locks it; `name` is set
// when it had to be named. -1 with errno set when it cannot be made.
[[nodiscard]] int OpenTemporaryFile(int folderFd, mode_t mode, std::string& name);

// Gives the unnamed file `fd` a fresh temporary name in `folderFd` (before it is renamed over
// its target, which an unnamed file cannot be).
[[nodiscard]] bool NameTemporaryFile(int folderFd, int fd, std::string& name);

// Whether `name` is one of the names OpenTemporaryFile or NameTemporaryFile give.
[[nodiscard]] bool IsTemporaryName(const std::string& name);

// Removes the temporaries of this user in `folderFd` that no live writer holds locked.
void RemoveLeftoverTemporaries(int folderFd);

// Writes `size` bytes whole, retrying interrupted writes.
[[nodiscard]] bool WriteAll(int fd, const void* data, size_t size);

}  // namespace tivane
