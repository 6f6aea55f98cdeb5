// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BulkCommands.h"

#include <QMenu>

#include "app/AppTexts.h"
#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "app/HistoryCommands.h"
#include "app/ListSelection.h"
#include "app/NavigationTree.h"
#include "common/TextFormat.h"
#include "db/BulkChanges.h"
#include "db/Duplicates.h"
#include "db/StepNames.h"
#include "ui/DragListCtrl.h"
#include "ui/Mnemonics.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// Offers the list's context menu, turns its command ids into one change on all selected programs,
// and selects duplicates. A menu entry does not change data itself: it emits CommandRequested with
// its id, and the handler registered for that id calls Apply. Apply has CommandFor translate the
// id into a change and a verb, runs the change on the database, then names the step and refreshes
// the rows. FindDuplicates only alters the selection and the status text.
struct BulkCommand {
  BulkChange change;
  std::string verb;
};

// Takes only ids in the bulk range, because whatever the switch does not name is treated as a
// favourite command. The middle value is the favourite group; the other fields pass 1 there.
BulkCommand CommandFor(int id) {
  using Field = BulkChange::Field;
  switch (id) {
    case kCmdLock:
      return {{Field::Lock, 1, true}, app_texts::kStepLock};
    case kCmdUnlock:
      return {{Field::Lock, 1, false}, app_texts::kStepUnlock};
    case kCmdSkip:
      return {{Field::Skip, 1, true}, app_texts::kStepSkip};
    case kCmdUnskip:
      return {{Field::Skip, 1, false}, app_texts::kStepUnskip};
    case kCmdScrambled:
      return {{Field::Scrambled, 1, true}, app_texts::kStepScrambled};
    case kCmdFree:
      return {{Field::Scrambled, 1, false}, app_texts::kStepFree};
    default:
      break;
  }
  // The ids that set a group must all lie below those that clear one, and each run must be
  // consecutive. For example, kCmdFavouriteSet1 + 2 gives group 3 with set true, and
  // kCmdFavouriteClear1 + 2 gives group 3 with set false.
  const bool set = id < kCmdFavouriteClear1;
  const int group = id - (set ? kCmdFavouriteSet1 : kCmdFavouriteClear1) + 1;
  return {{Field::Favourite, group, set},
          FormatText(set ? app_texts::kStepFavouriteSet : app_texts::kStepFavouriteClear, group)};
}

}  // namespace

BulkCommands::BulkCommands(CommandWindow& window, const EditViews& views,
                           HistoryCommands& history)
    : m_window(window), m_views(views), m_history(history) {
  DragListCtrl* list = m_views.list;
  // With this policy Qt emits customContextMenuRequested on a right click, the signal connected
  // below.
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu* menu = BuildListMenu(m_views.list);
    // popup() returns at once, so the menu cannot be deleted here. Without this attribute each
    // right click would leave one more menu alive as a child of the list.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_views.list->viewport()->mapToGlobal(at));
  });
}

void BulkCommands::RegisterCommands(CommandRegistry& commands) {
  // The end is exclusive, as in IsBulkCommand, and every id between must be a bulk command. The id
  // is captured by value because the loop variable is gone when the command runs.
  for (int id = kCmdLock; id < kCmdFavouriteEnd; ++id) commands.Add(id, [this, id] { Apply(id); });
  constexpr EnabledWhen programsOrTransponders = [](const CommandState& state) {
    return !state.transferring &&
           (state.shown == ShownTable::Programs || state.shown == ShownTable::Transponders);
  };
  commands.Add(kCmdFindDuplicates, programsOrTransponders, [this] { FindDuplicates(); });
}

void BulkCommands::AddEntry(QMenu* menu, int id, const QString& text) {
  QAction* action = menu->addAction(text);
  action->setData(id);
  connect(action, &QAction::triggered, this, [this, id] { emit CommandRequested(id); });
}

QMenu* BulkCommands::BuildListMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("listContextMenu"));
  // The bulk entries, the separators and the favourites submenu appear only for programs; other
  // tables get just the remaining entries.
  const bool programs = m_views.list->model() == &m_views.programs;
  const bool selected = !SelectedListRows(m_views.list).empty();
  for (const MenuEntry& entry : ListContextMenu()) {
    const bool bulk = IsBulkCommand(entry.id);
    if (bulk && !programs) continue;
    if (entry.id == kCmdSeparator) {
      if (programs) menu->addSeparator();
      continue;
    }
    AddEntry(menu, entry.id, Tr(entry.text));
    // The last action is the one AddEntry has just appended, so this line must directly follow
    // that call.
    menu->actions().back()->setEnabled(selected);
    // The favourites are not in the menu table but are hung in after Mark free. Moving or removing
    // that entry moves or removes the submenu too.
    if (entry.id == kCmdFree) {
      QMenu* favourites = menu->addMenu(Tr(app_texts::kFavourites));
      favourites->setEnabled(selected);
      for (int group = 1; group <= 8; ++group) {
        // Groups count from 1 and ids from the first of the run, so group 8 gets kCmdFavouriteSet1
        // + 7. CommandFor reverses this.
        AddEntry(favourites, kCmdFavouriteSet1 + group - 1,
                 Tr(app_texts::kFavouriteSet).arg(group));
      }
      favourites->addSeparator();
      for (int group = 1; group <= 8; ++group) {
        AddEntry(favourites, kCmdFavouriteClear1 + group - 1,
                 Tr(app_texts::kFavouriteClear).arg(group));
      }
    }
  }
  // Runs last, when all entries and the submenu are in place.
  GiveMnemonics(menu);
  return menu;
}

void BulkCommands::Apply(int commandId) {
  if (m_window.IsTransferring() || m_views.list->model() != &m_views.programs) return;
  const std::vector<int> rows = SelectedListRows(m_views.list);
  if (rows.empty()) return;
  const BulkCommand command = CommandFor(commandId);
  const int changed = ApplyBulkChange(m_window.Database(), m_window.ShownProgramList(),
                                      NodesOfRows(m_views.programs, rows), command.change);
  // When no program changed, for instance on locking programs that are all locked, no step is
  // named.
  if (changed == 0) return;
  m_history.NameStep(
      StepName(command.verb.c_str(), static_cast<int>(rows.size()), SelectionContext::Program));
  // A bulk change moves no rows, so refreshing the selected ones is enough and the list need not
  // be rebuilt.
  for (int row : rows) m_views.programs.RowChanged(row);
}

void BulkCommands::FindDuplicates() {
  if (m_window.IsTransferring()) return;
  std::vector<int> duplicates;
  if (m_views.list->model() == &m_views.programs) {
    duplicates = DuplicateProgramRows(m_views.programs.Rows());
  } else if (m_views.list->model() == &m_views.transponders) {
    duplicates = DuplicateTransponderRows(m_views.transponders.Rows());
  } else {
    return;
  }
  SelectListRows(m_views.list, duplicates);
  // The count leaves out the first of each group: three equal programs are reported as 2
  // duplicates.
  m_window.Report().SetStatusText(
      duplicates.empty() ? std::string(app_texts::kNoDuplicates)
                         : FormatText(app_texts::kDuplicatesFound,
                                      static_cast<int>(duplicates.size())));
}

}  // namespace tivane
