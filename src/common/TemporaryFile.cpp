// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TemporaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <ctime>

namespace tivane {
namespace {

// Makes files that stay out of sight under their final name until their writer has finished, and
// clears away those a killed writer left. OpenTemporaryFile prefers a file with no name and falls
// back to a random one; an empty name tells the caller which it got, and NameTemporaryFile can
// name the unnamed kind later. The exclusive lock taken at opening lasts while the descriptor is
// open, and RemoveLeftoverTemporaries relies on it to tell live files from abandoned ones.
constexpr const char* kPrefix = ".tivane-";
// Must stay equal to the length of kPrefix.
constexpr size_t kPrefixSize = 8;
constexpr size_t kSuffixSize = 6;
constexpr int kAttempts = 100;

std::string FreshName() {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  uint64_t seed = 0;
  if (getrandom(&seed, sizeof seed, 0) != static_cast<ssize_t>(sizeof seed)) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    seed = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(getpid()) << 32);
  }
  std::string name = kPrefix;
  // Takes base-62 digits from the low end: a seed of 125 gives 1, then 2, then zeros, so the name
  // is .tivane-120000.
  for (size_t i = 0; i < kSuffixSize; ++i) {
    name += kDigits[seed % 62];
    seed /= 62;
  }
  return name;
}

// Closes `fd` without changing errno.
int CloseKeepingErrno(int fd) {
  const int saved = errno;
  close(fd);
  errno = saved;
  return -1;
}

}  // namespace

bool IsTemporaryName(const std::string& name) {
  return name.size() == kPrefixSize + kSuffixSize && name.compare(0, kPrefixSize, kPrefix) == 0 &&
         std::all_of(name.begin() + kPrefixSize, name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

int OpenTemporaryFile(int folderFd, mode_t mode, std::string& name) {
  name.clear();
  // An unnamed file can be named later only through /proc.
  if (access("/proc/self/fd", X_OK) == 0) {
    // O_EXCL is left out because with O_TMPFILE it would forbid linking the file later. If the
    // open fails, as on a file system without O_TMPFILE, the named way below is tried.
    const int fd = openat(folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) return flock(fd, LOCK_EX) == 0 ? fd : CloseKeepingErrno(fd);
  }
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string fresh = FreshName();
    const int fd =
        openat(folderFd, fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    // Only a taken name is worth another try; other errors would come back for each fresh name.
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    name = fresh;
    if (flock(fd, LOCK_EX) == 0) return fd;
    unlinkat(folderFd, fresh.c_str(), 0);
    name.clear();
    return CloseKeepingErrno(fd);
  }
  errno = EEXIST;
  return -1;
}

bool NameTemporaryFile(int folderFd, int fd, std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string fresh = FreshName();
    if (linkat(AT_FDCWD, self.c_str(), folderFd, fresh.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name = fresh;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void RemoveLeftoverTemporaries(int folderFd) {
  const int listFd = openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = listFd >= 0 ? fdopendir(listFd) : nullptr;
  if (!dir) {
    if (listFd >= 0) close(listFd);
    return;
  }
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    // O_NONBLOCK keeps a FIFO with a matching name from stalling the sweep, and LOCK_NB below
    // skips a file in use instead of waiting for its writer.
    const int fd = openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info;
    // A live writer holds its file locked; a killed one's lock went with it.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
        flock(fd, LOCK_EX | LOCK_NB) == 0) {
      unlinkat(folderFd, entry->d_name, 0);
    }
    close(fd);
  }
  closedir(dir);
}

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  size_t written = 0;
  while (written < size) {
    const ssize_t n = write(fd, bytes + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // No progress would loop forever, and write sets no errno for it, so EIO gives callers a
    // reason.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace tivane
