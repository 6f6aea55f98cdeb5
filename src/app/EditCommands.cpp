// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditCommands.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
#include <unordered_set>

#include "app/AppTexts.h"
#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "app/ListSelection.h"
#include "app/NavigationTree.h"
#include "db/Editing.h"
#include "db/StepNames.h"
#include "dialogs/ProgramDialog.h"
#include "dialogs/SatelliteDialog.h"
#include "dialogs/TransponderDialog.h"
#include "ui/DragListCtrl.h"
#include "ui/SelectedRows.h"

namespace tivane {
namespace {

// The selected rows of the list, ascending.
std::vector<int> SelectedRows(const QTableView* list) {
  // The callers count on the ascending order: front() is the topmost selected row and back() the
  // lowest, which DeleteSelected and Edit use without sorting.
  const QList<int> rows = SelectedRowsOf(list->selectionModel());
  return std::vector<int>(rows.begin(), rows.end());
}

// The pointer is tested first because a view without a model has no selection model.
bool HasSelection(const QTableView* list) {
  return list->selectionModel() && list->selectionModel()->hasSelection();
}

// Selects `count` rows from `first` (none when count is 0) and makes `first` the current row.
void SelectRows(QTableView* list, int first, int count) {
  QAbstractItemModel* model = list->model();
  // A block that doesn't fit the model clears the selection instead of being cut to size. With 5
  // rows, first 4 and count 1 fit (4 + 1 = 5), while first 4 and count 2 don't. A negative first
  // row, which callers compute for an empty list, ends here too.
  if (!model || count <= 0 || first < 0 || first + count > model->rowCount()) {
    if (list->selectionModel()) list->selectionModel()->clearSelection();
    return;
  }
  // The block runs from the first to the last column, so that whole rows are selected.
  const QItemSelection block(model->index(first, 0),
                             model->index(first + count - 1, model->columnCount() - 1));
  list->selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
  // NoUpdate moves only the current index; a selecting flag here could change the block selected
  // just above.
  list->selectionModel()->setCurrentIndex(model->index(first, 0), QItemSelectionModel::NoUpdate);
  list->scrollTo(model->index(first + count - 1, 0));
}

// Collects the nodes before the caller changes anything, so that a loop that deletes records
// doesn't look up row numbers while it runs. The element type follows the model's NodeAt, so one
// template serves all three tables.
template <typename Model>
auto NodesAt(const Model& model, const std::vector<int>& rows) {
  std::vector<decltype(model.NodeAt(0))> nodes;
  for (int row : rows) nodes.push_back(model.NodeAt(row));
  return nodes;
}

// An id without a satellite gives an empty name, as the end iterator must not be dereferenced.
std::string SatelliteName(const ChannelDatabase& db, uint8_t satId) {
  const SatelliteNode satellite = db.FindSatellite(satId);
  return satellite == db.Satellites().end() ? std::string() : satellite->Name();
}

// Opens the dialog on `record` through the window and stores the edited record there on OK.
template <typename Dialog, typename Record, typename... Args>
bool RunDialog(CommandWindow& window, Record& record, Args&&... args) {
  // On any result but Accepted `record` keeps its old value, and the caller sees false and leaves
  // the data alone.
  Dialog dialog(record, std::forward<Args>(args)...);
  if (window.OpenDialog(dialog) != QDialog::Accepted) return false;
  record = dialog.Record();
  return true;
}

// Runs `drop` on the records `model` shows, refreshes the views once and returns the rows now
// showing the records of `kept`, ascending.
template <typename Model, typename Drop, typename Refresh>
std::vector<int> MoveDroppedRows(Model& model, const std::vector<int>& kept, Drop drop,
                                 Refresh refresh) {
  // Records are recognised by their address, since their row numbers change in the move. This
  // holds only as long as `drop` and `refresh` reorder the records without copying them to a new
  // place. The addresses have to be taken before the drop, while `kept` still matches the shown
  // rows.
  std::unordered_set<const void*> keptRecords;
  for (int row : kept) keptRecords.insert(&*model.NodeAt(row));
  drop(model.Rows());
  // The refresh has to come before the scan below, which reads the new order from the model. If
  // rows 1 and 3 were moved to the top, the scan finds their records at 0 and 1.
  refresh();
  std::vector<int> rows;
  const auto& shown = model.Rows();
  for (size_t row = 0; row < shown.size(); ++row) {
    if (keptRecords.count(&*shown[row]) != 0) rows.push_back(static_cast<int>(row));
  }
  return rows;
}

}  // namespace

EditCommands::EditCommands(CommandWindow& window, const EditViews& views)
    : m_window(window), m_views(views) {
  DragListCtrl* list = m_views.list;
  connect(list, &DragListCtrl::RowsDropped, this, &EditCommands::RowsDropped);
  // Delete, Return and the other keys are the window's menu shortcuts.
}

void EditCommands::RegisterCommands(CommandRegistry& commands) {
  // Add alone gets an enable rule here. The other three are registered without one, and their
  // handlers check for themselves whether they can run.
  constexpr EnabledWhen placeForARecord = [](const CommandState& state) {
    return state.addHasPlace;
  };
  commands.Add(kCmdAdd, placeForARecord, [this] { Add(); });
  commands.Add(kCmdDel, [this] { Del(); });
  commands.Add(kCmdEdit, [this] { Edit(); });
  commands.Add(kCmdDeletePrograms, [this] { DeletePrograms(); });
}

// Each editing command asks this before touching the data, so a call during a transfer or without
// a selected tree item ends silently.
bool EditCommands::CanEdit() const {
  return !m_window.IsTransferring() &&
         m_views.tree->SelectedReference().kind != TreeReference::Kind::None;
}

void EditCommands::Del() { DeleteSelected(DeleteMode::Normal); }

// Differs from Del in that selected satellites and transponders keep their rows and tree items;
// only programs are deleted.
void EditCommands::DeletePrograms() { DeleteSelected(DeleteMode::ProgramsOnly); }

// Asks once, deletes the records of the selected rows with the cascade of the context, then takes
// the rows and their tree items away without a rebuild.
void EditCommands::DeleteSelected(DeleteMode mode) {
  if (!CanEdit()) return;
  QTableView* list = m_views.list;
  Reporter& reporter = m_window.Report();
  const std::vector<int> rows = SelectedRows(list);
  if (rows.empty()) {
    reporter.Message(app_texts::kSelectFirst, Icon::Error, Buttons::Ok);
    return;
  }
  const TreeReference selected = m_views.tree->SelectedReference();
  const SelectionContext context = ContextOf(selected);
  if (reporter.Message(DeleteQuestion(context, mode), Icon::Question, Buttons::YesNo) !=
      Answer::Yes) {
    return;
  }

  ChannelDatabase& db = m_window.Database();
  NavigationTree* tree = m_views.tree;
  // Rows stay only when programs are deleted from selected satellites or transponders. In a
  // program list the rows are the programs themselves, so they go in both modes.
  const bool removeRows = mode == DeleteMode::Normal || context == SelectionContext::Program;
  int programsRemoved = 0;  // what Delete programs deleted (the count is its step's name)
  switch (context) {
    case SelectionContext::Satellite: {
      SatelliteTableModel& model = m_views.satellites;
      for (SatelliteNode node : NodesAt(model, rows)) {
        // The tree item goes first, while `node` still refers to an existing record from which the
        // reference can be made.
        if (removeRows) tree->RemoveSelectedChild(TreeReference::ForSatellite(node));
        programsRemoved += DeleteSatellite(db, node, mode);
      }
      // `rows` numbers the list as it was before the deletion, so the rows leave in one step after
      // the loop. Until then the model still holds the deleted nodes, and nothing in between may
      // dereference them.
      if (removeRows) model.SetRows(model.AllRowsWithout(rows));
      break;
    }
    case SelectionContext::Transponder: {
      TransponderTableModel& model = m_views.transponders;
      for (TransponderNode node : NodesAt(model, rows)) {
        if (removeRows) tree->RemoveSelectedChild(TreeReference::ForTransponder(node));
        programsRemoved += DeleteTransponder(db, node, mode);
      }
      if (removeRows) model.SetRows(model.AllRowsWithout(rows));
      break;
    }
    case SelectionContext::Program: {
      ProgramTableModel& model = m_views.programs;
      const ProgramListKind shown = m_window.ShownProgramList();
      for (ProgramNode node : NodesAt(model, rows))
        programsRemoved += DeleteProgram(db, shown, node);
      model.SetRows(model.AllRowsWithout(rows));
      break;
    }
  }
  // The two modes count different things. If two selected satellites lose 30 and 12 programs,
  // Delete programs names its step with 42 programs, while Del names it with 2 satellites.
  m_window.NameStep(
      mode == DeleteMode::ProgramsOnly
          ? StepName(app_texts::kStepDelete, programsRemoved, SelectionContext::Program)
          : StepName(app_texts::kStepDelete, static_cast<int>(rows.size()), context));
  if (removeRows) {
    const int remaining = list->model() ? list->model()->rowCount() : 0;
    // Selects the row that moved up into the first gap, or the new last row. Of 10 rows, deleting
    // 2 and 3 selects row 2; deleting 8 and 9 leaves 8 rows, so min(8, 7) selects row 7. With no
    // row left the result is -1, which clears the selection.
    SelectRows(list, std::min(rows.front(), remaining - 1), 1);
  }
  m_window.RefreshCounts();
}

void EditCommands::Edit() {
  if (!CanEdit()) return;
  ChannelDatabase& db = m_window.Database();
  Reporter& reporter = m_window.Report();
  QWidget* parent = m_window.DialogParent();
  const std::vector<int> rows = SelectedRows(m_views.list);
  if (rows.empty()) {
    // An empty list has nothing to select, so the request to select something appears only when
    // there are rows.
    if (m_views.list->model() && m_views.list->model()->rowCount() > 0) {
      reporter.Message(app_texts::kSelectFirst, Icon::Error, Buttons::Ok);
    }
    return;
  }
  // With several rows selected only the topmost is edited.
  const int row = rows.front();
  bool edited = false;
  const SelectionContext context = ContextOf(m_views.tree->SelectedReference());
  switch (context) {
    case SelectionContext::Satellite: {
      const SatelliteNode node = m_views.satellites.NodeAt(row);
      // The dialog works on a copy; the stored record changes only through EditSatellite after OK.
      SatelliteRecord record = *node;
      edited = RunDialog<SatelliteDialog>(m_window, record, CountsForSatellite(db, record.SatID()),
                                          reporter, parent);
      if (!edited) break;
      EditSatellite(db, node, record);
      m_views.satellites.RowChanged(row);
      m_views.tree->RefreshSelectedChild(TreeReference::ForSatellite(node));
      break;
    }
    case SelectionContext::Transponder: {
      const TransponderNode node = m_views.transponders.NodeAt(row);
      TransponderRecord record = *node;
      edited = RunDialog<TransponderDialog>(m_window, record, reporter, parent);
      if (!edited) break;
      EditTransponder(db, node, record);
      m_views.transponders.RowChanged(row);
      m_views.tree->RefreshSelectedChild(TreeReference::ForTransponder(node));
      break;
    }
    case SelectionContext::Program: {
      const ProgramNode node = m_views.programs.NodeAt(row);
      ProgramRecord record = *node;
      edited =
          RunDialog<ProgramDialog>(m_window, record, SatelliteName(db, record.SatID()),
                                   TransponderLabel(db, record.TpID()), false, reporter, parent);
      if (!edited) break;
      EditProgram(db, m_window.ShownProgramList(), node, record);
      m_views.programs.RowChanged(row);
      break;
    }
  }
  if (edited) m_window.NameStep(StepName(app_texts::kStepEdit, 1, context));
  // Reached after a cancelled dialog too. The flags select without clearing, so other selected
  // rows stay selected.
  const QModelIndex index = m_views.list->model()->index(row, 0);
  m_views.list->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void EditCommands::Add() {
  if (!CanEdit()) return;
  ChannelDatabase& db = m_window.Database();
  Reporter& reporter = m_window.Report();
  QWidget* parent = m_window.DialogParent();
  const TreeReference selected = m_views.tree->SelectedReference();
  if (selected.kind == TreeReference::Kind::AllProg ||
      selected.kind == TreeReference::Kind::AllChannels) {
    return;  // neither stands for a transponder a new program could belong to
  }
  // Shows the refusal, if there is one, and tells the caller to stop; a null text means the step
  // may go on.
  const auto refused = [&reporter](const char* refusal) {
    if (refusal) reporter.Message(refusal, Icon::Warning, Buttons::Ok);
    return refusal != nullptr;
  };
  switch (ContextOf(selected)) {
    case SelectionContext::Satellite: {
      AddProposal<SatelliteRecord> proposal = ProposeSatellite(db);
      if (refused(proposal.refusal)) return;
      if (!RunDialog<SatelliteDialog>(m_window, proposal.record, SatelliteCounts{}, reporter,
                                      parent)) {
        return;
      }
      // Asked a second time because the person may have changed the proposed record in the dialog,
      // so the earlier check of the proposal doesn't cover it.
      if (refused(AddSatellite(db, proposal.record).refusal)) return;
      break;
    }
    case SelectionContext::Transponder: {
      AddProposal<TransponderRecord> proposal = ProposeTransponder(db, *selected.satellite);
      if (refused(proposal.refusal)) return;
      if (!RunDialog<TransponderDialog>(m_window, proposal.record, reporter, parent)) return;
      if (refused(AddTransponder(db, proposal.record, m_window.Order()).refusal)) return;
      break;
    }
    case SelectionContext::Program: {
      const TransponderRecord& transponder = *selected.transponder;
      const ProgramListKind list = m_window.ShownProgramList();
      AddProposal<ProgramRecord> proposal = ProposeProgram(db, transponder, list);
      if (refused(proposal.refusal)) return;
      if (!RunDialog<ProgramDialog>(m_window, proposal.record,
                                    SatelliteName(db, transponder.SatID()),
                                    TransponderLabel(transponder), true, reporter, parent)) {
        return;
      }
      if (refused(AddProgram(db, list, proposal.record).refusal)) return;
      break;
    }
  }
  m_window.NameStep(StepName(app_texts::kStepAdd, 1, ContextOf(selected)));
  // The rebuild comes before the row count is read, and it reselects the item the record was added
  // under.
  m_window.RebuildTree(selected);
  const int rows = m_views.list->model() ? m_views.list->model()->rowCount() : 0;
  SelectRows(m_views.list, rows - 1, rows > 0 ? 1 : 0);
  m_window.RefreshCounts();
}

void EditCommands::RowsDropped(const QList<int>& draggedRows, int dropRow) {
  const std::vector<int> rows(draggedRows.begin(), draggedRows.end());
  const int rowCount = m_views.list->model() ? m_views.list->model()->rowCount() : 0;
  // A drop below the last row becomes the row count: in a list of 6 rows the target is 6, one past
  // the last index, which MoveRows accepts.
  const size_t target = static_cast<size_t>(dropRow == DragListCtrl::kPastTheEnd ? rowCount : dropRow);
  MoveRows({{rows, target}}, rows);
  emit RowsMoved(draggedRows);
}

void EditCommands::MoveRows(const std::vector<RowDrop>& drops, const std::vector<int>& selected) {
  if (!CanEdit() || !HasSelection(m_views.list) || drops.empty() || selected.empty()) return;
  const TreeReference reference = m_views.tree->SelectedReference();
  const int rowCount = m_views.list->model() ? m_views.list->model()->rowCount() : 0;
  // All drops are checked before the first one runs, so a stale one leaves the data untouched
  // instead of half moved. Rows are ascending, so back() is enough to test. With 5 rows, row 4 and
  // target 5 pass, while row 5 or target 6 stops the move.
  for (const RowDrop& drop : drops) {
    // The list changed since the drag.
    if (drop.rows.empty() || drop.rows.back() >= rowCount ||
        drop.target > static_cast<size_t>(rowCount)) {
      return;
    }
  }
  // Checked apart from the drops, because the rows to select afterwards are a separate list and
  // are looked up in the model too.
  if (selected.back() >= rowCount) return;
  ChannelDatabase& db = m_window.Database();

  std::vector<int> moved;
  switch (ContextOf(reference)) {
    case SelectionContext::Satellite:
      moved = MoveDroppedRows(
          m_views.satellites, selected, [&](const auto& shown) { DropRows(db, shown, drops); },
          [&] { m_window.RebuildTree(reference); });
      break;
    case SelectionContext::Transponder:
      moved = MoveDroppedRows(
          m_views.transponders, selected, [&](const auto& shown) { DropRows(db, shown, drops); },
          [&] { m_window.RebuildTree(reference); });
      break;
    case SelectionContext::Program: {
      const ProgramListKind kind = m_window.ShownProgramList();
      // Moved programs need only the table shown again, whereas moved satellites and transponders
      // also change the order of tree items and so need a rebuild.
      moved = MoveDroppedRows(
          m_views.programs, selected, [&](const auto& shown) { DropRows(db, kind, shown, drops); },
          [this] { m_window.ShowSelectedList(); });
      break;
    }
  }
  m_window.UpdateTitle();
  if (moved.empty()) return;
  // The last moved row, then the first, in sight.
  m_views.list->scrollTo(m_views.list->model()->index(moved.back(), 0));
  SelectListRows(m_views.list, moved);
}

}  // namespace tivane
