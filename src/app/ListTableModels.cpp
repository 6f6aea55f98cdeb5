// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ListTableModels.h"

namespace tivane {

void SatelliteTableModel::ShowSatellites(const ChannelDatabase& db) {
  std::vector<SatelliteNode> rows;
  rows.reserve(db.Satellites().size());
  // Each row is the list's iterator itself, so cells are read from the database's record, not from
  // a copy.
  for (auto it = db.Satellites().begin(); it != db.Satellites().end(); ++it) rows.push_back(it);
  SetRows(std::move(rows));
}

}  // namespace tivane
