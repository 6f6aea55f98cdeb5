// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PrivateFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/TemporaryFile.h"
#include "common/TextFormat.h"
#include "common/Translatable.h"

namespace tivane {
namespace {

// Keeps files in one folder held open as a descriptor, so later work stays in the folder that was
// checked even if its path comes to name another. Open vets the folder before an object exists.
// CreateFile and ReplaceFile both take a filled, synced temporary from OpenNewFile and differ in
// how it gets its final name: a link that fails on a taken name, or a rename that replaces it.
// Fail reads errno, so it must run before calls that could change it.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

bool Refuse(std::string* error, const std::string& path, const char* why) {
  if (error) *error = "refusing the folder " + path + ": " + why;
  return false;
}

// Makes the missing folders of `path`, each 0700; a folder already there is left as it is.
void MakeFolders(const std::string& path) {
  // For /a/b/c the parts are /a, /a/b and /a/b/c; the search starts at 1 to skip the root slash.
  // Results of mkdir are ignored because the open that follows in Open reports a folder that is
  // still missing.
  for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty()) mkdir(part.c_str(), 0700);
    if (slash == std::string::npos) return;
  }
}

// Closes `fd` without changing errno.
void CloseKeepingErrno(int fd) {
  const int saved = errno;
  close(fd);
  errno = saved;
}

}  // namespace

std::optional<PrivateFolder> PrivateFolder::Open(const std::string& path, bool create,
                                                 std::string* error) {
  if (create) MakeFolders(path);
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    struct stat link;
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      Refuse(error, path, "it is a symbolic link");
    } else {
      Fail(error, FormatText(TIVANE_TR("Tivane", "cannot open the folder %s"), path.c_str()));
    }
    return std::nullopt;
  }
  struct stat info;
  const char* why = nullptr;
  // Owner and mode come from the descriptor, not the path, so a swap after the open cannot change
  // which folder is judged. Mode 0755 passes; 0775 is refused for its group write bit.
  if (fstat(fd, &info) != 0) {
    why = std::strerror(errno);
  } else if (info.st_uid != geteuid()) {
    why = "it belongs to another user";
  } else if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    why = "others may write in it";
  }
  if (why) {
    close(fd);
    Refuse(error, path, why);
    return std::nullopt;
  }
  return PrivateFolder(fd, path);
}

PrivateFolder::~PrivateFolder() {
  if (m_fd >= 0) close(m_fd);
}

PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept
    : m_fd(other.m_fd), m_path(std::move(other.m_path)) {
  // Leaves the source nothing to close; otherwise its destructor would close the descriptor this
  // object now uses.
  other.m_fd = -1;
}

int PrivateFolder::OpenNewFile(const void* data, size_t size, std::string& temporaryName,
                               std::string* error) {
  const int fd = OpenTemporaryFile(m_fd, 0600, temporaryName);
  if (fd < 0) {
    Fail(error, FormatText(TIVANE_TR("Tivane", "cannot create a file in %s"), m_path.c_str()));
    return -1;
  }
  // The contents are synced before the file gets its final name, so that a crash does not leave
  // that name on unwritten data.
  if (!WriteAll(fd, data, size) || fsync(fd) != 0) {
    Fail(error, FormatText(TIVANE_TR("Tivane", "cannot write a file in %s"), m_path.c_str()));
    if (!temporaryName.empty()) unlinkat(m_fd, temporaryName.c_str(), 0);
    CloseKeepingErrno(fd);
    return -1;
  }
  return fd;
}

bool PrivateFolder::CreateFile(const std::string& name, const void* data, size_t size,
                               std::string* error) {
  std::string temporary;
  const int fd = OpenNewFile(data, size, temporary, error);
  if (fd < 0) return false;
  // linkat never replaces or follows what has the name already.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  // An unnamed file is linked through its /proc entry, itself a symbolic link, so
  // AT_SYMLINK_FOLLOW is needed to reach the file. A named one gets a second hard link, and its
  // temporary name is dropped below.
  const bool linked =
      temporary.empty()
          ? linkat(AT_FDCWD, self.c_str(), m_fd, name.c_str(), AT_SYMLINK_FOLLOW) == 0
          : linkat(m_fd, temporary.c_str(), m_fd, name.c_str(), 0) == 0;
  if (!linked) Fail(error, "cannot create " + m_path + "/" + name);
  const int saved = errno;
  if (!temporary.empty()) unlinkat(m_fd, temporary.c_str(), 0);
  close(fd);
  if (linked) fsync(m_fd);
  errno = saved;
  return linked;
}

bool PrivateFolder::ReplaceFile(const std::string& name, const void* data, size_t size,
                                std::string* error) {
  std::string temporary;
  const int fd = OpenNewFile(data, size, temporary, error);
  if (fd < 0) return false;
  // renameat needs a name to start from, and linkat cannot replace a taken one, so an unnamed file
  // first gets a temporary name.
  bool replaced = temporary.empty() ? NameTemporaryFile(m_fd, fd, temporary) : true;
  replaced = replaced && renameat(m_fd, temporary.c_str(), m_fd, name.c_str()) == 0;
  if (!replaced) {
    Fail(error, "cannot replace " + m_path + "/" + name);
    if (!temporary.empty()) unlinkat(m_fd, temporary.c_str(), 0);
  }
  CloseKeepingErrno(fd);
  if (replaced) fsync(m_fd);
  return replaced;
}

bool PrivateFolder::ReadFile(const std::string& name, std::vector<uint8_t>& bytes,
                             uint64_t maxSize, std::string* error) const {
  const std::string path = m_path + "/" + name;
  // O_NONBLOCK keeps a FIFO of this name from hanging the open; the type check below then rejects
  // it.
  const int fd = openat(m_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Fail(error, FormatText(TIVANE_TR("Tivane", "cannot open %s"), path.c_str()));
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    // When fstat succeeded on something other than a regular file, errno holds no reason, so Fail
    // is given one.
    errno = EINVAL;
    return Fail(error, FormatText(TIVANE_TR("Tivane", "cannot read %s"), path.c_str()));
  }
  if (static_cast<uint64_t>(info.st_size) > maxSize) {
    close(fd);
    if (error) *error = path + " is larger than " + std::to_string(maxSize) + " bytes";
    return false;
  }
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  bytes.resize(got);
  return true;
}

std::optional<uint64_t> PrivateFolder::FileSize(const std::string& name) const {
  struct stat info;
  if (fstatat(m_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  return static_cast<uint64_t>(info.st_size);
}

std::vector<std::string> PrivateFolder::FileNames() const {
  std::vector<std::string> names;
  // A separate descriptor is opened because closedir closes the one it was given, and m_fd must
  // outlive the listing.
  const int listFd = openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = listFd >= 0 ? fdopendir(listFd) : nullptr;
  if (!dir) {
    if (listFd >= 0) close(listFd);
    return names;
  }
  while (const dirent* entry = readdir(dir)) {
    if (FileSize(entry->d_name)) names.push_back(entry->d_name);
  }
  closedir(dir);
  return names;
}

void PrivateFolder::Remove(const std::string& name) { unlinkat(m_fd, name.c_str(), 0); }

int PrivateFolder::OpenAt(const std::string& name, int flags) const {
  return openat(m_fd, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0600);
}

}  // namespace tivane
