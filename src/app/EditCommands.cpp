// The Edit menu's commands Add, Del, Edit and Delete programs, the list's Delete and Return keys,
// and the drop handler that reorders records dragged in the list.
#include <QItemSelectionModel>
#include <QShortcut>
#include <algorithm>

#include "app/DragListCtrl.h"
#include "app/MainDialog.h"
#include "app/NavigationTree.h"
#include "db/Editing.h"
#include "dialogs/ProgramDialog.h"
#include "dialogs/SatelliteDialog.h"
#include "dialogs/TransponderDialog.h"

namespace tivane {
namespace {

constexpr char kSelectFirst[] = "Sel one item first.";

// The selected rows of the list, ascending.
std::vector<int> SelectedRows(const QTableView* list) {
  std::vector<int> rows;
  if (!list->selectionModel()) return rows;
  for (const QModelIndex& index : list->selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Selects `count` rows from `first` (none when count is 0) and makes `first` the current row.
void SelectRows(QTableView* list, int first, int count) {
  QAbstractItemModel* model = list->model();
  if (!model || count <= 0 || first < 0 || first + count > model->rowCount()) {
    if (list->selectionModel()) list->selectionModel()->clearSelection();
    return;
  }
  const QItemSelection block(model->index(first, 0),
                             model->index(first + count - 1, model->columnCount() - 1));
  list->selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
  list->selectionModel()->setCurrentIndex(model->index(first, 0), QItemSelectionModel::NoUpdate);
  list->scrollTo(model->index(first + count - 1, 0));
}

// The rows of `model` whose indices are not in `removed` (ascending).
template <typename Model>
auto RowsWithout(const Model& model, const std::vector<int>& removed) {
  auto rows = model.Rows();
  for (auto row = removed.rbegin(); row != removed.rend(); ++row) rows.erase(rows.begin() + *row);
  return rows;
}

template <typename Model>
auto NodesAt(const Model& model, const std::vector<int>& rows) {
  std::vector<decltype(model.NodeAt(0))> nodes;
  for (int row : rows) nodes.push_back(model.NodeAt(row));
  return nodes;
}

// True while the commands may look at the tree: no transfer, a root and a selected item.
bool CanEdit(MainDialog& window) {
  return !window.IsTransferring() && window.Tree()->topLevelItemCount() > 0 &&
         window.Tree()->currentItem() != nullptr;
}

// Del and Delete programs: asks once, deletes the records of the selected rows with the cascade
// of the context, then takes the rows and their tree items away without a rebuild.
void DeleteSelected(MainDialog& window, DeleteMode mode) {
  if (!CanEdit(window)) return;
  QTableView* list = window.ListView();
  const std::vector<int> rows = SelectedRows(list);
  if (rows.empty()) {
    window.Report().Message(kSelectFirst, Icon::Error, Buttons::Ok);
    return;
  }
  const TreeReference selected = window.Tree()->SelectedReference();
  const SelectionContext context = ContextOf(selected);
  if (window.Report().Message(DeleteQuestion(context, mode), Icon::Question, Buttons::YesNo) !=
      Answer::Yes) {
    return;
  }

  ChannelDatabase& db = window.Database();
  NavigationTree* tree = window.Tree();
  const bool removeRows = mode == DeleteMode::Normal || context == SelectionContext::Program;
  switch (context) {
    case SelectionContext::Satellite: {
      SatelliteTableModel& model = window.SatelliteTable();
      for (SatelliteNode node : NodesAt(model, rows)) {
        if (removeRows) tree->RemoveSelectedChild(TreeReference::ForSatellite(node));
        DeleteSatellite(db, node, mode);
      }
      if (removeRows) model.SetRows(RowsWithout(model, rows));
      break;
    }
    case SelectionContext::Transponder: {
      TransponderTableModel& model = window.TransponderTable();
      for (TransponderNode node : NodesAt(model, rows)) {
        if (removeRows) tree->RemoveSelectedChild(TreeReference::ForTransponder(node));
        DeleteTransponder(db, node, mode);
      }
      if (removeRows) model.SetRows(RowsWithout(model, rows));
      break;
    }
    case SelectionContext::Program: {
      ProgramTableModel& model = window.ProgramTable();
      const ProgramListKind list = window.ShownProgramList();
      for (ProgramNode node : NodesAt(model, rows)) DeleteProgram(db, list, node);
      model.SetRows(RowsWithout(model, rows));
      break;
    }
  }
  if (removeRows) {
    const int remaining = list->model() ? list->model()->rowCount() : 0;
    SelectRows(list, std::min(rows.front(), remaining - 1), 1);
  }
  window.RefreshCounts();
}

std::string SatelliteName(const ChannelDatabase& db, uint8_t satId) {
  const SatelliteNode satellite = db.FindSatellite(satId);
  return satellite == db.Satellites().end() ? std::string() : satellite->Name();
}

// Opens the dialog on `record` and stores the edited record there on OK.
template <typename Dialog, typename Record, typename... Args>
bool RunDialog(Record& record, Args&&... args) {
  Dialog dialog(record, std::forward<Args>(args)...);
  if (dialog.exec() != QDialog::Accepted) return false;
  record = dialog.Record();
  return true;
}

// Moves the records of the dragged rows of `model` next to the drop row's record (to the end for
// a drop past the last row), refreshes the views and returns the row now showing the first of
// them (the row count when it is not shown).
template <typename Model, typename Node, typename MoveNodes, typename Refresh>
int MoveDroppedRows(Model& model, const std::vector<int>& rows, int dropRow, Node end,
                    MoveNodes moveNodes, Refresh refresh) {
  const std::vector<Node> nodes = NodesAt(model, rows);
  moveNodes(nodes, dropRow == DragListCtrl::kPastTheEnd ? end : model.NodeAt(dropRow));
  refresh();
  const auto& shown = model.Rows();
  return static_cast<int>(std::find(shown.begin(), shown.end(), nodes.front()) - shown.begin());
}

}  // namespace

void MainDialog::ConnectEditing(DragListCtrl* list) {
  connect(list, &DragListCtrl::RowsDropped, this, &MainDialog::OnRowsDropped);
  auto* del =
      new QShortcut(QKeySequence(Qt::Key_Delete), list, nullptr, nullptr, Qt::WidgetShortcut);
  connect(del, &QShortcut::activated, this, [this] { RunCommand(kCmdDel); });
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* edit = new QShortcut(QKeySequence(key), list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(edit, &QShortcut::activated, this, [this] {
      if (!SelectedRows(m_list).empty()) RunCommand(kCmdEdit);
    });
  }
}

void MainDialog::OnDel() { DeleteSelected(*this, DeleteMode::Normal); }

void MainDialog::OnDeletePrograms() { DeleteSelected(*this, DeleteMode::ProgramsOnly); }

void MainDialog::OnEdit() {
  if (!CanEdit(*this)) return;
  const std::vector<int> rows = SelectedRows(m_list);
  if (rows.empty()) {
    if (m_list->model() && m_list->model()->rowCount() > 0) {
      m_reporter->Message(kSelectFirst, Icon::Error, Buttons::Ok);
    }
    return;
  }
  const int row = rows.front();
  bool edited = false;
  switch (ContextOf(m_tree->SelectedReference())) {
    case SelectionContext::Satellite: {
      const SatelliteNode node = m_satelliteModel.NodeAt(row);
      SatelliteRecord record = *node;
      edited = RunDialog<SatelliteDialog>(record, CountsForSatellite(m_db, record.SatID()),
                                          *m_reporter, this);
      if (!edited) break;
      EditSatellite(m_db, node, record);
      m_satelliteModel.RowChanged(row);
      break;
    }
    case SelectionContext::Transponder: {
      const TransponderNode node = m_transponderModel.NodeAt(row);
      TransponderRecord record = *node;
      edited = RunDialog<TransponderDialog>(record, *m_reporter, this);
      if (!edited) break;
      EditTransponder(m_db, node, record);
      m_transponderModel.RowChanged(row);
      break;
    }
    case SelectionContext::Program: {
      const ProgramNode node = m_programModel.NodeAt(row);
      ProgramRecord record = *node;
      edited =
          RunDialog<ProgramDialog>(record, SatelliteName(m_db, record.SatID()),
                                   TransponderLabel(m_db, record.TpID()), false, *m_reporter, this);
      if (!edited) break;
      EditProgram(m_db, ShownProgramList(), node, record);
      m_programModel.RowChanged(row);
      break;
    }
  }
  const QModelIndex index = m_list->model()->index(row, 0);
  m_list->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void MainDialog::OnAdd() {
  if (!CanEdit(*this)) return;
  const TreeReference selected = m_tree->SelectedReference();
  if (selected.kind == TreeReference::Kind::AllProg ||
      selected.kind == TreeReference::Kind::AllChannels) {
    return;  // neither stands for a transponder a new program could belong to
  }
  const auto refused = [this](const char* refusal) {
    if (refusal) m_reporter->Message(refusal, Icon::Warning, Buttons::Ok);
    return refusal != nullptr;
  };
  switch (ContextOf(selected)) {
    case SelectionContext::Satellite: {
      AddProposal<SatelliteRecord> proposal = ProposeSatellite(m_db);
      if (refused(proposal.refusal)) return;
      if (!RunDialog<SatelliteDialog>(proposal.record, SatelliteCounts{}, *m_reporter, this)) {
        return;
      }
      if (refused(AddSatellite(m_db, proposal.record).refusal)) return;
      break;
    }
    case SelectionContext::Transponder: {
      AddProposal<TransponderRecord> proposal = ProposeTransponder(m_db, *selected.satellite);
      if (refused(proposal.refusal)) return;
      if (!RunDialog<TransponderDialog>(proposal.record, *m_reporter, this)) return;
      if (refused(AddTransponder(m_db, proposal.record, Order()).refusal)) return;
      break;
    }
    case SelectionContext::Program: {
      const TransponderRecord& transponder = *selected.transponder;
      const ProgramListKind list = ShownProgramList();
      AddProposal<ProgramRecord> proposal = ProposeProgram(m_db, transponder, list);
      if (refused(proposal.refusal)) return;
      if (!RunDialog<ProgramDialog>(proposal.record, SatelliteName(m_db, transponder.SatID()),
                                    TransponderLabel(transponder), true, *m_reporter, this)) {
        return;
      }
      if (refused(AddProgram(m_db, list, proposal.record).refusal)) return;
      break;
    }
  }
  RebuildTree(selected);
  const int rows = m_list->model() ? m_list->model()->rowCount() : 0;
  SelectRows(m_list, rows - 1, rows > 0 ? 1 : 0);
  RefreshCounts();
}

void MainDialog::OnRowsDropped(const QList<int>& draggedRows, int dropRow) {
  if (!CanEdit(*this) || SelectedRows(m_list).empty() || draggedRows.isEmpty()) return;
  const TreeReference selected = m_tree->SelectedReference();
  const int rowCount = m_list->model() ? m_list->model()->rowCount() : 0;
  const std::vector<int> rows(draggedRows.begin(), draggedRows.end());
  if (rows.back() >= rowCount || dropRow >= rowCount) return;  // the list changed since the drag

  int first = -1;
  switch (ContextOf(selected)) {
    case SelectionContext::Satellite:
      first = MoveDroppedRows(
          m_satelliteModel, rows, dropRow, m_db.Satellites().end(),
          [this](const auto& nodes, SatelliteNode target) { MoveSatellites(m_db, nodes, target); },
          [&] { RebuildTree(selected); });
      break;
    case SelectionContext::Transponder:
      first = MoveDroppedRows(
          m_transponderModel, rows, dropRow, m_db.Transponders().end(),
          [this](const auto& nodes, TransponderNode target) {
            MoveTransponders(m_db, nodes, target);
          },
          [&] { RebuildTree(selected); });
      break;
    case SelectionContext::Program: {
      const ProgramListKind kind = ShownProgramList();
      first = MoveDroppedRows(
          m_programModel, rows, dropRow, m_db.Programs(kind).end(),
          [this, kind](const auto& nodes, ProgramNode target) {
            MovePrograms(m_db, kind, nodes, target);
          },
          [&] { ShowListFor(selected); });
      break;
    }
  }
  m_db.SetModified(true);
  UpdateTitle();
  const int shownRows = m_list->model() ? m_list->model()->rowCount() : 0;
  SelectRows(m_list, first, std::min(static_cast<int>(rows.size()), shownRows - first));
}

}  // namespace tivane
