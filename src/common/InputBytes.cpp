// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/InputBytes.h"
#include "common/TextFormat.h"
#include "common/Translatable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace tivane {
namespace {

// The first and the largest piece a stream is read in.
constexpr uint64_t kFirstRead = uint64_t{1} << 16;
constexpr uint64_t kLargestPiece = uint64_t{1} << 20;

enum class Drained { Whole, TooLarge, Failed };

// What is left to read of a regular file from the descriptor's offset; -1 when the input is no
// regular file (a pipe, a terminal, a device: its length shows only by reading).
int64_t RegularFileRest(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  const off_t at = lseek(fd, 0, SEEK_CUR);
  return at < 0 || at > info.st_size ? -1 : static_cast<int64_t>(info.st_size - at);
}

// Reads from `fd` into `data` until `size` bytes are there or the input ends: how many came, or
// -1 when a read failed.
ssize_t ReadUpTo(int fd, char* data, size_t size) {
  size_t got = 0;
  while (got < size) {
    const ssize_t n = read(fd, data + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

// Reads `fd` to its end into `bytes`, holding at most `maxSize` + 1 bytes so that an input one
// byte too long is told from one that fits. A regular file is read in one go (one byte more
// shows that it did not grow). Any other input, and a file that grew, is read in pieces that are
// put together at its end, one piece at a time: a buffer grown by doubling would hold the input
// twice while it is copied.
template <typename Bytes>
Drained ReadToEnd(int fd, Bytes& bytes, uint64_t maxSize) {
  const uint64_t hold = maxSize == UINT64_MAX ? maxSize : maxSize + 1;
  const int64_t rest = RegularFileRest(fd);
  if (rest >= 0 && static_cast<uint64_t>(rest) > maxSize) return Drained::TooLarge;
  std::vector<Bytes> pieces;
  uint64_t total = 0;
  uint64_t next = rest >= 0 ? static_cast<uint64_t>(rest) + 1 : kFirstRead;
  for (;;) {
    if (total >= hold) return Drained::TooLarge;
    Bytes& piece = pieces.emplace_back();
    piece.resize(static_cast<size_t>(std::min(next, hold - total)));
    const ssize_t got = ReadUpTo(fd, reinterpret_cast<char*>(&piece[0]), piece.size());
    if (got < 0) return Drained::Failed;
    total += static_cast<uint64_t>(got);
    if (static_cast<size_t>(got) < piece.size()) {
      piece.resize(static_cast<size_t>(got));
      break;
    }
    next = std::min<uint64_t>(piece.size() * 2, kLargestPiece);
  }
  if (pieces.size() == 1) {
    bytes = std::move(pieces.front());
    return Drained::Whole;
  }
  bytes.resize(static_cast<size_t>(total));
  auto at = bytes.begin();
  for (Bytes& piece : pieces) {
    at = std::copy(piece.begin(), piece.end(), at);
    Bytes().swap(piece);
  }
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
    error = Reason(FormatText(TIVANE_TR("Tivane", "cannot open %s"), name.c_str()));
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
        error = Reason(FormatText(TIVANE_TR("Tivane", "cannot read %s"), name.c_str()));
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
