// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>

namespace tivane {
namespace {

constexpr const char* kTempPrefix = ".tivane-";
constexpr size_t kTempSuffixSize = 6;
constexpr time_t kStaleAge = 24 * 60 * 60;

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// Closes `fd` and removes `name` (when it has one) without changing errno.
void Discard(int fd, const std::string& name) {
  const int saved = errno;
  if (fd >= 0) close(fd);
  if (!name.empty()) unlink(name.c_str());
  errno = saved;
}

bool IsOurTemporaryName(const char* name) {
  const size_t prefix = std::strlen(kTempPrefix);
  if (std::strncmp(name, kTempPrefix, prefix) != 0) return false;
  if (std::strlen(name) != prefix + kTempSuffixSize) return false;
  return std::all_of(name + prefix, name + prefix + kTempSuffixSize,
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes temporaries a killed write of this user left in `folder` more than a day ago.
void RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  const time_t now = std::time(nullptr);
  while (const dirent* entry = readdir(dir)) {
    if (!IsOurTemporaryName(entry->d_name)) continue;
    struct stat info;
    if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == geteuid() && now - info.st_mtime > kStaleAge) {
      unlinkat(dirfd(dir), entry->d_name, 0);
    }
  }
  closedir(dir);
}

// A fresh ".tivane-XXXXXX" name in `folder`; `attempt` makes each try differ.
std::string TemporaryName(const std::string& folder, unsigned attempt) {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  unsigned long long seed = static_cast<unsigned long long>(now.tv_nsec) ^
                            (static_cast<unsigned long long>(getpid()) << 20) ^
                            (static_cast<unsigned long long>(attempt) * 0x9E3779B97F4A7C15ull);
  std::string name = folder + "/" + kTempPrefix;
  for (size_t i = 0; i < kTempSuffixSize; ++i) {
    name += kDigits[seed % 62];
    seed /= 62;
  }
  return name;
}

// Gives the unnamed file `fd` a temporary name in `folder`.
bool LinkUnnamed(int fd, const std::string& folder, std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName(folder, attempt);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) break;
  }
  name.clear();
  return false;
}

// An unnamed file in `folder` when the system offers one and it can be named later through
// /proc, otherwise a named temporary (`name` set).
int OpenTemporary(const std::string& folder, mode_t mode, std::string& name) {
  name.clear();
#ifdef O_TMPFILE
  if (access("/proc/self/fd", X_OK) == 0) {
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
  }
#endif
  std::string pattern = folder + "/" + kTempPrefix + std::string(kTempSuffixSize, 'X');
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = mkostemp(buffer.data(), O_CLOEXEC);
  if (fd >= 0) name = buffer.data();
  return fd;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  size_t written = 0;
  while (written < size) {
    const ssize_t n = write(fd, bytes + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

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

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // some file systems cannot; the renames are done either way
  close(fd);
}

}  // namespace

std::string PathInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

AtomicFileSet::~AtomicFileSet() {
  for (const Staged& s : m_staged) Discard(s.fd, s.tempName);
}

bool AtomicFileSet::Fail(std::string* error, const std::string& what) {
  const int saved = errno;
  for (const Staged& s : m_staged) Discard(s.fd, s.tempName);
  m_staged.clear();
  errno = saved;
  return tivane::Fail(error, what);
}

bool AtomicFileSet::Stage(const std::string& path, const void* data, size_t size,
                          std::string* error) {
  Staged staged;
  std::string refused;
  if (!FindOutputTarget(path, m_links, staged.target, &refused)) {
    const int saved = errno;
    Fail(nullptr, "");
    if (error) *error = refused;
    errno = saved;
    return false;
  }
  if (staged.target.kind == OutputTarget::Kind::Stream) {
    staged.streamBytes.assign(static_cast<const char*>(data), size);
    m_staged.push_back(std::move(staged));
    return true;
  }
  const std::string& target = staged.target.path;
  const std::string folder = FolderOf(target);
  mode_t mode = 0666 & ~ProcessUmask();
  struct stat existing;
  if (staged.target.exists && lstat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    // A file the user may not write in place is not theirs to replace either.
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      return Fail(error, "cannot write " + target);
    }
    mode = existing.st_mode & 07777;
  }
  RemoveStaleTemporaries(folder);

  staged.fd = OpenTemporary(folder, mode, staged.tempName);
  if (staged.fd < 0) return Fail(error, "cannot create a file in " + folder);
  if (fchmod(staged.fd, mode) != 0 || !WriteAll(staged.fd, data, size) || fsync(staged.fd) != 0) {
    Discard(staged.fd, staged.tempName);
    return Fail(error, "cannot write " + target);
  }
  m_staged.push_back(std::move(staged));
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

bool AtomicFileSet::Commit(std::string* error) {
  // Every file gets its name first, so that nothing is renamed while another could still fail.
  for (Staged& s : m_staged) {
    if (s.target.kind == OutputTarget::Kind::File && s.tempName.empty() &&
        !LinkUnnamed(s.fd, FolderOf(s.target.path), s.tempName)) {
      return Fail(error, "cannot create a file in " + FolderOf(s.target.path));
    }
  }
  // Streams cannot be taken back: they are written before any file is replaced.
  for (const Staged& s : m_staged) {
    if (s.target.kind == OutputTarget::Kind::Stream && !WriteStream(s.target, s.streamBytes)) {
      return Fail(error, "cannot write " + s.target.path);
    }
  }
  std::set<std::string> folders;
  while (!m_staged.empty()) {
    Staged& s = m_staged.front();
    if (s.target.kind == OutputTarget::Kind::File) {
      if (rename(s.tempName.c_str(), s.target.path.c_str()) != 0) {
        return Fail(error, "cannot replace " + s.target.path);
      }
      close(s.fd);
      folders.insert(FolderOf(s.target.path));
    }
    m_staged.erase(m_staged.begin());
  }
  for (const std::string& folder : folders) SyncFolder(folder);
  return true;
}

bool WriteFileAtomically(const std::string& path, const void* data, size_t size,
                         std::string* error, LinkPolicy links) {
  AtomicFileSet set(links);
  return set.Stage(path, data, size, error) && set.Commit(error);
}

}  // namespace tivane
