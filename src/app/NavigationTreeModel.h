// SPDX-License-Identifier: GPL-3.0-or-later
// The navigation tree's rows as a model over the database: "All Prog", "Satellite" with the
// satellites, and under each satellite "All Channels" and its transponders. A satellite's rows
// are read from the database only when the view first asks for them, so showing a database
// costs what is on screen, not what the lists hold.
#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "app/TreeReference.h"

namespace tivane {

class NavigationTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  explicit NavigationTreeModel(QObject* parent = nullptr);

  // Shows `db` afresh (a model reset); `db` must outlive the model or the next Show/Empty.
  void Show(const ChannelDatabase& db);
  // Shows no rows at all.
  void Empty();

  // What the row at `index` refers to; Kind::None for an invalid index.
  TreeReference ReferenceAt(const QModelIndex& index) const;
  // The row referring to `reference` (the last one when several do), or an invalid index.
  QModelIndex IndexOf(const TreeReference& reference);
  QModelIndex SatelliteRootIndex() const;
  // The SatID a satellite row shows, or nothing for any other row.
  std::optional<uint8_t> SatIdAt(const QModelIndex& index) const;

  // Removes the child of `parent` that refers to `reference`; the other rows keep their labels.
  void RemoveChild(const QModelIndex& parent, const TreeReference& reference);
  // Writes the label of that child afresh from its record, keeping its position number.
  void RefreshChild(const QModelIndex& parent, const TreeReference& reference);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // A labelled row: the label is kept, so that painting never reads the database.
  struct Row {
    TreeReference reference;
    int position = 0;  // the number before the label's separator
    QString text;
  };
  // A satellite row and, once read, its transponder rows.
  struct SatelliteBranch {
    Row row;
    uint8_t satId = 0;
    std::optional<std::vector<Row>> transponders;
  };
  // Which list a child index belongs to, as its internal id.
  enum ParentId : quintptr { kTopLevel = 0, kUnderSatelliteRoot = 1 };

  // The child of `parent` referring to a satellite or transponder, or an invalid index.
  QModelIndex ChildOf(const QModelIndex& parent, const TreeReference& reference) const;
  int SatelliteRowOf(const SatelliteBranch* branch) const;
  SatelliteBranch* BranchOf(const QModelIndex& satelliteIndex) const;
  const std::vector<Row>& TranspondersOf(SatelliteBranch& branch) const;
  const std::vector<TransponderNode>& GroupOf(uint8_t satId) const;
  bool HasSatelliteRoot() const;

  const ChannelDatabase* m_db = nullptr;
  // Branches keep their addresses (they are the internal ids of their children) until a reset.
  std::deque<SatelliteBranch> m_branches;
  std::vector<SatelliteBranch*> m_satellites;  // in list order
  // The transponders of each SatID in list order, read in one pass when first needed.
  mutable std::optional<std::array<std::vector<TransponderNode>, 256>> m_bySatId;
};

}  // namespace tivane
