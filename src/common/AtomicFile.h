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

}  // namespace tivane
