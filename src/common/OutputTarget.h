// SPDX-License-Identifier: GPL-3.0-or-later
// What a path named as an output is, so that only a regular file (or a missing name) is ever
// replaced by a renamed one: FIFOs, terminals and character devices are written straight
// through, and what cannot be written as a file is refused with the reason.
#pragma once

#include <string>

namespace tivane {

// What a write does when the path given is a symbolic link.
enum class LinkPolicy {
  WriteTarget,  // the file the link points to is replaced; the link stays (a user's save)
  ReplaceLink,  // the link itself is replaced by the new file; its target is never touched
};

struct OutputTarget {
  enum class Kind {
    File,    // a regular file or a name not taken yet: written beside it, renamed over
    Stream,  // a FIFO, terminal or character device: opened and written as it is
  };
  Kind kind = Kind::File;
  // File: the name that is created or replaced, its symbolic links followed as asked.
  // Stream: the path as given (the system follows its links when it is opened).
  std::string path;
  bool exists = false;  // File: a regular file is there (and is replaced)
};

// Finds what `path` names. False, with `error` ("cannot write PATH: reason"), for a folder, a
// socket, a block device, a loop of links, or a symbolic link in a shared sticky folder that
// neither this user nor the folder's owner made (the rule of the system's protected_symlinks).
[[nodiscard]] bool FindOutputTarget(const std::string& path, LinkPolicy links,
                                    OutputTarget& target, std::string* error);

// The folder a path is in ("." for a bare name).
[[nodiscard]] std::string FolderOf(const std::string& path);

}  // namespace tivane
