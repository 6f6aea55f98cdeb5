// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecoveryFile.h"

#include <cstring>

#include "common/Translatable.h"
#include "db/ByteOrder.h"
#include "files/Crc32.h"

namespace tivane {
namespace {

// "TIVANE-RECOVERY", a format number and the CRC-32 of the body that follows: fixed fields, the
// file name, the records and the template, all little-endian.
constexpr char kMagic[] = "TIVANE-RECOVERY";
// 15 letters and the NUL make 16, so the CRC stands at byte 20 and the body starts at byte 24.
constexpr size_t kMagicSize = sizeof kMagic;  // with its NUL
constexpr uint32_t kFormat = 2;
constexpr size_t kCrcAt = kMagicSize + 4;
constexpr size_t kBodyAt = kCrcAt + 4;
// Bits of one flag word; DecodeRecovery refuses a word with any other bit, so a new flag must be
// added to its mask too.
constexpr uint32_t kUnlinkedImage = 1;
constexpr uint32_t kModified = 2;
constexpr uint32_t kFileIsDbm = 4;

// Collects the copy field by field. Nothing marks a field's type or place, so Reader has to take
// the fields in the same order.
class Writer {
 public:
  void Bytes(const void* data, size_t size) {
    if (size == 0) return;
    const auto* p = static_cast<const uint8_t*>(data);
    m_out.insert(m_out.end(), p, p + size);
  }
  void U32(uint32_t v) {
    uint8_t b[4];
    WriteLe32(b, v);
    Bytes(b, 4);
  }
  void U64(uint64_t v) {
    U32(static_cast<uint32_t>(v));
    U32(static_cast<uint32_t>(v >> 32));
  }
  // Writes the count, then the records back to back without sizes; Reader steps through them by
  // Record::kSize.
  template <typename List>
  void Records(const List& list) {
    U32(static_cast<uint32_t>(list.size()));
    for (const auto& r : list) Bytes(r.Bytes().data(), r.Bytes().size());
  }
  // Moves the buffer out, so this is the last call on a Writer.
  std::vector<uint8_t> Take() { return std::move(m_out); }

 private:
  std::vector<uint8_t> m_out;
};

// Walks the bytes with one position that never passes their end. It keeps a reference, so the
// vector must outlive it. A failed read returns false, and the caller has to give up the decoding
// then.
class Reader {
 public:
  Reader(const std::vector<uint8_t>& in, size_t at) : m_in(in), m_at(at) {}
  bool Bytes(void* data, size_t size) {
    // Compares with what is left instead of adding to the position, so a huge size cannot overflow
    // the sum.
    if (m_in.size() - m_at < size) return false;
    if (size == 0) return true;  // an empty field may have no storage at all
    std::memcpy(data, m_in.data() + m_at, size);
    m_at += size;
    return true;
  }
  bool U32(uint32_t& v) {
    uint8_t b[4];
    if (!Bytes(b, 4)) return false;
    v = ReadLe32(b);
    return true;
  }
  bool U64(uint64_t& v) {
    uint32_t low = 0;
    uint32_t high = 0;
    if (!U32(low) || !U32(high)) return false;
    v = low | (static_cast<uint64_t>(high) << 32);
    return true;
  }
  // Reads a count and that many records; a count that the rest cannot hold is refused before
  // anything is allocated.
  template <typename Record, typename Append>
  bool Records(size_t limit, Append append) {
    uint32_t count = 0;
    // Dividing avoids a product that could overflow: with 100 bytes left and 30-byte records, 100
    // / 30 = 3, so a count of 4 is refused.
    if (!U32(count) || count > limit || (m_in.size() - m_at) / Record::kSize < count) return false;
    for (uint32_t i = 0; i < count; ++i) {
      append(Record::FromBytes(m_in.data() + m_at));
      m_at += Record::kSize;
    }
    return true;
  }
  bool AtEnd() const { return m_at == m_in.size(); }

 private:
  const std::vector<uint8_t>& m_in;
  size_t m_at;
};

}  // namespace

std::vector<uint8_t> EncodeRecovery(const RecoveryData& data) {
  Writer w;
  w.Bytes(kMagic, kMagicSize);
  w.U32(kFormat);
  w.U32(0);  // the body's CRC, filled in at the end
  const ChannelDatabase& db = data.db;
  w.U32((db.UnlinkedImage() ? kUnlinkedImage : 0u) | (db.Modified() ? kModified : 0u) |
        (data.fileIsDbm ? kFileIsDbm : 0u));
  w.U32(static_cast<uint32_t>(data.undoPosition));
  w.U64(static_cast<uint64_t>(data.writtenAt));
  w.U32(static_cast<uint32_t>(data.fileName.size()));
  w.Bytes(data.fileName.data(), data.fileName.size());
  w.Records(db.Satellites());
  w.Records(db.Transponders());
  w.Records(db.TvPrograms());
  w.Records(db.RadioPrograms());
  // A named empty buffer, so that the reference below has something to refer to when there is no
  // template.
  const FileBytes none;
  const FileBytes& dbm = data.dbmTemplate ? data.dbmTemplate->Bytes() : none;
  // Presence is stored apart from the size, so a missing template is told from an empty one.
  w.U32(data.dbmTemplate ? 1 : 0);
  w.U32(static_cast<uint32_t>(dbm.size()));
  w.Bytes(dbm.data(), dbm.size());
  std::vector<uint8_t> out = w.Take();
  // Comes last because it needs the finished body. The sum covers byte 24 to the end, not the
  // magic, the format number or itself.
  WriteLe32(out.data() + kCrcAt, Crc32Mpeg2(out.data() + kBodyAt, out.size() - kBodyAt));
  return out;
}

std::optional<RecoveryData> DecodeRecovery(const std::vector<uint8_t>& bytes, std::string* why) {
  const auto fail = [why](const char* reason) -> std::optional<RecoveryData> {
    if (why) *why = TranslatedText(reason);
    return std::nullopt;
  };
  if (bytes.size() > kLargestRecoveryCopy)
    return fail(TIVANE_TR("Tivane", "larger than any recovery copy"));
  Reader r(bytes, 0);
  char magic[kMagicSize];
  uint32_t format = 0;
  uint32_t crc = 0;
  // Once these reads succeed, at least 24 bytes are present, so the subtraction in the CRC check
  // below cannot wrap.
  if (!r.Bytes(magic, kMagicSize) || std::memcmp(magic, kMagic, kMagicSize) != 0 ||
      !r.U32(format) || format != kFormat || !r.U32(crc)) {
    return fail(TIVANE_TR("Tivane", "not a recovery copy"));
  }
  if (Crc32Mpeg2(bytes.data() + kBodyAt, bytes.size() - kBodyAt) != crc) {
    return fail(TIVANE_TR("Tivane", "damaged: its checksum does not match"));
  }
  RecoveryData data;
  uint32_t flags = 0;
  uint32_t undo = 0;
  uint64_t written = 0;
  uint32_t nameSize = 0;
  // The name's length is bounded here, before the resize below allocates for it.
  if (!r.U32(flags) || (flags & ~(kUnlinkedImage | kModified | kFileIsDbm)) != 0 ||
      !r.U32(undo) || !r.U64(written) || !r.U32(nameSize) || nameSize > kMaxFileName) {
    return fail(TIVANE_TR("Tivane", "damaged header"));
  }
  data.fileName.resize(nameSize);
  if (!r.Bytes(data.fileName.data(), nameSize)) return fail(TIVANE_TR("Tivane", "damaged header"));
  ChannelDatabase& db = data.db;
  // The lists come in the order EncodeRecovery wrote them, and && stops at the first bad one.
  // Records appended by then are in the local data only, which is dropped on failure.
  const bool records =
      r.Records<SatelliteRecord>(kRecoverySatellites,
                                 [&](const SatelliteRecord& s) { db.AppendSatellite(s); }) &&
      r.Records<TransponderRecord>(kRecoveryListRecords,
                                   [&](const TransponderRecord& t) { db.AppendTransponder(t); }) &&
      r.Records<ProgramRecord>(kRecoveryListRecords, [&](const ProgramRecord& p) {
        db.AppendProgram(ProgramListKind::Tv, p);
      }) &&
      r.Records<ProgramRecord>(kRecoveryListRecords, [&](const ProgramRecord& p) {
        db.AppendProgram(ProgramListKind::Radio, p);
      });
  if (!records) return fail(TIVANE_TR("Tivane", "damaged records, or more than the editor holds"));
  uint32_t hasTemplate = 0;
  uint32_t templateSize = 0;
  // A size without a template is refused, and the size is bounded before the buffer is allocated.
  if (!r.U32(hasTemplate) || hasTemplate > 1 || !r.U32(templateSize) ||
      templateSize > kRecoveryTemplate || (!hasTemplate && templateSize != 0)) {
    return fail(TIVANE_TR("Tivane", "damaged template"));
  }
  FileBytes dbm(templateSize);  // written whole by the read below, or not used
  // Bytes left over after the template make the copy invalid, even when the CRC matches.
  if (!r.Bytes(dbm.data(), dbm.size()) || !r.AtEnd())
    return fail(TIVANE_TR("Tivane", "damaged template"));
  if (hasTemplate) {
    data.dbmTemplate = DbmTemplate::FromBytes(std::move(dbm));
    if (!data.dbmTemplate) return fail(TIVANE_TR("Tivane", "damaged template"));
  }
  // The flags are set after the appends, so the copy's own values stand whatever appending does to
  // them.
  db.SetUnlinkedImage(flags & kUnlinkedImage);
  db.SetModified(flags & kModified);
  data.fileIsDbm = flags & kFileIsDbm;
  data.undoPosition = static_cast<int>(undo);
  data.writtenAt = static_cast<std::time_t>(written);
  return data;
}

}  // namespace tivane
