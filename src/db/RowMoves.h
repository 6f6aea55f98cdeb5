// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard moves of the selected rows, made as drops onto a row the move chooses.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace tivane {

enum class RowMove { Up, Down, Top, Bottom };

// The row (0-based; rowCount: past the last row) that a drop of the `selected` rows (ascending)
// must target to make `move`, or nothing when the rows already stand where the move would put
// them. Drops gather the rows around the target in their relative order.
std::optional<size_t> MoveTargetRow(size_t rowCount, const std::vector<int>& selected,
                                    RowMove move);

// The drop target of "Move to" position `position` (1 = the first row): the rows go in front
// of the row now at that position; a position past the last row puts them last.
size_t PositionTargetRow(size_t rowCount, int position);

}  // namespace tivane
