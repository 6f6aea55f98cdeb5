// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "common/SetJournal.h"
#include "common/TemporaryFile.h"
#include "common/TextFormat.h"
#include "common/Translatable.h"

namespace tivane {
namespace {

void (*g_commitStepHook)(CommitStep) = nullptr;

void Reached(CommitStep step) {
  if (g_commitStepHook) g_commitStepHook(step);
}

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Opens a FIFO, terminal or character device as it is and writes `bytes` into it. Nothing is
// created, renamed or truncated.
bool WriteStream(const OutputTarget& target, const std::string& bytes) {
  const int fd = open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  // What turned into a regular file since it was staged is no stream to write over.
  if (fstat(fd, &info) != 0 || S_ISREG(info.st_mode)) {
    close(fd);
    errno = EEXIST;
    return false;
  }
  const bool written = WriteAll(fd, bytes.data(), bytes.size());
  const int saved = errno;
  close(fd);
  errno = saved;
  return written;
}

// The umask, read without changing it: setting it, even for a moment, would give files that
// other threads create meanwhile the wrong mode. 022 when the system does not show it.
mode_t ProcessUmask() {
  std::FILE* status = std::fopen("/proc/self/status", "re");
  unsigned mask = 022;
  if (!status) return mask;
  char line[256];
  while (std::fgets(line, sizeof line, status)) {
    if (std::sscanf(line, "Umask: %o", &mask) == 1) break;
  }
  std::fclose(status);
  return static_cast<mode_t>(mask & 0777);
}

}  // namespace

std::string PathInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

void SetCommitStepHook(void (*hook)(CommitStep)) { g_commitStepHook = hook; }

AtomicFileSet::~AtomicFileSet() { Discard(); }

void AtomicFileSet::Discard() {
  const int saved = errno;
  for (const Staged& s : m_staged) {
    if (!s.tempName.empty()) unlinkat(s.folderFd, s.tempName.c_str(), 0);
    if (s.fd >= 0) close(s.fd);
    if (s.folderFd >= 0) close(s.folderFd);
  }
  m_staged.clear();
  errno = saved;
}

bool AtomicFileSet::Fail(std::string* error, const std::string& what) {
  Discard();
  return tivane::Fail(error, what);
}

bool AtomicFileSet::Stage(const std::string& path, const void* data, size_t size,
                          std::string* error) {
  Staged staged;
  std::string refused;
  if (!FindOutputTarget(path, m_links, staged.target, &refused)) {
    Discard();
    if (error) *error = refused;
    return false;
  }
  if (staged.target.kind == OutputTarget::Kind::Stream) {
    staged.streamBytes.assign(static_cast<const char*>(data), size);
    m_staged.push_back(std::move(staged));
    return true;
  }
  const std::string target = staged.target.path;
  const std::string folder = FolderOf(target);
  mode_t mode = 0666 & ~ProcessUmask();
  struct stat existing;
  if (staged.target.exists && lstat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    // A file the user may not write in place is not theirs to replace either.
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      return Fail(error, FormatText(TIVANE_TR("Tivane", "cannot write %s"), target.c_str()));
    }
    mode = existing.st_mode & 07777;
  }
  staged.folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (staged.folderFd < 0)
    return Fail(error,
                FormatText(TIVANE_TR("Tivane", "cannot create a file in %s"), folder.c_str()));
  // What a killed write left here is finished or cleared first.
  FinishInterruptedSet(staged.folderFd);
  RemoveLeftoverTemporaries(staged.folderFd);
  staged.fd = OpenTemporaryFile(staged.folderFd, mode, staged.tempName);
  m_staged.push_back(std::move(staged));
  const int fd = m_staged.back().fd;
  if (fd < 0)
    return Fail(error,
                FormatText(TIVANE_TR("Tivane", "cannot create a file in %s"), folder.c_str()));
  if (fchmod(fd, mode) != 0 || !WriteAll(fd, data, size) || fsync(fd) != 0) {
    return Fail(error, FormatText(TIVANE_TR("Tivane", "cannot write %s"), target.c_str()));
  }
  return true;
}

std::vector<std::string> AtomicFileSet::ReplacedFiles() const {
  std::vector<std::string> replaced;
  for (const Staged& s : m_staged) {
    if (s.target.kind == OutputTarget::Kind::File && s.target.exists) {
      replaced.push_back(s.target.path);
    }
  }
  return replaced;
}

bool AtomicFileSet::LinkNewFile() {
  if (m_staged.size() != 1) return false;
  Staged& s = m_staged.front();
  if (s.target.kind != OutputTarget::Kind::File || s.target.exists || !s.tempName.empty()) {
    return false;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(s.fd);
  if (linkat(AT_FDCWD, self.c_str(), s.folderFd, BaseName(s.target.path).c_str(),
             AT_SYMLINK_FOLLOW) != 0) {
    return false;  // taken meanwhile, or no /proc: named and renamed as any other
  }
  fsync(s.folderFd);
  Reached(CommitStep::FoldersSynced);
  Discard();
  return true;
}

bool AtomicFileSet::Commit(std::string* error) {
  if (LinkNewFile()) return true;
  // Every file gets its name first, so that nothing is renamed while another could still fail.
  std::map<std::string, std::vector<SetJournalEntry>> sets;  // by folder
  for (Staged& s : m_staged) {
    if (s.target.kind != OutputTarget::Kind::File) continue;
    if (s.tempName.empty() && !NameTemporaryFile(s.folderFd, s.fd, s.tempName)) {
      return Fail(error, FormatText(TIVANE_TR("Tivane", "cannot create a file in %s"),
                                    FolderOf(s.target.path).c_str()));
    }
    sets[FolderOf(s.target.path)].push_back({s.tempName, BaseName(s.target.path)});
  }
  Reached(CommitStep::NamesGiven);
  // Streams cannot be taken back: they are written before any file is replaced.
  for (const Staged& s : m_staged) {
    if (s.target.kind == OutputTarget::Kind::Stream && !WriteStream(s.target, s.streamBytes)) {
      return Fail(error, FormatText(TIVANE_TR("Tivane", "cannot write %s"), s.target.path.c_str()));
    }
  }
  // Several files for one folder go in through its journal: a kill among the renames leaves
  // it for the next write there to finish the set.
  std::map<std::string, std::pair<int, int>> journals;  // folder: its descriptor, the journal's
  for (const Staged& s : m_staged) {
    const std::string folder = FolderOf(s.target.path);
    if (s.target.kind != OutputTarget::Kind::File || sets[folder].size() < 2 ||
        journals.count(folder) != 0) {
      continue;
    }
    const int journal = WriteSetJournal(s.folderFd, sets[folder]);
    if (journal < 0) {
      for (const auto& [name, fds] : journals) RemoveSetJournal(fds.first, fds.second);
      return Fail(error,
                  FormatText(TIVANE_TR("Tivane", "cannot write a journal in %s"), folder.c_str()));
    }
    journals[folder] = {s.folderFd, journal};
  }
  if (!journals.empty()) Reached(CommitStep::JournalWritten);
  for (Staged& s : m_staged) {
    if (s.target.kind != OutputTarget::Kind::File) continue;
    if (renameat(s.folderFd, s.tempName.c_str(), s.folderFd, BaseName(s.target.path).c_str()) !=
        0) {
      for (const auto& [name, fds] : journals) RemoveSetJournal(fds.first, fds.second);
      return Fail(error,
                  FormatText(TIVANE_TR("Tivane", "cannot replace %s"), s.target.path.c_str()));
    }
    s.tempName.clear();
    Reached(CommitStep::Renamed);
  }
  for (const Staged& s : m_staged) {
    if (s.folderFd >= 0) fsync(s.folderFd);  // some file systems cannot; the renames are done
  }
  Reached(CommitStep::FoldersSynced);
  for (const auto& [name, fds] : journals) RemoveSetJournal(fds.first, fds.second);
  if (!journals.empty()) Reached(CommitStep::JournalRemoved);
  Discard();
  return true;
}

bool WriteFileAtomically(const std::string& path, const void* data, size_t size,
                         std::string* error, LinkPolicy links) {
  AtomicFileSet set(links);
  return set.Stage(path, data, size, error) && set.Commit(error);
}

}  // namespace tivane
