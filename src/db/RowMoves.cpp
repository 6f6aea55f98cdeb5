// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/RowMoves.h"

#include <algorithm>

namespace tivane {
namespace {

bool Contiguous(const std::vector<int>& selected) {
  return static_cast<size_t>(selected.back() - selected.front()) + 1 == selected.size();
}

// The selected rows cut into runs of neighbouring rows, top to bottom.
std::vector<std::vector<int>> Blocks(const std::vector<int>& selected) {
  std::vector<std::vector<int>> blocks;
  for (int row : selected) {
    if (blocks.empty() || blocks.back().back() + 1 != row) blocks.emplace_back();
    blocks.back().push_back(row);
  }
  return blocks;
}

// Each block one place up or down: the unselected row on that side of it goes to its other
// side. No drop moves a row or a target that another drop refers to.
std::vector<RowDrop> StepDrops(size_t rowCount, const std::vector<int>& selected, bool up) {
  std::vector<RowDrop> drops;
  for (const std::vector<int>& block : Blocks(selected)) {
    const auto first = static_cast<size_t>(block.front());
    const auto last = static_cast<size_t>(block.back());
    if (up && first > 0) drops.push_back({{block.front() - 1}, last + 1});
    if (!up && last + 1 < rowCount) drops.push_back({{block.back() + 1}, first});
  }
  return drops;
}

}  // namespace

std::vector<RowDrop> MoveDrops(size_t rowCount, const std::vector<int>& selected, RowMove move) {
  if (selected.empty() || rowCount == 0) return {};
  const bool atTop = selected.front() == 0 && Contiguous(selected);
  const bool atBottom = static_cast<size_t>(selected.back()) + 1 == rowCount && Contiguous(selected);
  switch (move) {
    case RowMove::Up:
      return StepDrops(rowCount, selected, true);
    case RowMove::Down:
      return StepDrops(rowCount, selected, false);
    case RowMove::Top:
      if (atTop) return {};
      return {{selected, 0}};
    case RowMove::Bottom:
      if (atBottom) return {};
      return {{selected, rowCount}};
  }
  return {};
}

std::vector<RowDrop> PositionDrops(size_t rowCount, const std::vector<int>& selected,
                                   int position) {
  if (selected.empty() || rowCount < selected.size()) return {};
  // The rows go in front of the row that, once they are taken out, stands at the position.
  const size_t others = rowCount - selected.size();
  const size_t before = std::min(static_cast<size_t>(std::max(position, 1) - 1), others);
  if (Contiguous(selected) && static_cast<size_t>(selected.front()) == before) return {};
  size_t target = rowCount;
  size_t unselected = 0;
  auto next = selected.begin();
  for (size_t row = 0; row < rowCount && before < others; ++row) {
    if (next != selected.end() && static_cast<size_t>(*next) == row) {
      ++next;
    } else if (unselected++ == before) {
      target = row;
      break;
    }
  }
  return {{selected, target}};
}

}  // namespace tivane
