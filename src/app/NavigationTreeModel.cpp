// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NavigationTreeModel.h"

#include <algorithm>

#include "app/AppTexts.h"
#include "db/DvbText.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// Presents a ChannelDatabase as a tree of at most three levels and translates between model
// indexes and TreeReferences. Show builds one branch for each satellite, while transponder rows
// are made by TranspondersOf when a branch is first read, from the groups by SatID that GroupOf
// collects. An index's internal id tells its level: kTopLevel, kUnderSatelliteRoot, or the pointer
// to the branch that holds the row. Rows refer to records in the database instead of copying them,
// so the database must stay alive until the next Show or Empty, and RemoveChild has to run before
// its record is deleted.
constexpr int kAllProgRow = 0;
constexpr int kSatelliteRootRow = 1;
constexpr int kAllChannelsRow = 0;  // then the transponders

// "3.ASTRA": the position among the satellites and the name.
QString SatelliteText(int position, const SatelliteRecord& satellite) {
  return QString::number(position) + '.' + QString::fromStdString(DvbNameToUtf8(satellite.Name()));
}

// "2_11494": the position within its satellite and the frequency in MHz.
QString TransponderText(int position, const TransponderRecord& transponder) {
  // Integer division drops the fraction: 11494000 and 11494999 both give 11494.
  return QString::number(position) + '_' +
         QString::number(static_cast<int32_t>(transponder.Freq()) / 1000);
}

}  // namespace

NavigationTreeModel::NavigationTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

void NavigationTreeModel::Show(const ChannelDatabase& db) {
  beginResetModel();
  m_db = &db;
  m_branches.clear();
  m_satellites.clear();
  m_bySatId.reset();
  // An unlinked image gets no branches, which matches HasSatelliteRoot leaving "All Prog" as the
  // sole row.
  if (!db.UnlinkedImage()) {
    int position = 0;
    for (auto sat = db.Satellites().begin(); sat != db.Satellites().end(); ++sat) {
      ++position;
      m_branches.push_back(
          {{TreeReference::ForSatellite(sat), position, SatelliteText(position, *sat)},
           sat->SatID(),
           std::nullopt});
      // Keeps the address of the element just added, so m_branches must be a container that does
      // not move its elements as it grows. Child indexes carry the same address.
      m_satellites.push_back(&m_branches.back());
    }
  }
  endResetModel();
}

void NavigationTreeModel::Empty() {
  beginResetModel();
  m_db = nullptr;
  m_branches.clear();
  m_satellites.clear();
  m_bySatId.reset();
  endResetModel();
}

bool NavigationTreeModel::HasSatelliteRoot() const { return m_db && !m_db->UnlinkedImage(); }

// Groups the transponders of all satellites in one pass on first use, in database order, and
// answers from that until m_bySatId is reset. A SatID without transponders yields an empty group,
// and satellites with the same SatID share one. Needs m_db to be set.
const std::vector<TransponderNode>& NavigationTreeModel::GroupOf(uint8_t satId) const {
  if (!m_bySatId) {
    m_bySatId.emplace();
    for (auto tp = m_db->Transponders().begin(); tp != m_db->Transponders().end(); ++tp) {
      (*m_bySatId)[tp->SatID()].push_back(tp);
    }
  }
  return (*m_bySatId)[satId];
}

// Builds the rows once per branch and keeps them, so positions and texts stay as they were on the
// first read until RemoveChild, RefreshChild or Show changes them.
const std::vector<NavigationTreeModel::Row>& NavigationTreeModel::TranspondersOf(
    SatelliteBranch& branch) const {
  if (!branch.transponders) {
    std::vector<Row> rows;
    const std::vector<TransponderNode>& group = GroupOf(branch.satId);
    rows.reserve(group.size());
    int position = 0;
    for (TransponderNode tp : group) {
      ++position;
      rows.push_back({TreeReference::ForTransponder(tp), position, TransponderText(position, *tp)});
    }
    branch.transponders = std::move(rows);
  }
  return *branch.transponders;
}

// Compares addresses without reading the branch; -1 means that its satellite row has been removed.
int NavigationTreeModel::SatelliteRowOf(const SatelliteBranch* branch) const {
  const auto found = std::find(m_satellites.begin(), m_satellites.end(), branch);
  return found == m_satellites.end() ? -1 : static_cast<int>(found - m_satellites.begin());
}

// Gives a branch just for an index on the satellite level. The top rows, the rows below a
// satellite and a row past the end all give null, which callers use as their test for "is a
// satellite".
NavigationTreeModel::SatelliteBranch* NavigationTreeModel::BranchOf(
    const QModelIndex& satelliteIndex) const {
  if (!satelliteIndex.isValid() || satelliteIndex.internalId() != kUnderSatelliteRoot) {
    return nullptr;
  }
  const int row = satelliteIndex.row();
  return row < static_cast<int>(m_satellites.size()) ? m_satellites[row] : nullptr;
}

QModelIndex NavigationTreeModel::SatelliteRootIndex() const {
  return HasSatelliteRoot() ? createIndex(kSatelliteRootRow, 0, kTopLevel) : QModelIndex();
}

QModelIndex NavigationTreeModel::index(int row, int column, const QModelIndex& parent) const {
  // hasIndex asks rowCount, so requesting a child of a satellite already loads its transponder
  // rows. It also turns away children of "All Prog", which leaves the satellite root as the one
  // possible top-level parent below.
  if (!hasIndex(row, column, parent)) return {};
  if (!parent.isValid()) return createIndex(row, column, kTopLevel);
  if (parent.internalId() == kTopLevel) return createIndex(row, column, kUnderSatelliteRoot);
  if (SatelliteBranch* branch = BranchOf(parent)) return createIndex(row, column, branch);
  return {};
}

QModelIndex NavigationTreeModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalId() == kTopLevel) return {};
  if (child.internalId() == kUnderSatelliteRoot) return SatelliteRootIndex();
  // The child stores its branch but not the satellite's row, which is looked up afresh because
  // removing an earlier satellite shifts it.
  const int row = SatelliteRowOf(static_cast<const SatelliteBranch*>(child.internalPointer()));
  return row < 0 ? QModelIndex() : createIndex(row, 0, kUnderSatelliteRoot);
}

int NavigationTreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0 || !m_db) return 0;
  if (!parent.isValid()) return HasSatelliteRoot() ? 2 : 1;
  if (parent.internalId() == kTopLevel) {
    return parent.row() == kSatelliteRootRow ? static_cast<int>(m_satellites.size()) : 0;
  }
  if (SatelliteBranch* branch = BranchOf(parent)) {
    // The extra row is "All Channels": three transponders make four rows.
    return 1 + static_cast<int>(TranspondersOf(*branch).size());
  }
  return 0;
}

int NavigationTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool NavigationTreeModel::hasChildren(const QModelIndex& parent) const {
  // A satellite always has "All Channels": answered without reading its transponders.
  if (BranchOf(parent)) return true;
  return rowCount(parent) > 0;
}

QVariant NavigationTreeModel::data(const QModelIndex& index, int role) const {
  // checkIndex refuses invalid indexes and rows beyond the parent's current count before row()
  // serves as a subscript below.
  if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  if (index.internalId() == kTopLevel) {
    return Tr(index.row() == kAllProgRow ? app_texts::kAllProg : app_texts::kSatelliteRoot);
  }
  if (index.internalId() == kUnderSatelliteRoot) return m_satellites[index.row()]->row.text;
  if (index.row() == kAllChannelsRow) return Tr(app_texts::kAllChannels);
  auto* branch = static_cast<SatelliteBranch*>(index.internalPointer());
  // Row 0 is "All Channels", so row 3 reads element 2.
  return TranspondersOf(*branch)[index.row() - 1].text;
}

Qt::ItemFlags NavigationTreeModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Tells the levels apart the same way as data(), so a row's label and its reference come from the
// same entry. An invalid index gives an empty reference.
TreeReference NavigationTreeModel::ReferenceAt(const QModelIndex& index) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  if (index.internalId() == kTopLevel) {
    return index.row() == kAllProgRow ? TreeReference::AllProg() : TreeReference::SatelliteRoot();
  }
  if (index.internalId() == kUnderSatelliteRoot) return m_satellites[index.row()]->row.reference;
  auto* branch = static_cast<SatelliteBranch*>(index.internalPointer());
  if (index.row() == kAllChannelsRow) {
    return TreeReference::ForAllChannels(branch->row.reference.satellite);
  }
  return TranspondersOf(*branch)[index.row() - 1].reference;
}

std::optional<uint8_t> NavigationTreeModel::SatIdAt(const QModelIndex& index) const {
  const SatelliteBranch* branch = BranchOf(index);
  return branch ? std::optional<uint8_t>(branch->satId) : std::nullopt;
}

QModelIndex NavigationTreeModel::IndexOf(const TreeReference& reference) {
  using Kind = TreeReference::Kind;
  if (!m_db) return {};
  switch (reference.kind) {
    case Kind::AllProg:
      return index(kAllProgRow, 0);
    case Kind::SatelliteRoot:
      return SatelliteRootIndex();
    case Kind::Satellite:
    case Kind::AllChannels:
      // "All Channels" has no entry of its own, so both kinds are found by their satellite, and
      // the kind then decides between the satellite's row and its first child.
      for (int row = static_cast<int>(m_satellites.size()) - 1; row >= 0; --row) {
        if (m_satellites[row]->row.reference.satellite != reference.satellite) continue;
        const QModelIndex satellite = createIndex(row, 0, kUnderSatelliteRoot);
        return reference.kind == Kind::Satellite ? satellite : index(kAllChannelsRow, 0, satellite);
      }
      return {};
    case Kind::Transponder:
      for (int row = static_cast<int>(m_satellites.size()) - 1; row >= 0; --row) {
        // Looks in the group first, so that transponder rows are built for the matching branch
        // alone. Going from the last row up makes the last satellite win when several share the
        // SatID.
        const std::vector<TransponderNode>& group = GroupOf(m_satellites[row]->satId);
        if (std::find(group.begin(), group.end(), reference.transponder) == group.end()) continue;
        return ChildOf(createIndex(row, 0, kUnderSatelliteRoot), reference);
      }
      return {};
    case Kind::None:
      break;
  }
  return {};
}

// Searches the direct children of `parent` and nothing deeper: satellites below the root,
// transponders below a satellite. Any other pairing, "All Channels" included, gives an invalid
// index, on which RemoveChild and RefreshChild do nothing.
QModelIndex NavigationTreeModel::ChildOf(const QModelIndex& parent,
                                         const TreeReference& reference) const {
  if (parent == SatelliteRootIndex() && reference.kind == TreeReference::Kind::Satellite) {
    for (size_t row = 0; row < m_satellites.size(); ++row) {
      if (m_satellites[row]->row.reference == reference) {
        return createIndex(static_cast<int>(row), 0, kUnderSatelliteRoot);
      }
    }
  }
  SatelliteBranch* branch = BranchOf(parent);
  if (branch && reference.kind == TreeReference::Kind::Transponder) {
    const std::vector<Row>& rows = TranspondersOf(*branch);
    for (size_t row = 0; row < rows.size(); ++row) {
      if (rows[row].reference != reference) continue;
      return createIndex(static_cast<int>(row) + 1, 0, branch);
    }
  }
  return {};
}

void NavigationTreeModel::RemoveChild(const QModelIndex& parent, const TreeReference& reference) {
  const QModelIndex child = ChildOf(parent, reference);
  if (!child.isValid()) return;
  const int row = child.row();
  beginRemoveRows(parent, row, row);
  if (reference.kind == TreeReference::Kind::Satellite) {
    // Drops just the pointer; the branch itself stays in m_branches until the next Show or Empty,
    // so child indexes still held elsewhere do not point to freed memory.
    m_satellites.erase(m_satellites.begin() + row);
  } else {
    auto* branch = static_cast<SatelliteBranch*>(child.internalPointer());
    // ChildOf has already loaded these rows, so the optional is filled. The others are not
    // renumbered: removing the second of three leaves the labels starting "1_" and "3_".
    branch->transponders->erase(branch->transponders->begin() + (row - 1));
  }
  // The records go from the database next: a branch read later groups the lists afresh.
  m_bySatId.reset();
  endRemoveRows();
}

// Rewrites the label from the record under the old position, so a frequency changed from 11494000
// to 11538000 turns "2_11494" into "2_11538". Neither the row order nor the grouping by SatID is
// touched here.
void NavigationTreeModel::RefreshChild(const QModelIndex& parent, const TreeReference& reference) {
  const QModelIndex child = ChildOf(parent, reference);
  if (!child.isValid()) return;
  if (reference.kind == TreeReference::Kind::Satellite) {
    Row& row = m_satellites[child.row()]->row;
    row.text = SatelliteText(row.position, *reference.satellite);
  } else {
    auto* branch = static_cast<SatelliteBranch*>(child.internalPointer());
    Row& row = (*branch->transponders)[child.row() - 1];
    row.text = TransponderText(row.position, *reference.transponder);
  }
  emit dataChanged(child, child, {Qt::DisplayRole});
}

}  // namespace tivane
