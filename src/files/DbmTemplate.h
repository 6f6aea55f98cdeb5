// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a DBM file that Save writes the database into: the file last opened, or a blank
// one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/FileBytes.h"

namespace tivane {

class DbmTemplate {
 public:
  // A blank file: 6 + 785252 bytes, DataLength 785252, every other byte 0.
  static DbmTemplate Blank();
  // The template of a DBM file's bytes, or nothing (with the reason in `why`) when the bytes are
  // shorter than the fixed tables or their DataLength is out of range.
  static std::optional<DbmTemplate> FromBytes(FileBytes bytes, std::string* why = nullptr);

  uint16_t FileChecksum() const;
  uint32_t DataLength() const;
  // Whether FileChecksum matches the data region.
  bool ChecksumMatches() const;
  // Stores the data region's checksum and DataLength in the header.
  void Seal();

  // The data region (DataLength bytes, the fixed tables at its start).
  uint8_t* Data() { return m_bytes.data() + 6; }
  const uint8_t* Data() const { return m_bytes.data() + 6; }
  // The whole file, tail included.
  const FileBytes& Bytes() const { return m_bytes; }

 private:
  explicit DbmTemplate(FileBytes bytes) : m_bytes(std::move(bytes)) {}
  FileBytes m_bytes;
};

// Whether `size` bytes look like a DBM file (what FromBytes accepts); `why` says what does not.
[[nodiscard]] bool IsDbmFile(const uint8_t* data, size_t size, std::string* why = nullptr);

}  // namespace tivane
