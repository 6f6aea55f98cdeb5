// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ArrangeCommands.h"

#include <QInputDialog>

#include "app/AppTexts.h"
#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "app/HistoryCommands.h"
#include "app/ListSelection.h"
#include "app/NavigationTree.h"
#include "common/TextFormat.h"
#include "db/ApplyOrder.h"
#include "db/StepNames.h"
#include "dialogs/SheetTakeDialog.h"
#include "formats/CsvChannelList.h"
#include "formats/FileFormats.h"
#include "session/AnyListReader.h"
#include "ui/DragListCtrl.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// The name the remembered folder of Apply order's file dialog goes by.
constexpr const char* kApplyOrderDialog = "apply-order";

}  // namespace

// The two askers set here open real dialogs and are only defaults. SetPositionAsker and
// SetTakeAsker replace them, so MoveTo and ApplySheet can run with answers that come from
// elsewhere. The lambdas capture this and use m_window at the time of the question, so the window
// must outlive this object.
ArrangeCommands::ArrangeCommands(CommandWindow& window, const EditViews& views,
                                 EditCommands& edits, HistoryCommands& history)
    : m_window(window), m_views(views), m_edits(edits), m_history(history) {
  m_askPosition = [this](int current, int rowCount) -> std::optional<int> {
    // getInt returns a number even when the dialog is cancelled, so ok alone tells an answer from
    // a cancel. The dialog keeps the number within 1 to rowCount.
    bool ok = false;
    const int position = QInputDialog::getInt(
        m_window.DialogParent(), Tr(app_texts::kMoveToTitle),
        QString::fromUtf8(FormatText(app_texts::kMoveToLabel, rowCount).c_str()), current, 1,
        rowCount, 1, &ok);
    return ok ? std::optional<int>(position) : std::nullopt;
  };
  m_askTake = [this]() -> std::optional<SheetTake> {
    SheetTakeDialog dialog(m_window.DialogParent());
    if (m_window.OpenDialog(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Take();
  };
}

// The enable rules cover only what the menus and toolbar offer. The sorts, moves and
// ApplyOrderFromFile check the transfer state again themselves, because they are public and can be
// called without passing a rule.
void ArrangeCommands::RegisterCommands(CommandRegistry& commands) {
  // Each sort applies to the table on show.
  constexpr EnabledWhen programs = [](const CommandState& state) {
    return !state.transferring && state.shown == ShownTable::Programs;
  };
  constexpr EnabledWhen transponders = [](const CommandState& state) {
    return !state.transferring && state.shown == ShownTable::Transponders;
  };
  constexpr EnabledWhen satellites = [](const CommandState& state) {
    return !state.transferring && state.shown == ShownTable::Satellites;
  };
  commands.Add(kCmdSortByName, programs, [this] { SortPrograms(ProgramSortKey::Name); });
  commands.Add(kCmdSortByServiceId, programs, [this] { SortPrograms(ProgramSortKey::ServiceId); });
  commands.Add(kCmdSortByTransponder, programs,
               [this] { SortPrograms(ProgramSortKey::Transponder); });
  commands.Add(kCmdSortTranspondersByFrequency, transponders, [this] { SortTransponders(); });
  commands.Add(kCmdSortSatellitesByPosition, satellites, [this] { SortSatellites(); });
  commands.Add(kCmdMoveUp, [this] { Move(RowMove::Up); });
  commands.Add(kCmdMoveDown, [this] { Move(RowMove::Down); });
  commands.Add(kCmdMoveToTop, [this] { Move(RowMove::Top); });
  commands.Add(kCmdMoveToBottom, [this] { Move(RowMove::Bottom); });
  commands.Add(kCmdMoveTo, [this] { MoveTo(); });
  commands.Add(kCmdApplyOrder, WhenIdle, [this] { ApplyOrderFromFile(); });
}

// The check for a model matters as much as the one for a transfer: Move and MoveTo dereference the
// model right after it to count the rows.
bool ArrangeCommands::CanArrange() const {
  return !m_window.IsTransferring() && m_views.list->model() != nullptr;
}

// Common end of the three sorts. A sort that moved nothing leaves no step name and no redraw. The
// tree is rebuilt for transponders and satellites, which it shows as items; a program sort only
// needs the list shown again.
void ArrangeCommands::AfterSort(bool moved, const char* stepName, bool rebuildTree) {
  if (!moved) return;
  m_history.NameStep(stepName);
  // Read before the list is shown again, since that may drop the selection. Rows are kept by
  // position, not by record: if rows 2 and 5 were selected, rows 2 and 5 are selected afterwards,
  // whichever records now stand there.
  const std::vector<int> rows = SelectedListRows(m_views.list);
  if (rebuildTree) {
    m_window.RebuildTree(m_views.tree->SelectedReference());
  } else {
    m_window.ShowSelectedList();
  }
  SelectListRows(m_views.list, rows);
}

void ArrangeCommands::SortPrograms(ProgramSortKey key) {
  // The sort works on the program model's nodes and the shown program list, so it runs only while
  // the list shows that model.
  if (!CanArrange() || m_views.list->model() != &m_views.programs) return;
  const auto nodes = SelectedOrAllNodes(m_views.programs, SelectedListRows(m_views.list));
  // The qualified name is needed: inside the class, plain SortPrograms would find this member
  // instead of the free function that sorts the records.
  const bool moved =
      tivane::SortPrograms(m_window.Database(), m_window.ShownProgramList(), nodes, key);
  // Indexed by the value of the key, so the order here must follow ProgramSortKey: name, service
  // id, transponder. A new key needs its name at the matching place.
  const char* names[] = {app_texts::kStepSortByName, app_texts::kStepSortByServiceId,
                         app_texts::kStepSortByTransponder};
  AfterSort(moved, names[static_cast<int>(key)], false);
}

void ArrangeCommands::SortTransponders() {
  if (!CanArrange() || m_views.list->model() != &m_views.transponders) return;
  const auto nodes = SelectedOrAllNodes(m_views.transponders, SelectedListRows(m_views.list));
  AfterSort(SortTranspondersByFrequency(m_window.Database(), nodes),
            app_texts::kStepSortTransponders, true);
}

void ArrangeCommands::SortSatellites() {
  if (!CanArrange() || m_views.list->model() != &m_views.satellites) return;
  const auto nodes = SelectedOrAllNodes(m_views.satellites, SelectedListRows(m_views.list));
  AfterSort(SortSatellitesByPosition(m_window.Database(), nodes), app_texts::kStepSortSatellites,
            true);
}

// An empty list of drops ends here, before a step is named. The name counts the selected rows, not
// the drops, and takes the kind of record from the tree's selection.
void ArrangeCommands::RunDrops(const std::vector<RowDrop>& drops, const std::vector<int>& rows) {
  if (drops.empty()) return;
  m_history.NameStep(StepName(app_texts::kStepMove, static_cast<int>(rows.size()),
                              ContextOf(m_views.tree->SelectedReference())));
  m_edits.MoveRows(drops, rows);
}

// An empty selection needs no check of its own here: the rows go to MoveDrops as they are, and
// RunDrops ignores a move that yields no drops.
void ArrangeCommands::Move(RowMove move) {
  if (!CanArrange()) return;
  const std::vector<int> rows = SelectedListRows(m_views.list);
  const auto rowCount = static_cast<size_t>(m_views.list->model()->rowCount());
  RunDrops(MoveDrops(rowCount, rows, move), rows);
}

void ArrangeCommands::MoveTo() {
  if (!CanArrange()) return;
  const std::vector<int> rows = SelectedListRows(m_views.list);
  // Without this return, rows.front() below would read from an empty vector.
  if (rows.empty()) return;
  const int rowCount = m_views.list->model()->rowCount();
  // Rows count from 0, positions from 1. With row 4 first in the selection of a 20-row list, the
  // dialog offers 5 in a range of 1 to 20. The answer goes to PositionDrops still counted from 1.
  const std::optional<int> position = m_askPosition(rows.front() + 1, rowCount);
  if (!position) return;
  RunDrops(PositionDrops(static_cast<size_t>(rowCount), rows, *position), rows);
}

void ArrangeCommands::ApplyOrderFromFile() {
  if (m_window.IsTransferring()) return;
  Reporter& reporter = m_window.Report();
  const std::optional<std::vector<std::string>> files = reporter.ChooseOpenFiles(
      AnyListDialog(app_texts::kApplyOrderTitle, m_window.DialogFolder(kApplyOrderDialog)));
  // Both a missing result and an empty list end the command. The dialog may return several files,
  // but only the first is used.
  if (!files || files->empty()) return;
  m_window.RememberFolder(kApplyOrderDialog, files->front());
  // The file is read once; a CSV sheet gives its rows, any other list its order.
  RecognisedInput input = ReadAndRecognise(files->front());
  // Formats are told apart by address, so CsvFormat() has to return the same object that the
  // recognition stores in input.format.
  if (input.format == &CsvFormat()) {
    // The text is a view into input.bytes, not a copy. It stays valid because input lives until
    // ApplySheet has returned.
    ApplySheet(std::string_view(reinterpret_cast<const char*>(input.bytes.data()), input.bytes.size()));
    return;
  }
  ChannelDatabase reference;
  // The bytes already read are moved in, so input must not be used after this call. The list is
  // read into a database of its own, and a failure returns before the window's database is
  // touched.
  const std::string why =
      ReadAnyList(std::move(input), files->front(), reference, reporter, EveryProgram());
  if (!why.empty()) {
    reporter.Message(why, Icon::Warning, Buttons::Ok);
    return;
  }
  const OrderSummary summary = ApplyOrder(m_window.Database(), reference);
  m_history.NameStep(app_texts::kStepApplyOrder);
  m_window.ShowSelectedList();
  reporter.Message(OrderSummaryText(summary), Icon::Info, Buttons::Ok);
}

void ArrangeCommands::ApplySheet(std::string_view text) {
  Reporter& reporter = m_window.Report();
  // Asked before anything is applied, so a cancel leaves the database as it was.
  const std::optional<SheetTake> take = m_askTake();
  if (!take) return;
  const SheetApplied applied = ApplyChannelSheet(m_window.Database(), text, *take);
  // An error is shown in place of the summary, and the function returns without naming a step or
  // redrawing the list.
  if (!applied.error.empty()) {
    reporter.Message(applied.error, Icon::Warning, Buttons::Ok);
    return;
  }
  m_history.NameStep(app_texts::kStepApplyOrder);
  m_window.ShowSelectedList();
  reporter.Message(SheetEditSummaryText(applied.summary), Icon::Info, Buttons::Ok);
}

}  // namespace tivane
