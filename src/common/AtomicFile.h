// SPDX-License-Identifier: GPL-3.0-or-later
// Writing files so that a failure or a kill never leaves a half-written target behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/OutputTarget.h"

namespace tivane {

// The steps of a commit, for tests that stop a write at each of them.
enum class CommitStep {
  NamesGiven,      // every staged file has its temporary name
  JournalWritten,  // the journals of folders that get several files are in place
  Renamed,         // one more file took its name (once per file)
  FoldersSynced,
  JournalRemoved,
};
// Calls `hook` at every step of every commit; nullptr for none. For tests only.
void SetCommitStepHook(void (*hook)(CommitStep));

// Files written as one set: each is staged beside its target in full, and Commit puts them all
// in place, so a kill or a full disk leaves the old files or the new ones, never a mix.
//
// Only a regular file (or a name not taken yet) is replaced: a FIFO, terminal or character
// device is written straight through at Commit, anything else is refused when staged (see
// OutputTarget.h). A target the user could not write in place is refused ("Permission
// denied"), a replaced file keeps its permission bits, a new one gets 0666 less the umask.
//
// Staged data is held in an unnamed file (O_TMPFILE) where the file system allows, otherwise in
// a ".tivane-XXXXXX" file that its writer holds locked (TemporaryFile.h). Several files for one
// folder go into place through the folder's journal (SetJournal.h). Every write into a folder
// first finishes a set a kill interrupted there and removes the temporaries of this user that
// no live writer holds. After the renames the folders are flushed to disk too.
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
  // Renames every staged file over its target, in the order staged, after writing the streams.
  [[nodiscard]] bool Commit(std::string* error = nullptr);

  // The existing regular files Commit replaces (to be backed up once staging has succeeded).
  [[nodiscard]] std::vector<std::string> ReplacedFiles() const;

 private:
  struct Staged {
    OutputTarget target;
    int folderFd = -1;     // the target's folder (files only)
    std::string tempName;  // empty while the file has no name (O_TMPFILE)
    int fd = -1;
    std::string streamBytes;  // what a stream gets at Commit
  };
  // A lone new file that is still unnamed takes its name in one step, so that no named
  // temporary ever exists for it; false when that does not apply or cannot be done.
  bool LinkNewFile();
  // Removes whatever was staged and not put in place, keeping errno.
  void Discard();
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

}  // namespace tivane
