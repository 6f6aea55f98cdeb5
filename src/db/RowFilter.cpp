// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/RowFilter.h"

#include <cctype>
#include <cstdlib>

#include "db/NameFolding.h"

namespace tivane {
namespace {

// Decides which list rows a typed text matches. The RowFilter constructor parses the text once
// into a folded string, an optional decimal number and an optional hexadecimal service id; the
// Matches overloads then test a record against these, and an empty text matches everything. The
// MatchingRows overloads run them over the rows through RowsWhere and return ascending indexes.
bool AllOf(const std::string& text, int (*test)(int)) {
  for (char c : text) {
    if (!test(static_cast<unsigned char>(c))) return false;
  }
  // Empty text must fail, or the constructor would read it as the number 0.
  return !text.empty();
}

std::optional<uint32_t> HexServiceId(const std::string& text) {
  std::string digits = text;
  // With 0x, one to four digits will do: "0x1F" gives 31. Without it exactly four are needed, so
  // "1F" is no service id.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits = digits.substr(2);
  } else if (digits.size() != 4) {
    return std::nullopt;
  }
  if (digits.size() > 4 || !AllOf(digits, isxdigit)) return std::nullopt;
  return static_cast<uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
}

template <typename Node, typename MatchFn>
std::vector<int> RowsWhere(const std::vector<Node>& rows, MatchFn matches) {
  std::vector<int> matching;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (matches(*rows[i])) matching.push_back(static_cast<int>(i));
  }
  return matching;
}

}  // namespace

RowFilter::RowFilter(const std::string& text) : m_folded(FoldedText(text)) {
  // Ten digits cover every 32-bit value and cannot overflow the 64-bit number. A text such as
  // "1234" is kept both as decimal 1234 and as hexadecimal 0x1234 (4660).
  if (text.size() <= 10 && AllOf(text, isdigit)) m_number = std::strtoll(text.c_str(), nullptr, 10);
  m_hexServiceId = HexServiceId(text);
}

bool RowFilter::NameMatches(const std::string& name) const {
  return FoldedNameText(name).find(m_folded) != std::u32string::npos;
}

bool RowFilter::Matches(const SatelliteRecord& satellite) const {
  return Empty() || NameMatches(satellite.Name());
}

bool RowFilter::Matches(const TransponderRecord& t) const {
  if (Empty()) return true;
  const int64_t freq = static_cast<int32_t>(t.Freq());
  // The division drops the fraction: 11953500 matches 11953 as well as 11953500.
  return NumberIs(freq / 1000) || NumberIs(freq) ||
         NumberIs(static_cast<int32_t>(t.SymbolRate())) || NumberIs(t.TsID()) ||
         NumberIs(t.NetID());
}

bool RowFilter::Matches(const ProgramRecord& p, const TransponderRecord* transponder) const {
  if (Empty() || NameMatches(p.ProgName())) return true;
  if (m_hexServiceId && *m_hexServiceId == p.ServiceID()) return true;
  if (!m_number) return false;
  for (uint16_t value : {p.ServiceID(), p.PmtPid(), p.VidPid(), p.AudPid(), p.PcrPid(),
                         static_cast<uint16_t>(p.AC3Pid() & 0x7FFF), p.TtxPid(), p.SubtPid()}) {
    if (NumberIs(value)) return true;
  }
  if (!transponder) return false;
  const int64_t freq = static_cast<int32_t>(transponder->Freq());
  return NumberIs(freq / 1000) || NumberIs(freq) ||
         NumberIs(static_cast<int32_t>(transponder->SymbolRate()));
}

std::vector<int> MatchingRows(const ChannelDatabase& db, const std::vector<ProgramNode>& rows,
                              const RowFilter& filter) {
  // Transponders by TpID, the first of each identity as a lookup finds it.
  std::vector<const TransponderRecord*> byTpId(65536, nullptr);
  // Walking backwards lets the earliest record overwrite later ones with the same TpID. The table
  // has a slot for every 16-bit id, so no lookup can run past it, and an id without a transponder
  // stays null.
  for (auto it = db.Transponders().rbegin(); it != db.Transponders().rend(); ++it) {
    byTpId[it->TpID()] = &*it;
  }
  return RowsWhere(rows,
                   [&](const ProgramRecord& p) { return filter.Matches(p, byTpId[p.TpID()]); });
}

std::vector<int> MatchingRows(const std::vector<TransponderNode>& rows, const RowFilter& filter) {
  return RowsWhere(rows, [&filter](const TransponderRecord& t) { return filter.Matches(t); });
}

std::vector<int> MatchingRows(const std::vector<SatelliteNode>& rows, const RowFilter& filter) {
  return RowsWhere(rows, [&filter](const SatelliteRecord& s) { return filter.Matches(s); });
}

}  // namespace tivane
