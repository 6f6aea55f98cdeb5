// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds: the accessible tree of the main window and of every dialog, walked
// through QAccessible, holds no control that takes the focus without a name to speak.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "app/CommandTable.h"
#include "app/HistoryCommands.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/ComPortDialog.h"
#include "dialogs/CompareDialog.h"
#include "dialogs/DishCalculatorDialog.h"
#include "dialogs/ImportOptionsDialog.h"
#include "dialogs/PasswordDialog.h"
#include "dialogs/ProgramDialog.h"
#include "dialogs/RestoreBackupDialog.h"
#include "dialogs/SatelliteChooserDialog.h"
#include "dialogs/SatelliteDialog.h"
#include "dialogs/SheetChoiceDialog.h"
#include "dialogs/SheetTakeDialog.h"
#include "dialogs/TransponderDialog.h"
#include "support/DatabaseBuilder.h"
#include "ui/AccessibleNames.h"

namespace tivane::testing {
namespace {

// Shows a widget, walks its accessible tree depth first from the root and gathers what is wrong as
// lines of text, so that one run reports the faults together and not the first alone. FaultsOf
// starts Walk with a fresh set of visited items and a fresh fault list; Describe words one item
// for the list, and Joined lays the list out for the failure message. The widget has to be shown
// before the walk, because invisible controls are excused from needing a name.
std::string Describe(QAccessibleInterface* item, const std::string& path) {
  const QObject* object = item->object();
  std::string text = path + " [role " + std::to_string(item->role()) + "]";
  // An accessible item need not have a QObject behind it, as with the cells of a table; then path
  // and role must do.
  if (object) {
    text += " " + std::string(object->metaObject()->className());
    if (!object->objectName().isEmpty()) text += " '" + object->objectName().toStdString() + "'";
  }
  return text;
}

// What a screen reader could not speak, or would speak wrongly, in the tree below `item`: a
// focusable control without a name, an empty menu entry, a menu name still carrying its
// mnemonic ("File(&F)"), a column header named by its number.
void Walk(QAccessibleInterface* item, const std::string& path,
          std::set<QAccessibleInterface*>& seen, std::vector<std::string>& faults) {
  // The null test comes first because child() may return none. An item met before ends the branch,
  // so a tree that leads back to itself cannot recurse for ever.
  if (!item || !item->isValid() || !seen.insert(item).second) return;
  const QAccessible::State state = item->state();
  const QAccessible::Role role = item->role();
  const QString name = item->text(QAccessible::Name).trimmed();
  // A nameless item is written as "?" so that its place in the path still shows.
  const std::string here = path + "/" + (name.isEmpty() ? "?" : name.toStdString());
  const bool menuItem = role == QAccessible::MenuItem;
  if (!state.invisible && state.focusable && name.isEmpty() && role != QAccessible::Separator) {
    faults.push_back("focusable without a name: " + Describe(item, here));
  }
  // Visibility does not matter here, so the entries of closed menus are checked too.
  if (menuItem && name.isEmpty()) faults.push_back("empty menu entry: " + Describe(item, here));
  // Matches a capital in brackets at the end, with or without its ampersand, as in "File(F)", or
  // an ampersand anywhere.
  static const QRegularExpression mnemonic(QStringLiteral("\\(&?[A-Z]\\)$|&"));
  if (menuItem && name.contains(mnemonic)) {
    faults.push_back("menu name with its mnemonic: " + Describe(item, here));
  }
  // Qt gives a column without header text its number, so a name of digits alone points to a
  // caption that was not set.
  static const QRegularExpression number(QStringLiteral("^\\d+$"));
  if (role == QAccessible::ColumnHeader && !state.invisible && name.contains(number)) {
    faults.push_back("column header named by its number: " + Describe(item, here));
  }
  for (int i = 0; i < item->childCount(); ++i) Walk(item->child(i), here, seen, faults);
}

std::vector<std::string> FaultsOf(QWidget& widget) {
  widget.show();
  // Lets the pending show and layout events run before the states are read.
  QApplication::processEvents();
  std::set<QAccessibleInterface*> seen;
  std::vector<std::string> faults;
  Walk(QAccessible::queryAccessibleInterface(&widget), "", seen, faults);
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

TEST(AccessibleNames, MenuCaptionsAreSpokenWithoutTheirMnemonic) {
  // A bracketed letter goes together with its ampersand, while a doubled ampersand is spoken as
  // one.
  const std::pair<const char*, const char*> cases[] = {
      {"&File(&F)", "File"},
      {"Save &As...", "Save As..."},
      {"Fish && Chips", "Fish & Chips"},
      {"&1 /tmp/A.DBM", "1 /tmp/A.DBM"},
      {"Recent &files", "Recent files"},
      {"", ""},
  };
  for (const auto& [caption, spoken] : cases) {
    EXPECT_EQ(WithoutMnemonic(QString::fromUtf8(caption)).toStdString(), spoken) << caption;
  }
}

class AccessibleWindow : public MainWindowTest {
 protected:
  AccessibleWindow() {
    ChannelDatabase& db = window->Database();
    // The lists get a record each because the dialogs below are made from front(), which needs a
    // list that is not empty.
    db.AppendSatellite(MakeSatellite(0, "Astra", 192));
    db.AppendTransponder(MakeTransponder(0, 0, 11836000));
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "Das Erste", 28106));
    db.AppendProgram(ProgramListKind::Radio, MakeProgram(0, 0, "Bayern 3", 28400));
    // The records went straight into the database, so the undo history is reset and the tree is
    // built again by hand.
    window->History().StartAfresh();
    window->RebuildTree();
  }
};

TEST_F(AccessibleWindow, MainWindowNamesEveryControlAndMenuEntry) {
  window->show();
  // Without this the bar's controls would be invisible and pass unchecked.
  window->RunCommand(kCmdFilter);  // the filter bar with its box and clear button
  const std::vector<std::string> faults = FaultsOf(*window);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Joined(faults);
}

TEST_F(AccessibleWindow, EveryDialogNamesEveryControl) {
  const ChannelDatabase& db = window->Database();
  const std::vector<BackupRow> backups = {BackupRow{}};
  struct Case {
    const char* name;
    // A factory, so that a dialog is made when its turn comes and destroyed before the next one.
    std::function<std::unique_ptr<QWidget>()> make;
  };
  const Case cases[] = {
      {"About", [&] { return std::make_unique<AboutDialog>(window.get()); }},
      {"COM port",
       [&] {
         return std::make_unique<ComPortDialog>(link::PortName{"/dev/ttyS0", "COM1"}, reporter,
                                                std::vector<std::string>{"/dev/ttyS0"});
       }},
      {"Compare",
       [&] {
         // The same list stands on both sides; the walk needs the controls, not differences.
         return std::make_unique<CompareDialog>(db, db, QStringLiteral("B.DBM"),
                                                [](const DiffEntry&) {});
       }},
      {"Dish calculator",
       [&] { return std::make_unique<DishCalculatorDialog>(&db.Satellites(), reporter); }},
      {"Import options", [&] { return std::make_unique<ImportOptionsDialog>(true); }},
      {"Password", [&] { return std::make_unique<PasswordDialog>(reporter); }},
      {"Program",
       [&] {
         return std::make_unique<ProgramDialog>(db.TvPrograms().front(), "Astra", "11836 H", true,
                                                reporter);
       }},
      {"Restore backup",
       [&] { return std::make_unique<RestoreBackupDialog>(QStringLiteral("A.DBM"), backups); }},
      {"Satellite chooser",
       [&] {
         return std::make_unique<SatelliteChooserDialog>(
             std::vector<ListSatelliteChoice>{{192, "Astra", 3, 1}});
       }},
      {"Satellite",
       [&] {
         return std::make_unique<SatelliteDialog>(db.Satellites().front(), SatelliteCounts{1, 1, 1},
                                                  reporter);
       }},
      {"Sheet choice",
       [&] { return std::make_unique<SheetChoiceDialog>(QStringLiteral("Export"), true); }},
      {"Sheet take", [&] { return std::make_unique<SheetTakeDialog>(); }},
      {"Transponder",
       [&] { return std::make_unique<TransponderDialog>(db.Transponders().front(), reporter); }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<QWidget> dialog = c.make();
    const std::vector<std::string> faults = FaultsOf(*dialog);
    // EXPECT lets the loop go on to the remaining dialogs after a fault.
    EXPECT_TRUE(faults.empty()) << c.name << ": " << faults.size() << " faults:\n"
                                << Joined(faults);
  }
}

}  // namespace
}  // namespace tivane::testing
