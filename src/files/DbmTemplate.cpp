// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DbmTemplate.h"

#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "db/ByteOrder.h"
#include "files/DbmLayout.h"

namespace tivane {

bool IsDbmFile(const uint8_t* data, size_t size, std::string* why) {
  auto fail = [why](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  // The size has to be tested first: DataLength lies in the header read below, and size -
  // kHeaderSize is unsigned and would wrap around for a shorter input.
  if (size < dbm::kHeaderSize + dbm::kTablesSize) {
    return fail(
        FormatText(TIVANE_TR("Tivane", "the file is %zu bytes long, a DBM file at least %zu"), size,
                   static_cast<size_t>(dbm::kHeaderSize + dbm::kTablesSize)));
  }
  const uint32_t length = ReadLe32(data + dbm::kDataLengthOffset);
  // DataLength may be smaller than what follows the header. The bytes beyond it are the tail,
  // which stays in the template and is written out again.
  if (length < dbm::kTablesSize || length > size - dbm::kHeaderSize) {
    return fail(FormatText(TIVANE_TR("Tivane", "DataLength %u is not between %zu and %zu"),
                           static_cast<unsigned>(length), static_cast<size_t>(dbm::kTablesSize),
                           static_cast<size_t>(size - dbm::kHeaderSize)));
  }
  return true;
}

DbmTemplate DbmTemplate::Blank() {
  FileBytes bytes(dbm::kHeaderSize + dbm::kTablesSize, 0);
  // DataLength must be in place before Seal, which reads it to know how many bytes to sum.
  WriteLe32(bytes.data() + dbm::kDataLengthOffset, static_cast<uint32_t>(dbm::kTablesSize));
  DbmTemplate t(std::move(bytes));
  t.Seal();
  return t;
}

// The checksum is not compared here, so a file whose checksum differs still becomes a template;
// ChecksumMatches is the separate test for that.
std::optional<DbmTemplate> DbmTemplate::FromBytes(FileBytes bytes, std::string* why) {
  if (!IsDbmFile(bytes.data(), bytes.size(), why)) return std::nullopt;
  return DbmTemplate(std::move(bytes));
}

uint16_t DbmTemplate::FileChecksum() const {
  return ReadLe16(m_bytes.data() + dbm::kChecksumOffset);
}

uint32_t DbmTemplate::DataLength() const {
  return ReadLe32(m_bytes.data() + dbm::kDataLengthOffset);
}

bool DbmTemplate::ChecksumMatches() const {
  return DbmChecksum(Data(), DataLength()) == FileChecksum();
}

// Has to be called after each change to the data region, or ChecksumMatches no longer holds. Only
// the first DataLength bytes are summed, so the tail has no influence.
void DbmTemplate::Seal() {
  const uint32_t length = DataLength();
  WriteLe16(m_bytes.data() + dbm::kChecksumOffset, DbmChecksum(Data(), length));
  WriteLe32(m_bytes.data() + dbm::kDataLengthOffset, length);
}

}  // namespace tivane
