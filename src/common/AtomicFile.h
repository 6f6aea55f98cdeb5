// SPDX-License-Identifier: GPL-3.0-or-later
// Writing files so that a failure or a kill never leaves a half-written target behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tivane {

// What a write does when the path given is a symbolic link.
enum class LinkPolicy {
  WriteTarget,  // the file the link points to is replaced; the link stays (a user's save)
  ReplaceLink,  // the link itself is replaced by the new file; its target is never touched
};

// Files written as one set: each is staged beside its target in full, and Commit puts them all
// in place, so a kill or a full disk leaves the old files or the new ones, never a mix.
//
// A target the user could not write in place is refused ("Permission denied"), a replaced file
// keeps its permission bits. Staged data is held in an unnamed file (O_TMPFILE) where the file
// system allows, otherwise in a ".tivane-XXXXXX" file; such leftovers of a killed run, older
// than a day and of this user, are removed at the next write into their folder. After the
// renames the folders are flushed to disk too.
class AtomicFileSet {
 public:
  explicit AtomicFileSet(LinkPolicy links = LinkPolicy::WriteTarget) : m_links(links) {}
  ~AtomicFileSet();  // discards whatever was staged and not committed
  AtomicFileSet(const AtomicFileSet&) = delete;
  AtomicFileSet& operator=(const AtomicFileSet&) = delete;

  // Writes `size` bytes for `path` and flushes them; false with `error` (naming the file and
  // the reason) when they cannot be, after which the set is to be dropped.
  [[nodiscard]] bool Stage(const std::string& path, const void* data, size_t size,
                           std::string* error = nullptr);
  [[nodiscard]] bool Stage(const std::string& path, const std::string& text,
                           std::string* error = nullptr) {
    return Stage(path, text.data(), text.size(), error);
  }
  // Renames every staged file over its target, in the order staged.
  [[nodiscard]] bool Commit(std::string* error = nullptr);

 private:
  struct Staged {
    std::string target;
    std::string tempName;  // empty while the file has no name (O_TMPFILE)
    int fd = -1;
  };
  bool Fail(std::string* error, const std::string& what);

  LinkPolicy m_links;
  std::vector<Staged> m_staged;
};

// One file through an AtomicFileSet: on failure the old file is untouched and `error` (when
// given) says why.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const void* data, size_t size,
                                       std::string* error = nullptr,
                                       LinkPolicy links = LinkPolicy::WriteTarget);
[[nodiscard]] inline bool WriteFileAtomically(const std::string& path, const std::string& text,
                                              std::string* error = nullptr,
                                              LinkPolicy links = LinkPolicy::WriteTarget) {
  return WriteFileAtomically(path, text.data(), text.size(), error, links);
}

// `name` inside `folder`, with one slash between them ("out/" and "out" give "out/name"; an
// empty folder is the current one).
[[nodiscard]] std::string PathInFolder(const std::string& folder, const std::string& name);

// The file a path names once every symbolic link on its last part is followed (the path itself
// when it is no link or does not exist yet).
[[nodiscard]] std::string ResolveLinkTarget(const std::string& path);

}  // namespace tivane
