// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a SatcoDX list as the scan for records needs them: a list in memory, or a file
// read in chunks so that a long list never has to fit in memory whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tivane {

class SdxSource {
 public:
  static constexpr size_t kChunkSize = 256 * 1024;
  static constexpr uint64_t kNotFound = UINT64_MAX;

  // The whole list in memory (not copied; it must outlive the source).
  explicit SdxSource(std::string_view data);
  // A file, read `chunkSize` bytes at a time; Open says whether it could be read.
  explicit SdxSource(size_t chunkSize = kChunkSize);
  ~SdxSource();
  SdxSource(const SdxSource&) = delete;
  SdxSource& operator=(const SdxSource&) = delete;

  // Opens the file and reads its first chunk; false when it cannot be opened or read.
  [[nodiscard]] bool Open(const std::string& path);

  // The length of the list (of the file when it was opened).
  uint64_t Size() const { return m_size; }

  // The offset of the first `marker` at or after `from` that ends before the first NUL byte at
  // or after `from`; kNotFound when there is none. Offsets only move forward: bytes before
  // `from` may be let go.
  uint64_t Find(std::string_view marker, uint64_t from);

  // Up to `count` bytes from `from` (fewer where the list ends), valid until the next call.
  std::string_view Bytes(uint64_t from, size_t count);

 private:
  // Reads until the `count` bytes from `from` are held or the file ends.
  void Hold(uint64_t from, size_t count);
  std::string_view Held(uint64_t from) const;
  // The offset of the first NUL byte held at or after `from` (kNotFound: none held). The bytes
  // searched are remembered, so that a scan record by record looks at each byte once.
  uint64_t FirstNul(uint64_t from);

  int m_fd = -1;
  size_t m_chunkSize = kChunkSize;
  uint64_t m_size = 0;
  std::string m_buffer;     // the bytes read from the file and not yet let go
  std::string_view m_held;  // the bytes at hand: the buffer, or the list in memory
  uint64_t m_heldFrom = 0;  // the offset of m_held's first byte
  bool m_atEnd = false;     // nothing more to read
  // The first NUL in [m_nulSearchFrom, m_nulSearchTo) is at m_nulAt (kNotFound: none there).
  uint64_t m_nulSearchFrom = 0;
  uint64_t m_nulSearchTo = 0;
  uint64_t m_nulAt = kNotFound;
};

}  // namespace tivane
