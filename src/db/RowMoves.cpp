// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/RowMoves.h"

namespace tivane {
namespace {

bool Contiguous(const std::vector<int>& selected) {
  return static_cast<size_t>(selected.back() - selected.front()) + 1 == selected.size();
}

}  // namespace

std::optional<size_t> MoveTargetRow(size_t rowCount, const std::vector<int>& selected,
                                    RowMove move) {
  if (selected.empty() || rowCount == 0) return std::nullopt;
  const auto first = static_cast<size_t>(selected.front());
  const auto last = static_cast<size_t>(selected.back());
  const bool atTop = first == 0 && Contiguous(selected);
  const bool atBottom = last + 1 == rowCount && Contiguous(selected);
  switch (move) {
    case RowMove::Up:
      if (atTop) return std::nullopt;
      return first == 0 ? 0 : first - 1;
    case RowMove::Down:
      if (atBottom) return std::nullopt;
      return last + 2 < rowCount ? last + 2 : rowCount;
    case RowMove::Top:
      if (atTop) return std::nullopt;
      return 0;
    case RowMove::Bottom:
      if (atBottom) return std::nullopt;
      return rowCount;
  }
  return std::nullopt;
}

size_t PositionTargetRow(size_t rowCount, int position) {
  if (position < 1) return 0;
  const auto row = static_cast<size_t>(position - 1);
  return row < rowCount ? row : rowCount;
}

}  // namespace tivane
