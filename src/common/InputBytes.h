// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an input whole into memory, once: a file, "-" for standard input, a FIFO, a terminal or
// a character device. Recognising and parsing then work on the bytes, so that a pipe is never
// opened or read twice and an endless device is stopped at the cap of what is expected from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/FileBytes.h"

namespace tivane {

// The name that stands for standard input (and, as an output, for standard output).
constexpr const char* kStandardStream = "-";

// Whether `path` names standard input or output rather than a file.
[[nodiscard]] inline bool IsStandardStream(const std::string& path) {
  return path == kStandardStream;
}

// What reading one input did.
struct InputBytes {
  enum class Outcome {
    Read,        // `bytes` holds the whole input
    CannotOpen,  // missing, not permitted, a folder, a socket: "cannot open PATH: reason"
    CannotRead,  // a read failed partway: "cannot read PATH: reason"
    TooLarge,    // more than the cap: "PATH is larger than N bytes"; nothing is kept
    NoMemory,    // the bytes did not fit into memory
  };
  Outcome outcome = Outcome::CannotOpen;
  FileBytes bytes;
  std::string error;  // names the input and the reason; empty when read

  [[nodiscard]] bool Read() const { return outcome == Outcome::Read; }
};

// Reads `path` ("-": standard input, which stays open) to its end, keeping at most `maxSize`
// bytes: a regular file larger than that is refused from its size before anything is read, a
// stream or device as soon as it gave one byte more.
[[nodiscard]] InputBytes ReadInputOnce(const std::string& path, uint64_t maxSize);

// How the messages name `path`: "standard input" for "-", the path otherwise.
[[nodiscard]] std::string InputName(const std::string& path);

// Reads a whole file the program keeps itself (a backup, a recovery copy); false when it cannot
// be opened or read, or when it holds more than `maxSize` bytes. "-" is a file of that name.
constexpr size_t kNoSizeLimit = std::numeric_limits<size_t>::max();
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& bytes,
                                 std::string* error = nullptr, size_t maxSize = kNoSizeLimit);
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes,
                                 std::string* error = nullptr, size_t maxSize = kNoSizeLimit);
// The same into bytes that are not zero-filled before the read: for large inputs.
[[nodiscard]] bool ReadWholeFile(const std::string& path, FileBytes& bytes,
                                 std::string* error = nullptr, size_t maxSize = kNoSizeLimit);

}  // namespace tivane
