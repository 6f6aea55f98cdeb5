// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/InputBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace tivane {
namespace {

constexpr size_t kFirstRead = size_t{1} << 16;

enum class Drained { Whole, TooLarge, Failed };

// What is left to read of a regular file from the descriptor's offset; -1 when the input is no
// regular file (a pipe, a terminal, a device: its length shows only by reading).
int64_t RegularFileRest(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  const off_t at = lseek(fd, 0, SEEK_CUR);
  return at < 0 || at > info.st_size ? -1 : static_cast<int64_t>(info.st_size - at);
}

// Reads `fd` to its end into `bytes`, holding at most `maxSize` + 1 bytes so that an input one
// byte too long is told from one that fits. Grows the buffer as the input proves longer.
template <typename Bytes>
Drained ReadToEnd(int fd, Bytes& bytes, uint64_t maxSize) {
  const uint64_t hold = maxSize == UINT64_MAX ? maxSize : maxSize + 1;
  const int64_t rest = RegularFileRest(fd);
  if (rest >= 0 && static_cast<uint64_t>(rest) > maxSize) return Drained::TooLarge;
  // A regular file is read in one go (one byte more shows that it did not grow).
  const uint64_t first = rest >= 0 ? static_cast<uint64_t>(rest) + 1 : kFirstRead;
  bytes.resize(static_cast<size_t>(std::min(first, hold)));
  size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got >= hold) return Drained::TooLarge;
      bytes.resize(static_cast<size_t>(std::min<uint64_t>(uint64_t{got} * 2, hold)));
    }
    const ssize_t n = read(fd, reinterpret_cast<char*>(&bytes[0]) + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Drained::Failed;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return Drained::Whole;
}

// Opens `path` for reading, refusing a folder; -1 with errno set when it cannot be.
int OpenForReading(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(fd);
    errno = EISDIR;
    return -1;
  }
  return fd;
}

std::string Reason(const std::string& what) { return what + ": " + std::strerror(errno); }

// Reads the whole of `path` ("-" as standard input when `standardInput`) into `bytes`.
template <typename Bytes>
InputBytes::Outcome ReadPath(const std::string& path, bool standardInput, Bytes& bytes,
                             uint64_t maxSize, std::string& error) {
  const std::string name = standardInput ? InputName(path) : path;
  const int fd = standardInput && IsStandardStream(path) ? STDIN_FILENO : OpenForReading(path);
  if (fd < 0) {
    error = Reason("cannot open " + name);
    return InputBytes::Outcome::CannotOpen;
  }
  InputBytes::Outcome outcome = InputBytes::Outcome::Read;
  try {
    switch (ReadToEnd(fd, bytes, maxSize)) {
      case Drained::Whole:
        break;
      case Drained::TooLarge:
        error = name + " is larger than " + std::to_string(maxSize) + " bytes";
        outcome = InputBytes::Outcome::TooLarge;
        break;
      case Drained::Failed:
        error = Reason("cannot read " + name);
        outcome = InputBytes::Outcome::CannotRead;
        break;
    }
  } catch (const std::bad_alloc&) {
    error = name + ": no memory for its bytes";
    outcome = InputBytes::Outcome::NoMemory;
  }
  if (fd != STDIN_FILENO) close(fd);
  if (outcome != InputBytes::Outcome::Read) Bytes().swap(bytes);
  return outcome;
}

template <typename Bytes>
bool ReadOwnFile(const std::string& path, Bytes& bytes, std::string* error, size_t maxSize) {
  std::string why;
  const InputBytes::Outcome outcome = ReadPath(path, false, bytes, maxSize, why);
  if (error && outcome != InputBytes::Outcome::Read) *error = why;
  return outcome == InputBytes::Outcome::Read;
}

}  // namespace

std::string InputName(const std::string& path) {
  return IsStandardStream(path) ? "standard input" : path;
}

InputBytes ReadInputOnce(const std::string& path, uint64_t maxSize) {
  InputBytes input;
  input.outcome = ReadPath(path, true, input.bytes, maxSize, input.error);
  return input;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error,
                   size_t maxSize) {
  return ReadOwnFile(path, bytes, error, maxSize);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string* error,
                   size_t maxSize) {
  return ReadOwnFile(path, bytes, error, maxSize);
}

bool ReadWholeFile(const std::string& path, FileBytes& bytes, std::string* error, size_t maxSize) {
  return ReadOwnFile(path, bytes, error, maxSize);
}

}  // namespace tivane
