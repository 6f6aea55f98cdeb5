// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a tree model, depth first, children indented by two spaces per level (every
// branch, shown or not).
#pragma once

#include <QAbstractItemModel>
#include <string>
#include <vector>

namespace tivane::testing {

inline void CollectTreeTexts(const QAbstractItemModel& rows, const QModelIndex& parent, int depth,
                             std::vector<std::string>& texts) {
  for (int row = 0; row < rows.rowCount(parent); ++row) {
    const QModelIndex item = rows.index(row, 0, parent);
    texts.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') +
                    item.data().toString().toStdString());
    CollectTreeTexts(rows, item, depth + 1, texts);
  }
}

inline std::vector<std::string> TreeTextsOf(const QAbstractItemModel& rows) {
  std::vector<std::string> texts;
  CollectTreeTexts(rows, QModelIndex(), 0, texts);
  return texts;
}

}  // namespace tivane::testing
