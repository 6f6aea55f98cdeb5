// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard moves and "Move to" of the selected rows, made as drops onto rows the move chooses.
#pragma once

#include <cstddef>
#include <vector>

namespace tivane {

enum class RowMove { Up, Down, Top, Bottom };

// One drop of a move: `rows` (ascending) go in front of row `target` (rowCount: after the last
// row). Rows and targets are rows of the table before the move, and the drops run in turn; a
// drop gathers its rows in front of the target in their relative order.
struct RowDrop {
  std::vector<int> rows;
  size_t target;
};

// The drops that make `move` of the `selected` rows (ascending), or none when the rows already
// stand where the move would put them. Up and Down move every selected row one place and keep
// the gaps between them (a block already at that end stays): the row next to each block goes to
// its other side. Top and Bottom gather the selected rows there.
std::vector<RowDrop> MoveDrops(size_t rowCount, const std::vector<int>& selected, RowMove move);

// The drop that puts the `selected` rows (ascending) at `position` (1 = the first row) and the
// following places in their order; past the last place they go last. None when they stand there.
std::vector<RowDrop> PositionDrops(size_t rowCount, const std::vector<int>& selected,
                                   int position);

}  // namespace tivane
