// Writing a file so that a failure never leaves a half-written target behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tivane {

// Writes `size` bytes to a temporary file in the target's folder, flushes it to disk and renames
// it over `path`. On failure the old file is untouched, the temporary is removed, false is
// returned and `error` (when given) says why.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const void* data, size_t size,
                                       std::string* error = nullptr);
[[nodiscard]] inline bool WriteFileAtomically(const std::string& path, const std::string& text,
                                              std::string* error = nullptr) {
  return WriteFileAtomically(path, text.data(), text.size(), error);
}

// Reads a whole file; false when it cannot be opened or read.
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& bytes,
                                 std::string* error = nullptr);
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes,
                                 std::string* error = nullptr);

// Reads up to `limit` bytes from the start of a file into `head` and gives the file's size;
// false (with `error` set) when it cannot be opened.
[[nodiscard]] bool ReadFileHead(const std::string& path, size_t limit, std::vector<uint8_t>& head,
                                uint64_t& size, std::string* error = nullptr);

}  // namespace tivane
