// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ListPane.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "app/AppTexts.h"
#include "app/ColumnWidths.h"
#include "app/EditorSettings.h"
#include "app/ListSelection.h"
#include "ui/DragListCtrl.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// Which table a tree item shows: its kind, its record and, for programs, the TV/Radio list.
std::tuple<int, const void*, int> KeyOf(const TreeReference& reference, ProgramListKind list) {
  using Kind = TreeReference::Kind;
  const void* record = nullptr;
  if (reference.kind == Kind::Satellite || reference.kind == Kind::AllChannels) {
    record = &*reference.satellite;
  } else if (reference.kind == Kind::Transponder) {
    record = &*reference.transponder;
  }
  const bool programs = reference.kind == Kind::AllProg || reference.kind == Kind::AllChannels ||
                        reference.kind == Kind::Transponder;
  // The list is part of the key only for program tables, so TV and Radio keep separate scroll
  // positions for the same transponder; the satellite and transponder tables get -1 and share one
  // position across both tabs.
  return {static_cast<int>(reference.kind), record, programs ? static_cast<int>(list) : -1};
}

// The row of `node` among `rows`, or -1.
template <typename Node>
int RowOf(const std::vector<Node>& rows, Node node) {
  const auto at = std::find(rows.begin(), rows.end(), node);
  return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
}

}  // namespace

ListPane::ListPane(QWidget* parent) : QObject(parent), m_list(new DragListCtrl(parent)) {
  m_list->setObjectName(QStringLiteral("channelList"));
  m_list->setAccessibleName(Tr(app_texts::kListAccessibleName));
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->setShowGrid(true);
  m_list->setSortingEnabled(false);
  m_list->setWordWrap(false);
  m_list->verticalHeader()->hide();
  m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
  QHeaderView* header = m_list->horizontalHeader();
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setStretchLastSection(false);
  connect(m_list, &QAbstractItemView::doubleClicked, this, &ListPane::EditRequested);
  // The header also reports the resizes made by ShowTable; the flag keeps those from being stored
  // as widths the person set.
  connect(header, &QHeaderView::sectionResized, this, [this] {
    if (!m_fillingTable) RememberColumnWidths();
  });
}

ShownTable ListPane::Shown() const {
  const QAbstractItemModel* shown = m_list->model();
  if (shown == &m_programs) return ShownTable::Programs;
  if (shown == &m_transponders) return ShownTable::Transponders;
  if (shown == &m_satellites) return ShownTable::Satellites;
  return ShownTable::None;
}

void ListPane::ShowFor(const ChannelDatabase& db, const TreeReference& reference,
                       ProgramListKind programs) {
  // A table shown anew starts at its top; one shown again is where it was left.
  QScrollBar* scroll = m_list->verticalScrollBar();
  // The old table's position is saved under its old key before Fill resets or replaces the model,
  // which can move the scroll bar.
  if (m_list->model()) m_scrollPositions[m_shownTable] = scroll->value();
  Fill(db, reference, programs);
  m_shownTable = KeyOf(reference, programs);
  // Lays out the new rows now, so that the scroll bar has their range: setValue clamps to the
  // current range, and a kept 120 would be cut to 40 if that were still the maximum.
  m_list->doItemsLayout();
  const auto kept = m_scrollPositions.find(m_shownTable);
  scroll->setValue(kept == m_scrollPositions.end() ? 0 : kept->second);
}

void ListPane::Fill(const ChannelDatabase& db, const TreeReference& reference,
                    ProgramListKind programs) {
  using Kind = TreeReference::Kind;
  switch (reference.kind) {
    case Kind::None:
      return Clear();
    case Kind::SatelliteRoot:
      m_satellites.ShowSatellites(db);
      return ShowTable(&m_satellites, SatelliteColumns().data(), kSatelliteColumnCount);
    case Kind::Satellite:
      m_transponders.ShowTransponders(db, *reference.satellite);
      return ShowTable(&m_transponders, TransponderColumns().data(), kTransponderColumnCount);
    case Kind::AllProg:
      m_programs.ShowPrograms(db, {ProgramFilter::Scope::All, 0, programs});
      break;
    case Kind::AllChannels:
      m_programs.ShowPrograms(
          db, {ProgramFilter::Scope::Satellite, reference.satellite->SatID(), programs});
      break;
    case Kind::Transponder:
      m_programs.ShowPrograms(
          db, {ProgramFilter::Scope::Transponder, reference.transponder->TpID(), programs});
      break;
  }
  ShowTable(&m_programs, ProgramColumns().data(), kProgramColumnCount);
}

void ListPane::ShowTable(QAbstractItemModel* model, const ColumnSpec* specs, int columns) {
  // A refill of the table already on show reaches the view through the reset in SetRows; a change
  // of model also brings a new selection model.
  if (m_list->model() != model) m_list->setModel(model);
  m_fillingTable = true;
  // A table without remembered widths gets an empty list here, so its columns all fall back to
  // ColumnWidth. With three kept widths and five columns, columns 0 to 2 use the kept ones and 3
  // and 4 the rule.
  const QList<int>& kept = m_columnWidths[model];
  for (int c = 0; c < columns; ++c) {
    m_list->horizontalHeader()->resizeSection(
        c, c < kept.size() ? kept[c] : ColumnWidth(specs[c], m_list));
  }
  m_fillingTable = false;
  // MainDialog updates its commands on this signal and asks Shown(), so the model must be set by
  // now.
  emit TableShown();
}

void ListPane::Clear() {
  // Read while the model is still attached and m_shownTable still names its table.
  if (m_list->model()) m_scrollPositions[m_shownTable] = m_list->verticalScrollBar()->value();
  // Empties both Rows() and AllRows(); a filter that is set stays and runs again on no rows.
  if (m_list->model() == &m_programs) m_programs.SetRows({});
  m_list->setModel(nullptr);
}

std::vector<ProgramNode> ListPane::SelectedPrograms() const {
  // m_programs can still hold rows from an earlier showing while another table is on view, whose
  // row numbers mean other records.
  if (m_list->model() != &m_programs) return {};
  return NodesOfRows(m_programs, SelectedListRows(m_list));
}

void ListPane::SelectRow(int row) {
  m_list->selectRow(row);
  m_list->scrollTo(m_list->model()->index(row, 0));
}

void ListPane::SelectRecord(TransponderNode transponder) {
  const int row = RowOf(m_transponders.Rows(), transponder);
  if (row >= 0) SelectRow(row);
}

void ListPane::SelectRecord(ProgramNode program) {
  // A program hidden by the filter is not in Rows(), so it gives -1 and the selection stays as it
  // was.
  const int row = RowOf(m_programs.Rows(), program);
  if (row >= 0) SelectRow(row);
}

// The widths the person gave the shown table's columns, kept for it and remembered.
void ListPane::RememberColumnWidths() {
  QAbstractItemModel* model = m_list->model();
  if (!model) return;
  QList<int> widths;
  // One dragged column stores the widths of all, so the others stop following ColumnWidth from
  // then on.
  for (int c = 0; c < model->columnCount(); ++c) widths.append(m_list->columnWidth(c));
  m_columnWidths[model] = widths;
}

std::array<std::pair<const QAbstractItemModel*, const char*>, 3> ListPane::KeptTables() const {
  // The names are the keys the widths are stored under in the settings; changing one loses the
  // widths saved under it.
  return {{{&m_satellites, "satellites"},
           {&m_transponders, "transponders"},
           {&m_programs, "programs"}}};
}

// Only fills the map: ShowTable applies the widths the next time a table is shown. A table without
// stored widths keeps what the map already has.
void ListPane::TakeColumnWidths(const EditorSettings& settings) {
  for (const auto& [table, name] : KeptTables()) {
    const QList<int> widths = settings.ColumnWidths(QString::fromLatin1(name));
    if (!widths.isEmpty()) m_columnWidths[table] = widths;
  }
}

void ListPane::KeepColumnWidths(EditorSettings& settings) const {
  for (const auto& [table, name] : KeptTables()) {
    const auto kept = m_columnWidths.find(table);
    if (kept != m_columnWidths.end())
      settings.SetColumnWidths(QString::fromLatin1(name), kept->second);
  }
}

}  // namespace tivane
