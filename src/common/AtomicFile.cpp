#include "common/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace tivane {
namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const void* data, size_t size,
                         std::string* error) {
  std::string pattern = FolderOf(path) + "/.tivane-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return Fail(error, "cannot create a file in " + FolderOf(path));
  const std::string temp(name.data());
  // Keep the permissions of the file being replaced, or the usual ones for a new file.
  struct stat existing;
  const mode_t umaskNow = umask(0);
  umask(umaskNow);
  fchmod(fd, stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : (0666 & ~umaskNow));

  const auto* bytes = static_cast<const uint8_t*>(data);
  size_t written = 0;
  while (written < size) {
    const ssize_t n = write(fd, bytes + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int saved = errno;
      close(fd);
      unlink(temp.c_str());
      errno = saved;
      return Fail(error, "cannot write " + path);
    }
    written += static_cast<size_t>(n);
  }
  if (fsync(fd) != 0 || close(fd) != 0) {
    const int saved = errno;
    unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot write " + path);
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot replace " + path);
  }
  return true;
}

namespace {

// Reads straight into the container, sized from the file's length and grown if it is longer.
template <typename Bytes>
bool ReadInto(const std::string& path, Bytes& bytes, std::string* error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(error, "cannot open " + path);
  struct stat info;
  const bool sized = fstat(fd, &info) == 0 && info.st_size > 0;
  bytes.resize(sized ? static_cast<size_t>(info.st_size) + 1 : size_t{1} << 16);
  size_t got = 0;
  for (;;) {
    if (got == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n = read(fd, reinterpret_cast<char*>(&bytes[0]) + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int saved = errno;
      close(fd);
      bytes.clear();
      errno = saved;
      return Fail(error, "cannot read " + path);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  bytes.resize(got);
  return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error) {
  return ReadInto(path, bytes, error);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string* error) {
  return ReadInto(path, bytes, error);
}

bool ReadFileHead(const std::string& path, size_t limit, std::vector<uint8_t>& head,
                  uint64_t& size, std::string* error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info;
  if (fd < 0 || fstat(fd, &info) != 0) {
    Fail(error, "cannot open " + path);
    if (fd >= 0) close(fd);
    return false;
  }
  head.resize(limit);
  size_t got = 0;
  while (got < head.size()) {
    const ssize_t n = read(fd, head.data() + got, head.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  head.resize(got);
  size = static_cast<uint64_t>(info.st_size);
  return true;
}

}  // namespace tivane
