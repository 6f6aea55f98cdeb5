// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/FieldChanges.h"

#include <cstdio>

#include "db/DisplayTexts.h"
#include "db/DvbText.h"
#include "db/ListTables.h"

namespace tivane {
namespace {

// Reports how two records differ, as a field name with the text before and after. Each public
// comparison picks the columns, cell formatter and named identity bytes for its record type and
// hands them to one shared routine, which looks at the displayed cells first and at raw bytes only
// if no cell differs. To ignore identities, the second record is first given those of the first,
// so both stages see them as equal.
constexpr int kProgramSatIdColumn = 1;
constexpr int kProgramTpIdColumn = 2;

// Identity bytes that no column of the list shows, named in place of their byte numbers.
struct NamedBytes {
  const char* name;
  size_t offset;
  size_t size;  // 1 or 2 (little-endian)
};
// An array can't have zero length, so this holds one entry with a null name, which Compare passes
// over.
constexpr NamedBytes kNoNamedBytes[] = {{nullptr, 0, 0}};
constexpr NamedBytes kSatelliteIdentities[] = {{"SatID", 1, 1}};
constexpr NamedBytes kTransponderIdentities[] = {{"SatID", 1, 1}, {"TpID", 4, 2}, {"TpAux", 6, 2}};

template <typename Record>
std::string HexValue(const Record& r, size_t offset, size_t size) {
  // The low byte comes first: bytes 34 12 at `offset` give "1234". A one-byte value prints two
  // digits.
  unsigned value = r.Bytes()[offset];
  if (size == 2) value |= static_cast<unsigned>(r.Bytes()[offset + 1]) << 8;
  char text[8];
  std::snprintf(text, sizeof text, size == 2 ? "%04X" : "%02X", value);
  return text;
}

// The columns that differ (never "No."), then any differing byte that no differing column
// explains, so that no change goes unreported: a named identity, or "byte N".
template <typename Record, typename Columns, typename Cell, typename Skip, size_t N>
std::vector<FieldChange> Compare(const Record& a, const Record& b, const Columns& columns,
                                 Cell cell, Skip skip, const NamedBytes (&named)[N]) {
  std::vector<FieldChange> changes;
  // Past this point the records differ in at least one byte, though perhaps in none that changes a
  // displayed cell.
  if (a.Bytes() == b.Bytes()) return changes;  // the usual case: no cell is formatted
  for (int column = 1; column < static_cast<int>(columns.size()); ++column) {
    if (skip(column)) continue;
    const std::string before = cell(a, 0, column);
    const std::string after = cell(b, 0, column);
    if (before != after) {
      changes.push_back({columns[column].title, DvbNameForReport(before), DvbNameForReport(after)});
    }
  }
  // One differing cell is enough to skip the byte scan; it runs only when all compared cells read
  // the same.
  if (!changes.empty()) return changes;
  for (size_t i = 0; i < Record::kSize; ++i) {
    const NamedBytes* field = nullptr;
    for (const NamedBytes& n : named) {
      // The range is half-open: a field at offset 4 of size 2 covers bytes 4 and 5.
      if (n.name && i >= n.offset && i < n.offset + n.size) field = &n;
    }
    if (field) {
      const std::string before = HexValue(a, field->offset, field->size);
      const std::string after = HexValue(b, field->offset, field->size);
      if (before != after) changes.push_back({field->name, before, after});
      // Moves to the field's last byte so that the loop's increment leaves the field. For offset 4
      // and size 2, `i` becomes 5 and then 6, and the field is reported at most once.
      i = field->offset + field->size - 1;
      continue;
    }
    if (a.Bytes()[i] == b.Bytes()[i]) continue;
    char before[8];
    char after[8];
    std::snprintf(before, sizeof before, "0x%02X", a.Bytes()[i]);
    std::snprintf(after, sizeof after, "0x%02X", b.Bytes()[i]);
    changes.push_back({"byte " + std::to_string(i), before, after});
  }
  return changes;
}

// `r` carrying the identities of `model`, so that only the other bytes are compared.
SatelliteRecord WithIdentitiesOf(SatelliteRecord r, const SatelliteRecord& model) {
  r.SetSatID(model.SatID());
  return r;
}

// TpAux is the DBM file's second copy of the satellite number.
TransponderRecord WithIdentitiesOf(TransponderRecord r, const TransponderRecord& model) {
  r.SetSatID(model.SatID());
  r.SetTpID(model.TpID());
  r.SetTpAux(model.TpAux());
  return r;
}

// `r` is taken by value, so the caller's record keeps its own identities.
ProgramRecord WithIdentitiesOf(ProgramRecord r, const ProgramRecord& model) {
  r.SetSatID(model.SatID());
  r.SetTpID(model.TpID());
  return r;
}

}  // namespace

std::vector<FieldChange> ChangedFields(const SatelliteRecord& a, const SatelliteRecord& b,
                                       Identities identities) {
  // The identities go from `a` into a copy of `b`. Two satellites that differ only in SatID then
  // have equal bytes, and Compare returns an empty list at once.
  const SatelliteRecord other = identities == Identities::Ignored ? WithIdentitiesOf(b, a) : b;
  return Compare(a, other, SatelliteColumns(), SatelliteCell, [](int) { return false; },
                 kSatelliteIdentities);
}

std::vector<FieldChange> ChangedFields(const TransponderRecord& a, const TransponderRecord& b,
                                       Identities identities) {
  const TransponderRecord other = identities == Identities::Ignored ? WithIdentitiesOf(b, a) : b;
  return Compare(a, other, TransponderColumns(), TransponderCell, [](int) { return false; },
                 kTransponderIdentities);
}

std::vector<FieldChange> ChangedFields(const ProgramRecord& a, const ProgramRecord& b,
                                       Identities identities) {
  const bool ignored = identities == Identities::Ignored;
  const ProgramRecord other = ignored ? WithIdentitiesOf(b, a) : b;
  return Compare(
      a, other, ProgramColumns(), ProgramCell,
      [ignored](int column) {
        return ignored && (column == kProgramSatIdColumn || column == kProgramTpIdColumn);
      },
      kNoNamedBytes);
}

// Joins the text of column 1 and the polarisation text with a space, using the list's own
// formatters so that the name reads as it does in the list.
std::string TransponderName(const TransponderRecord& r) {
  return TransponderCell(r, 0, 1) + " " + PolarisationListText(r.Polarisation());
}

}  // namespace tivane
