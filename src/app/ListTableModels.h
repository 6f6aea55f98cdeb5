// SPDX-License-Identifier: GPL-3.0-or-later
// The list view's three tables as thin models over the database's lists: each row is a node of
// a satellite, transponder or program list, its cells come from the core's cell texts.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <functional>
#include <vector>

#include "db/DvbText.h"
#include "db/ListTables.h"
#include "ui/Translation.h"

namespace tivane {

// A table of `Columns` columns whose rows are the nodes `Node` of one list, in list order.
template <typename Node, int Columns>
class RecordTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Picks the rows to show out of all rows: their indexes, ascending.
  using RowMatcher = std::function<std::vector<int>(const std::vector<Node>& rows)>;

  // Replaces the rows (a model reset); a filter set shows only those it picks.
  void SetRows(std::vector<Node> rows) {
    m_all = std::move(rows);
    Refilter();
  }
  // Shows only the rows `matcher` picks, now and after every SetRows; an empty one shows all.
  // A shown row keeps the "No." of its place among all rows.
  void SetFilter(RowMatcher matcher) {
    m_matcher = std::move(matcher);
    Refilter();
  }
  bool Filtered() const { return static_cast<bool>(m_matcher); }
  // The shown rows, and all rows whether shown or not.
  const std::vector<Node>& Rows() const { return m_rows; }
  const std::vector<Node>& AllRows() const { return m_all; }
  // All rows but those shown at `shownRows` (ascending), as SetRows takes them after a delete.
  std::vector<Node> AllRowsWithout(const std::vector<int>& shownRows) const {
    std::vector<Node> rows = m_all;
    for (auto row = shownRows.rbegin(); row != shownRows.rend(); ++row) {
      const int place = Filtered() ? m_places[static_cast<size_t>(*row)] : *row;
      rows.erase(rows.begin() + place);
    }
    return rows;
  }
  Node NodeAt(int row) const { return m_rows.at(static_cast<size_t>(row)); }
  // The cells of `row` changed (the record behind it was edited).
  void RowChanged(int row) { emit dataChanged(index(row, 0), index(row, Columns - 1)); }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : Columns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const int place = Filtered() ? m_places[index.row()] : index.row();
    const std::string cell = Cell(*m_rows[index.row()], place, index.column());
    // Names are ISO 8859-1, or the set their DVB table byte names; the other cells are numbers
    // and coded values ("EAST", "ON"), shown in the window's language.
    if (index.column() != NameColumn()) return Tr(cell);
    return QString::fromStdString(DvbNameToUtf8(cell));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    if (section < 0 || section >= Columns) return {};
    return Tr(Specs()[section].title);
  }
  // The column titles and width rules.
  virtual const std::array<ColumnSpec, Columns>& Specs() const = 0;
  // The column of the record's name, -1 for none.
  virtual int NameColumn() const { return -1; }

 protected:
  virtual std::string Cell(const typename Node::value_type& record, int row, int column) const = 0;

 private:
  void Refilter() {
    beginResetModel();
    m_places = m_matcher ? m_matcher(m_all) : std::vector<int>();
    if (m_matcher) {
      m_rows.clear();
      m_rows.reserve(m_places.size());
      for (int place : m_places) m_rows.push_back(m_all[static_cast<size_t>(place)]);
    } else {
      m_rows = m_all;
    }
    endResetModel();
  }

  std::vector<Node> m_all;
  std::vector<Node> m_rows;
  std::vector<int> m_places;  // of the shown rows among all, while filtered
  RowMatcher m_matcher;
};

class SatelliteTableModel : public RecordTableModel<SatelliteNode, kSatelliteColumnCount> {
 public:
  using RecordTableModel::RecordTableModel;
  const std::array<ColumnSpec, kSatelliteColumnCount>& Specs() const override {
    return SatelliteColumns();
  }
  int NameColumn() const override { return kSatelliteNameColumn; }
  // Every satellite.
  void ShowSatellites(const ChannelDatabase& db);

 protected:
  std::string Cell(const SatelliteRecord& record, int row, int column) const override {
    return SatelliteCell(record, row, column);
  }
};

class TransponderTableModel : public RecordTableModel<TransponderNode, kTransponderColumnCount> {
 public:
  using RecordTableModel::RecordTableModel;
  const std::array<ColumnSpec, kTransponderColumnCount>& Specs() const override {
    return TransponderColumns();
  }
  // The transponders of one satellite.
  void ShowTransponders(const ChannelDatabase& db, const SatelliteRecord& satellite) {
    SetRows(TransponderRows(db, satellite.SatID()));
  }

 protected:
  std::string Cell(const TransponderRecord& record, int row, int column) const override {
    return TransponderCell(record, row, column);
  }
};

class ProgramTableModel : public RecordTableModel<ProgramNode, kProgramColumnCount> {
 public:
  using RecordTableModel::RecordTableModel;
  const std::array<ColumnSpec, kProgramColumnCount>& Specs() const override {
    return ProgramColumns();
  }
  int NameColumn() const override { return kProgramNameColumn; }
  // The programs of the current program list that `filter` selects (with the "All Prog" stop).
  void ShowPrograms(const ChannelDatabase& db, const ProgramFilter& filter) {
    SetRows(ProgramRows(db, filter));
  }

 protected:
  std::string Cell(const ProgramRecord& record, int row, int column) const override {
    return ProgramCell(record, row, column);
  }
};

}  // namespace tivane
