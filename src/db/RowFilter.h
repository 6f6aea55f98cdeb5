// SPDX-License-Identifier: GPL-3.0-or-later
// The list's find-as-you-type filter: which rows a typed text matches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane {

// Names match by case-insensitive substring. A decimal number also matches a program's service
// id, PIDs and its transponder's frequency (MHz or kHz) and symbol rate, or a transponder's
// frequency, symbol rate, stream and network id; four hexadecimal digits or 0x... match the
// service id as the list shows it.
class RowFilter {
 public:
  // `text` is UTF-8, as typed; a name matches through its own character set.
  explicit RowFilter(const std::string& text);

  bool Empty() const { return m_folded.empty(); }
  bool Matches(const SatelliteRecord& satellite) const;
  bool Matches(const TransponderRecord& transponder) const;
  // `transponder` is the program's transponder, or null when it has none.
  bool Matches(const ProgramRecord& program, const TransponderRecord* transponder) const;

 private:
  bool NameMatches(const std::string& name) const;
  bool NumberIs(int64_t value) const { return m_number && *m_number == value; }

  std::u32string m_folded;
  std::optional<int64_t> m_number;
  std::optional<uint32_t> m_hexServiceId;
};

// Indexes of the rows the filter matches, ascending (every row for an empty filter).
std::vector<int> MatchingRows(const ChannelDatabase& db, const std::vector<ProgramNode>& rows,
                              const RowFilter& filter);
std::vector<int> MatchingRows(const std::vector<TransponderNode>& rows, const RowFilter& filter);
std::vector<int> MatchingRows(const std::vector<SatelliteNode>& rows, const RowFilter& filter);

}  // namespace tivane
