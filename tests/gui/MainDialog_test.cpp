// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "DialogAnswer.h"
#include "MainWindowFixture.h"
#include "app/EditorSettings.h"
#include "app/HistoryCommands.h"
#include "app/ImportExportMenus.h"
#include "app/TransferCommands.h"
#include "ui/FilterBar.h"
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <set>
#include "dialogs/AboutDialog.h"
#include "formats/FileFormats.h"
#include "gui/ScopedIconTheme.h"
#include "support/DatabaseBuilder.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"
#include "ui/CProgressBar.h"
#include "ui/DragListCtrl.h"
#include "ui/FlatToolBar.h"
#include "ui/ToolbarImages.h"

namespace tivane::testing {
namespace {

using MainDialogTest = MainWindowTest;

// Each job's text and bar on the status pane go as the next job starts or the data changes.
TEST_F(MainDialogTest, AJobsStatusTextGoesWithTheNextJobOrChange) {
  testing::TempFolder folder;
  window->Database() = BuildDatabase(1, 2, 6);
  // The copy of the first TV program is the one duplicate that the expected "1 duplicates
  // selected" counts.
  window->Database().AppendProgram(ProgramListKind::Tv, window->Database().TvPrograms().front());
  // The records were put in directly, not by a command, so the history starts over as if this data
  // had just been opened.
  window->History().StartAfresh();
  window->RebuildTree();
  SelectTreeItem("All Prog");
  // Gives the last text reported. It is empty both when a job cleared the pane and when nothing
  // was reported yet, so "" in the table covers either case.
  const auto status = [this] {
    return reporter.StatusTexts().empty() ? std::string() : reporter.StatusTexts().back();
  };
  const struct {
    const char* job;
    std::function<void()> run;
    std::string during;  // "" where the job leaves nothing
  } jobs[] = {
      {"Find duplicates", [&] { window->RunCommand(kCmdFindDuplicates); }, "1 duplicates selected"},
      {"Sort", [&] { window->RunCommand(kCmdSortByName); }, ""},
      {"SatcoDX import",
       [&] {
         reporter.QueueFiles({folder.Write("a.sdx", SdxFileText({SdxFields{}}, "\r\n"))});
         reporter.QueueAnswer(Answer::Yes);  // add to the data
         // The questions an import may ask are answered here by functions: the first gives default
         // options, the other two return no answer.
         window->ImportExport().SetQuestions(
             {[](const FileFormat&) { return std::optional<ImportOptions>(ImportOptions{}); },
              [](std::vector<ListSatelliteChoice>) { return std::optional<std::vector<int>>(); },
              [](std::optional<int>) { return std::optional<int>(); }});
         window->RunCommand(ImportCommand(*FindFileFormat("sdx")));
       },
       "Opened"},
      {"a drop", [&] {
         // The drop is played by emitting the list's own signal, row 0 to position 2, with no
         // mouse involved. The cast relies on ListView() being a DragListCtrl.
         SelectRows({0});
         emit static_cast<DragListCtrl*>(window->ListView())->RowsDropped({0}, 2);
       }, ""},
      {"Open DBM cancelled", [&] { window->RunCommand(kCmdOpenDbm); }, ""},
  };
  // The jobs share one window and their order matters: a job that leaves nothing must also remove
  // what the one before it left. The sort clears "1 duplicates selected", and the drop clears
  // "Opened".
  for (const auto& job : jobs) {
    job.run();
    EXPECT_EQ(status(), job.during) << job.job;
    // A job that leaves a text may leave its bar standing too, so the position is checked just for
    // the jobs that must end with an empty pane.
    if (!job.during.empty()) continue;
    EXPECT_EQ(reporter.LastProgressPos(), 0) << job.job;
  }
}

// A table shown for the first time starts at its top; one shown again is where it was left.
// Compare, Import, Export and Apply order each start where the file last chosen in them was,
// as Open DBM File does.
TEST_F(MainDialogTest, ListFileDialogsStartWhereTheirLastFileWas) {
  testing::TempFolder folder;
  window->ImportExport().SetQuestions({[](const FileFormat&) { return std::nullopt; }, {}, {}});
  // One format serves both directions. Import and export still keep separate folders, under the
  // keys "import" and "export".
  const FileFormat& list = *WritingFormats().front();
  const struct {
    // The name does three jobs: it labels a failure, names the folder chosen for this command and
    // is the key under which the settings keep that folder.
    const char* dialog;
    std::function<void()> run;
  } cases[] = {
      {"compare", [&] { window->RunCommand(kCmdCompareWithFile); }},
      {"apply-order", [&] { window->RunCommand(kCmdApplyOrder); }},
      {"import", [&] { window->RunCommand(ImportCommand(list)); }},
      {"export", [&] { window->RunCommand(ExportCommand(list)); }},
  };
  for (const auto& c : cases) {
    // Each command gets a folder of its own, so one that picked up another command's folder would
    // show up in the comparisons below.
    const std::string chosenFolder = folder.File(c.dialog);
    reporter.Clear();
    reporter.QueueFiles({chosenFolder + "/list.conf"});
    c.run();
    // With no file to choose, the second run counts as cancelled. It is made just to see where its
    // dialog starts.
    reporter.QueueFiles({});
    c.run();
    const std::vector<FileDialogSpec> dialogs = reporter.FileDialogs();
    ASSERT_EQ(dialogs.size(), 2u) << c.dialog;
    // With nothing remembered, a dialog starts in the working directory. This holds for the later
    // cases as well, so a folder chosen in one command must not move the others.
    EXPECT_EQ(dialogs[0].directory, QDir::currentPath().toStdString()) << c.dialog;
    EXPECT_EQ(dialogs[1].directory, chosenFolder) << c.dialog;
    EXPECT_EQ(window->Settings().LastFolder(QString::fromLatin1(c.dialog)).toStdString(),
              chosenFolder);
  }
}

// Every entry of the context menus and of File > Import and Export (with its submenus) can be
// reached by a letter of its own.
TEST_F(MainDialogTest, TheContextMenusAndTheImportSubmenuHaveMnemonics) {
  window->Database() = BuildDatabase(1, 2, 6);
  window->RebuildTree();
  SelectTreeItem("All Prog");
  // Asks for the context menu through the view's signal instead of a right click, then finds the
  // menu by its object name among the view's children. A missing menu comes back as null and is
  // caught in the loop below.
  const auto popUp = [](QAbstractScrollArea* view, const char* name) {
    emit view->customContextMenuRequested(QPoint(5, 5));
    return view->findChild<QMenu*>(QLatin1String(name));
  };
  std::vector<QMenu*> menus = {popUp(window->ListView(), "listContextMenu"),
                               popUp(window->Tree(), "treeContextMenu")};
  // Import and Export are recognised by their exact text, ampersand included, in the menu that
  // also holds Open DBM.
  for (QAction* entry : window->MenuOf(kCmdOpenDbm)->actions()) {
    if (entry->menu() && (entry->text() == "&Import" || entry->text() == "E&xport")) {
      menus.push_back(entry->menu());
    }
  }
  // Two context menus plus Import and Export make four. If either File entry were renamed, the
  // loop above would skip it without a word, and this count is what would tell.
  ASSERT_EQ(menus.size(), 4u);
  for (size_t m = 0; m < menus.size(); ++m) {
    ASSERT_NE(menus[m], nullptr) << m;
    std::vector<QMenu*> all = {menus[m]};
    // findChildren searches at every depth, so submenus of submenus are covered too. Letters have
    // to differ only within one menu, which is why the set below starts empty for each.
    for (QMenu* sub : menus[m]->findChildren<QMenu*>()) all.push_back(sub);
    for (QMenu* menu : all) {
      std::set<QChar> letters;
      for (QAction* entry : menu->actions()) {
        if (entry->isSeparator()) continue;
        const QString text = entry->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(at, 0) << text.toStdString();
        // insert() reports false for a letter already in the set. Case folding makes "&Lock" and
        // "&lock" clash, as they would on the keyboard.
        EXPECT_TRUE(letters.insert(text[at + 1].toCaseFolded()).second) << text.toStdString();
      }
    }
  }
  EXPECT_EQ(menus[0]->actions().front()->text(), "&Lock");
  // The two context menus are still open from the requests above. Import and Export were only
  // looked at and need no closing.
  for (QMenu* menu : {menus[0], menus[1]}) menu->close();
}

TEST_F(MainDialogTest, EachTableKeepsItsOwnScrollPosition) {
  window->Database() = BuildDatabase(2, 40, 400);
  window->RebuildTree();
  // The scroll bar has a usable range only once the view is laid out, so the window has to be
  // shown before anything is scrolled.
  window->show();
  SelectTreeItem("All Prog");
  QTableView* list = window->ListView();
  list->scrollTo(ListModel()->index(200, 0), QAbstractItemView::PositionAtTop);
  const int allProg = list->verticalScrollBar()->value();
  // At 0 the checks below could not tell a kept position from a reset one.
  ASSERT_GT(allProg, 0);
  const std::string satellite = Cell(0, 1);
  SelectTreeItem("Satellite");
  EXPECT_EQ(list->verticalScrollBar()->value(), 0) << "the satellite table";
  // The first child of "Satellite" is picked by its position in the tree, as SelectTreeItem would
  // need to know its text.
  window->Tree()->setCurrentIndex(window->Tree()->model()->index(0, 0, FindTreeItem("Satellite")));
  EXPECT_EQ(list->verticalScrollBar()->value(), 0) << "a transponder table";
  SelectTreeItem("All Prog");
  EXPECT_EQ(list->verticalScrollBar()->value(), allProg);
}

TEST_F(MainDialogTest, FitsTheScreenWithItsStatusBar) {
  window->show();
  QApplication::processEvents();
  // The available geometry leaves out the space the desktop keeps for panels, so the window must
  // fit into what is really free.
  const QSize available = window->screen()->availableGeometry().size();
  EXPECT_LE(window->minimumSize().width(), available.width());
  EXPECT_LE(window->minimumSize().height(), available.height());
  EXPECT_LE(window->height(), available.height());
  // The status bar's geometry is in the window's own coordinates, so its lower edge can be
  // compared with the window's height directly.
  EXPECT_LE(window->statusBar()->geometry().bottom(), window->height());
  EXPECT_TRUE(window->statusBar()->isVisible());
}

// Joins the texts of the four count panes, each followed by a space, which is why the expected
// strings end in one. It reads what the panes show, not the database, so it also tells whether
// they were refreshed.
std::string Counts(MainDialog& window) {
  std::string counts;
  for (int i = 0; i < 4; ++i) counts += window.CountPane(i)->text().toStdString() + " ";
  return counts;
}

TEST_F(MainDialogTest, StartsWithItsMenusToolbarAndCounts) {
  EXPECT_EQ(window->windowTitle().toStdString(), "Tivane_1.0.8");
  EXPECT_EQ(Counts(*window), "Sat:0 Tp:0 TV:0 Radio:0 ");
  EXPECT_EQ(TreeTexts(), (std::vector<std::string>{"All Prog", "Satellite"}));
  EXPECT_EQ(SelectedTreeText(), "Satellite");
  EXPECT_EQ(ListRows(), 0);

  // A bar follows each title, so the double bar at the end of the expected string stands for a
  // fifth entry without text.
  std::string titles;
  for (QAction* a : window->menuBar()->actions()) titles += a->text().toStdString() + "|";
  EXPECT_EQ(titles, "&File(&F)|&Edit(&E)|&Transfer(&T)|&Help(&H)||");

  // The expected states belong to an empty window outside service mode. Save and Save As are off
  // for want of a file and of satellites, Cancel for want of a running transfer, and the other
  // disabled commands need service mode. Add, Del and Edit stay on even without records.
  const struct {
    int id;
    bool enabled;
  } menu[] = {{kCmdOpenDbm, true},
              {kCmdOpenBin, false},
              {kCmdSortTransponder, false},
              {kCmdSave, false},
              {kCmdSaveAs, false},
              {kCmdMakeDefault, false},
              {kCmdExit, true},
              {kCmdAdd, true},
              {kCmdDel, true},
              {kCmdEdit, true},
              {kCmdDeletePrograms, true},
              {kCmdCalculateElevation, true},
              {kCmdToDvb, false},
              {kCmdFromDvb, false},
              {kCmdUpgradeSw, false},
              {kCmdCancelTransfer, false},
              {kCmdSelectComPort, false},
              {kCmdAbout, true}};
  for (const auto& entry : menu) {
    EXPECT_EQ(MenuEnabledAfterOpening(entry.id), entry.enabled) << entry.id;
  }
  // This entry is hidden outside service mode, not merely greyed out like the others.
  EXPECT_FALSE(window->MenuAction(kCmdImportSdx)->isVisible());

  // Writes the toolbar as one string: "+" after an enabled button, "-" after a disabled one and
  // "|" for a separator. "Open DBM+ Open Bin-" thus means that the first can be clicked and the
  // second cannot.
  std::string toolbar;
  for (QAction* a : window->ToolBar()->actions()) {
    toolbar += a->isSeparator() ? std::string("|")
                                : a->text().toStdString() + (a->isEnabled() ? "+" : "-");
    toolbar += " ";
  }
  EXPECT_EQ(toolbar,
            "To DVB- From DVB- Upgrade SW- Cancel- | Open DBM+ Open Bin- | Add+ Edit+ Del+ "
            "| About+ Exit+ ");
}

TEST_F(MainDialogTest, ToolbarButtonsShowTextUnderA32By38Image) {
  FlatToolBar* bar = window->ToolBar();
  EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  EXPECT_EQ(bar->iconSize(), QSize(32, 38));
  for (const ToolButton& b : ToolButtons()) {
    QAction* action = bar->Button(b.id);
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->icon().isNull()) << b.text;
  }
}

// The fixture is not used because it builds its window before the test body runs. The theme has to
// be in place first, as the window picks its icons while it is built.
TEST(MainDialogIcons, WindowAndToolbarTakeTheDesktopsIconTheme) {
  const ScopedIconTheme theme({"document-open", kApplicationId});
  ScriptedReporter reporter;
  MainDialog window(&reporter);
  // An icon taken from a theme knows the name it was looked up by, so the name shows that the
  // theme's icon was used and not a drawn image.
  EXPECT_EQ(window.ToolBar()->Button(kCmdOpenDbm)->icon().name(), "document-open");
  EXPECT_EQ(window.windowIcon().name(), kApplicationId);
}

// Save needs a file to write to, while Save As is content with a satellite in the data. Here there
// is a satellite but no file, so the two must differ.
TEST_F(MainDialogTest, SaveAndSaveAsFollowTheFileAndTheSatellites) {
  window->Database().AppendSatellite(MakeSatellite(0, "ASTRA"));
  window->RebuildTree();
  EXPECT_FALSE(MenuEnabledAfterOpening(kCmdSave));
  EXPECT_TRUE(MenuEnabledAfterOpening(kCmdSaveAs));
  EXPECT_EQ(Counts(*window), "Sat:1 Tp:0 TV:0 Radio:0 ");
}

TEST_F(MainDialogTest, ServiceModeOffersTheSwitchedOffCommandsAndLeavingItRestoresThem) {
  window->SetServiceMode(true);
  for (int id : {kCmdOpenBin, kCmdSortTransponder, kCmdMakeDefault, kCmdToDvb, kCmdFromDvb,
                 kCmdUpgradeSw, kCmdSelectComPort, kCmdImportSdx}) {
    EXPECT_TRUE(MenuEnabledAfterOpening(id)) << id;
  }
  EXPECT_TRUE(window->MenuAction(kCmdImportSdx)->isVisible());
  EXPECT_TRUE(window->MenuAction(kCmdServiceMode)->isChecked());
  for (int id : {kCmdToDvb, kCmdFromDvb, kCmdUpgradeSw, kCmdOpenBin}) {
    EXPECT_TRUE(window->ToolBar()->Button(id)->isEnabled()) << id;
  }
  // Cancel depends on a running transfer and not on service mode, so switching the mode on leaves
  // it disabled.
  EXPECT_FALSE(window->ToolBar()->Button(kCmdCancelTransfer)->isEnabled());

  // Sort Transponder shows the flag.
  window->MenuAction(kCmdSortTransponder)->trigger();
  EXPECT_TRUE(window->SortTransponders());
  // The check mark is set when the popup opens, so the opening is announced before the mark is
  // read.
  emit window->MenuOf(kCmdSortTransponder)->aboutToShow();
  EXPECT_TRUE(window->MenuAction(kCmdSortTransponder)->isChecked());

  // A running transfer keeps the commands out and offers Cancel.
  window->SetTransferring(true);
  EXPECT_FALSE(MenuEnabledAfterOpening(kCmdToDvb));
  EXPECT_TRUE(MenuEnabledAfterOpening(kCmdCancelTransfer));
  EXPECT_TRUE(window->ToolBar()->Button(kCmdCancelTransfer)->isEnabled());
  EXPECT_FALSE(window->ToolBar()->Button(kCmdToDvb)->isEnabled());
  // The transfer ends before service mode does, so the disabled commands below can be put down to
  // leaving the mode alone.
  window->SetTransferring(false);

  // The mode was switched on by the setter and is left through its checked menu entry, so both
  // ways are covered.
  window->MenuAction(kCmdServiceMode)->trigger();
  EXPECT_FALSE(window->ServiceMode());
  for (int id : {kCmdOpenBin, kCmdSortTransponder, kCmdMakeDefault, kCmdToDvb, kCmdImportSdx}) {
    EXPECT_FALSE(MenuEnabledAfterOpening(id)) << id;
  }
  EXPECT_FALSE(window->MenuAction(kCmdImportSdx)->isVisible());
  // The flag was switched on above, yet outside service mode the entry has no check mark at all.
  EXPECT_FALSE(window->MenuAction(kCmdSortTransponder)->isCheckable());
  for (int id : {kCmdToDvb, kCmdFromDvb, kCmdUpgradeSw, kCmdOpenBin, kCmdCancelTransfer}) {
    EXPECT_FALSE(window->ToolBar()->Button(id)->isEnabled()) << id;
  }
}

TEST_F(MainDialogTest, EnterDoesNothingAndEscapeClosesAnEmptyWindow) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Qt has separate codes for the main Return key and the Enter key of the keypad, so both are
  // tried.
  QTest::keyClick(window.get(), Qt::Key_Return);
  QTest::keyClick(window.get(), Qt::Key_Enter);
  EXPECT_TRUE(window->isVisible());
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  // With no data there is nothing to save, so Escape must close the window without asking a
  // question.
  EXPECT_TRUE(reporter.Messages().empty());
}

// The records go in without RebuildTree, so the panes are out of date until a command ends and
// refreshes them. The command is run directly because its menu entry is disabled outside service
// mode.
TEST_F(MainDialogTest, EveryCommandEndsWithTheCurrentCounts) {
  ChannelDatabase& db = window->Database();
  db.AppendSatellite(MakeSatellite(0));
  db.AppendTransponder(MakeTransponder(0, 0));
  db.AppendProgram(ProgramListKind::Radio, MakeProgram(0, 0));
  window->RunCommand(kCmdSortTransponder);  // changes no record
  EXPECT_EQ(Counts(*window), "Sat:1 Tp:1 TV:0 Radio:1 ");
}

TEST_F(MainDialogTest, StatusBarHasFixedCountPanesAndTheProgressPaneLast) {
  // A pane is fixed by giving it the same minimum and maximum width, so both are compared.
  const int widths[] = {50, 50, 60, 60};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(window->CountPane(i)->minimumWidth(), widths[i]);
    EXPECT_EQ(window->CountPane(i)->maximumWidth(), widths[i]);
  }
  EXPECT_EQ(window->ProgressBar()->parentWidget(), window->statusBar());
  EXPECT_TRUE(window->statusBar()->isSizeGripEnabled());
}

TEST_F(MainDialogTest, AtTheDesignedSizeTheControlsSitWhereDesigned) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_EQ(window->centralWidget()->size(), QSize(765, 392));
  // The height of the tab bar depends on the style, so it is measured. Bar and page together fill
  // 384 pixels from y = 4, the same span as the list. The tree side ends at x = 15 + 167 = 182,
  // three pixels before the list at 185.
  const int tabHeight = window->Tabs()->height();
  EXPECT_EQ(window->Tabs()->geometry(), QRect(15, 4, 167, tabHeight));
  EXPECT_EQ(window->Tree()->parentWidget()->geometry(),
            QRect(15, 4 + tabHeight, 167, 384 - tabHeight));
  EXPECT_EQ(window->ListView()->geometry(), QRect(185, 4, 562, 384));
}

TEST_F(MainDialogTest, GrowingTheWindowMovesOnlyTheStretchingEdges) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QSize designed = window->size();
  // The designed width is also the smallest one allowed, so the window can only grow from here.
  EXPECT_EQ(window->minimumSizeHint().expandedTo(window->minimumSize()).width(), designed.width());
  QWidget* tabPage = window->Tree()->parentWidget();
  const QRect list = window->ListView()->geometry();
  const QRect tabs = window->Tabs()->geometry();
  const QRect page = tabPage->geometry();
  const QRect toolbar = window->ToolBar()->geometry();
  const QRect status = window->statusBar()->geometry();

  window->resize(designed + QSize(100, 0));
  QApplication::processEvents();
  // adjusted(0, 0, 100, 0) moves just the right edge: the list takes all of the new width, while
  // the tabs and the tree's page keep theirs.
  EXPECT_EQ(window->ListView()->geometry(), list.adjusted(0, 0, 100, 0));
  EXPECT_EQ(window->Tabs()->geometry(), tabs);
  EXPECT_EQ(tabPage->geometry(), page);
  EXPECT_EQ(window->ToolBar()->geometry(), toolbar.adjusted(0, 0, 100, 0));
  EXPECT_EQ(window->statusBar()->geometry(), status.adjusted(0, 0, 100, 0));

  // The size is counted from the designed one, not the current one. The extra width is therefore
  // gone again, and the rectangles saved at the start still serve for comparison.
  window->resize(designed + QSize(0, 100));
  QApplication::processEvents();
  EXPECT_EQ(window->ListView()->geometry(), list.adjusted(0, 0, 0, 100));
  EXPECT_EQ(window->Tabs()->geometry(), tabs);
  EXPECT_EQ(tabPage->geometry(), page.adjusted(0, 0, 0, 100));
  EXPECT_EQ(window->ToolBar()->geometry(), toolbar);
  // The status bar keeps its height and moves down as a whole, hence translated() where the list
  // and the page are adjusted().
  EXPECT_EQ(window->statusBar()->geometry(), status.translated(0, 100));
}

// No reporter is passed in, so the window uses its own, which opens real message boxes and writes
// to the real status pane.
TEST(MainDialogOwnReporter, AsksThroughAMessageBoxAndShowsStatusInTheProgressPane) {
  MainDialog window;
  window.Database().AppendSatellite(MakeSatellite(0));
  window.Database().SetModified(true);
  window.show();
  QString asked;
  // close() does not return while the message box is open, so the click must be scheduled
  // beforehand. The timer fires inside the box's own event loop. If no box came up, `asked` would
  // stay empty and fail the comparison.
  QTimer::singleShot(0, [&asked] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      asked = box->text();
      box->button(QMessageBox::Cancel)->click();
    }
  });
  // Cancel must keep the window open, which close() reports as false.
  EXPECT_FALSE(window.close());
  EXPECT_EQ(asked.toStdString(), "Current date has NOT been saved, save it?");
  window.Report().SetStatusText("Begin importing data...");
  EXPECT_EQ(window.ProgressBar()->Message().toStdString(), "Begin importing data...");
  window.Database().SetModified(false);
}

TEST_F(MainDialogTest, HelpAboutOpensTheAboutBox) {
  QString caption;
  // The answer is prepared before the command runs, because the caption can be read only while the
  // box is open.
  DialogAnswer<QDialog> answer(*window, [&caption](QDialog& about) {
    caption = about.windowTitle();
    about.accept();
  });
  window->MenuAction(kCmdAbout)->trigger();
  EXPECT_TRUE(answer.Opened());
  EXPECT_EQ(caption.toStdString(), "About Tool");
}

TEST_F(MainDialogTest, MenuEntriesShowTheirShortcuts) {
  const struct {
    int id;
    const char* keys;
  } cases[] = {
      {kCmdOpenDbm, "Ctrl+O"},     {kCmdSave, "Ctrl+S"},       {kCmdSaveAs, "Ctrl+Shift+S"},
      {kCmdExit, "Ctrl+Q"},        {kCmdAdd, "Ins"},           {kCmdDel, "Del"},
      {kCmdEdit, "F2"},            {kCmdUndo, "Ctrl+Z"},       {kCmdRedo, "Ctrl+Shift+Z, Ctrl+Y"},
      {kCmdFilter, "Ctrl+F"},      {kCmdFindNext, "F3"},       {kCmdFindPrevious, "Shift+F3"},
      {kCmdMoveUp, "Ctrl+Up"},     {kCmdMoveDown, "Ctrl+Down"}, {kCmdMoveToTop, "Ctrl+Shift+Home"},
      {kCmdMoveToBottom, "Ctrl+Shift+End"}, {kCmdMoveTo, "Ctrl+M"},
  };
  for (const auto& c : cases) {
    QStringList keys;
    // toString() gives the portable spelling by default, so the expected texts do not depend on
    // platform or language. A command with several shortcuts lists them in order, as Redo does
    // with "Ctrl+Shift+Z, Ctrl+Y".
    for (const QKeySequence& key : window->MenuAction(c.id)->shortcuts()) keys << key.toString();
    EXPECT_EQ(keys.join(", ").toStdString(), c.keys) << c.id;
  }
  EXPECT_EQ(window->MenuOf(kCmdUndo), window->MenuOf(kCmdAdd));
  EXPECT_EQ(window->MenuOf(kCmdSortByName)->title().toStdString(), "S&ort");
}

// What counts is the kind of table on show, not whether it has rows: "All Prog" is empty here, yet
// its sorts and Find Duplicates are offered.
TEST_F(MainDialogTest, SortsAndFindDuplicatesFollowTheTableOnShow) {
  window->Database().AppendSatellite(MakeSatellite(0, "A"));
  window->RebuildTree();  // the satellites
  EXPECT_TRUE(MenuEnabledAfterOpening(kCmdSortSatellitesByPosition));
  EXPECT_FALSE(MenuEnabledAfterOpening(kCmdSortByName));
  EXPECT_FALSE(MenuEnabledAfterOpening(kCmdFindDuplicates));
  SelectTreeItem("All Prog");
  EXPECT_TRUE(MenuEnabledAfterOpening(kCmdSortByName));
  EXPECT_TRUE(MenuEnabledAfterOpening(kCmdFindDuplicates));
  EXPECT_FALSE(MenuEnabledAfterOpening(kCmdSortTranspondersByFrequency));
}

TEST_F(MainDialogTest, ShortcutsReachTheirCommandsFromTheListAndTheTree) {
  window->Database().AppendSatellite(MakeSatellite(0, "A"));
  window->Database().AppendSatellite(MakeSatellite(1, "B"));
  window->History().StartAfresh();  // the data as if opened
  window->RebuildTree();
  window->show();
  window->activateWindow();
  // Shortcuts are delivered only to the active window, so the keys below would go nowhere before
  // this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  window->ListView()->setFocus();
  // Home and End, with or without Ctrl, only go to the first and the last row (Ctrl moves the
  // current row without selecting, as in every list).
  for (const bool ctrl : {false, true}) {
    // The current row starts at the other end, 1 - row, so that the key has to move it: for End it
    // goes from row 0 to row 1. With Ctrl the selection stays behind at 1 - row, and in neither
    // case may the records change places.
    for (const auto& [key, row] : {std::pair{Qt::Key_Home, 0}, std::pair{Qt::Key_End, 1}}) {
      window->ListView()->selectionModel()->setCurrentIndex(
          ListModel()->index(1 - row, 1),
          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      QTest::keyClick(window->ListView(), key, ctrl ? Qt::ControlModifier : Qt::NoModifier);
      EXPECT_EQ(window->ListView()->currentIndex(), ListModel()->index(row, 1))
          << key << " ctrl " << ctrl;
      EXPECT_EQ(SelectedRows(), std::vector<int>{ctrl ? 1 - row : row});
      EXPECT_EQ(Column(1), (std::vector<std::string>{"A", "B"}));
    }
  }
  EXPECT_FALSE(window->Database().Modified());
  // With Shift added, Ctrl+Home does move the record: "B" goes from row 1 to the top, Ctrl+Z puts
  // "A" back there and Ctrl+Y brings "B" up again.
  SelectRows({1});
  QTest::keyClick(window->ListView(), Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Cell(0, 1), "B");
  QTest::keyClick(window->ListView(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Cell(0, 1), "A");
  QTest::keyClick(window->ListView(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Cell(0, 1), "B");

  QTest::keyClick(window->ListView(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(window->Filter()->isVisible());
  EXPECT_TRUE(window->Filter()->Edit()->hasFocus());
  QTest::keyClicks(window->Filter()->Edit(), "a");
  EXPECT_EQ(ListRows(), 1);
  QTest::keyClick(window->Filter()->Edit(), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible()) << "Escape in the filter closes only the filter";
  EXPECT_EQ(ListRows(), 2);

  // Delete pressed in the tree runs the same command as in the list. It acts on the list's
  // selection, so with no row selected it asks for one.
  window->Tree()->setFocus();
  QTest::keyClick(window->Tree(), Qt::Key_Delete);
  // Reading back() of an empty list is undefined, so the test stops here if no message came.
  ASSERT_FALSE(reporter.Messages().empty());
  EXPECT_EQ(reporter.MessageTexts().back(), "Sel one item first.");
  SelectRows({0});
  QTest::keyClick(window->ListView(), Qt::Key_Delete);
  EXPECT_EQ(reporter.MessageTexts().back(),
            "Transponders and programs under this satellite will be also deleted,are you sure?");
}

TEST_F(MainDialogTest, TheHandleBetweenTreeAndListSharesTheWidth) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // The additional 200 pixels leave room for the 60-pixel drag below.
  window->resize(window->size() + QSize(200, 0));
  QApplication::processEvents();
  QWidget* handle = window->findChild<QWidget*>("splitHandle");
  ASSERT_NE(handle, nullptr);
  const QRect list = window->ListView()->geometry();
  QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(1, 50));
  // The move is built by hand so that it reports the left button as held down, which makes it a
  // drag. From x = 1 to x = 61 is 60 pixels: the tabs grow from 167 to 227, and the list gives up
  // the same amount at its left edge.
  QMouseEvent move(QEvent::MouseMove, QPointF(61, 50), handle->mapToGlobal(QPointF(61, 50)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &move);
  QApplication::processEvents();
  EXPECT_EQ(window->Tabs()->width(), 167 + 60);
  EXPECT_EQ(window->ListView()->geometry(), list.adjusted(60, 0, 0, 0));
  // Never narrower than designed.
  QMouseEvent back(QEvent::MouseMove, QPointF(-200, 50), handle->mapToGlobal(QPointF(-200, 50)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  // The button was not released, so this continues the same drag. It aims far to the left of the
  // designed place, and the width has to stop at 167.
  QApplication::sendEvent(handle, &back);
  EXPECT_EQ(window->Tabs()->width(), 167);
}

// Two windows follow each other on one settings file. The first lives in its own block, so it is
// closed and destroyed before the second reads the file.
TEST(MainDialogSettings, RecentFilesAndColumnWidthsSurviveARestart) {
  QTemporaryDir folder;
  const QString file = folder.filePath("tivane.ini");
  ScriptedReporter reporter;
  {
    MainDialog window(&reporter);
    window.UseSettings(std::make_unique<EditorSettings>(file));
    window.Settings().AddRecentFile("/lists/a.DBM");
    window.Settings().SetComPort("COM3");
    window.Settings().SetLastFolder("open-dbm", "/lists");
    window.ListView()->horizontalHeader()->resizeSection(1, 222);  // the satellites' Name
    window.show();
    window.close();
  }
  MainDialog again(&reporter);
  again.UseSettings(std::make_unique<EditorSettings>(file));
  // This window built its table before it was given the settings, so the table is shown again to
  // take up the stored widths.
  again.ShowSelectedList();
  EXPECT_EQ(again.ListView()->columnWidth(1), 222);
  // The entries for recent files are brought up to date when their menu opens, so the opening is
  // announced first.
  emit again.MenuOf(kCmdRecentFile0)->aboutToShow();
  QAction* recent = again.MenuAction(kCmdRecentFile0);
  EXPECT_EQ(recent->text().toStdString(), "&1 /lists/a.DBM");
  // One file, one entry: no empty ones for the files there are not.
  EXPECT_EQ(again.MenuOf(kCmdRecentFile0)->actions(), QList<QAction*>{recent});
  // COM ports count from 1 and the serial devices from 0, so COM3 becomes /dev/ttyS2. The label
  // keeps the name that was chosen.
  EXPECT_EQ(again.Transfers().Port().device, "/dev/ttyS2");
  EXPECT_EQ(again.Transfers().Port().label, "COM3");
  // The dialog is cancelled, since only the folder it starts in matters here.
  reporter.QueueFiles({});
  again.RunCommand(kCmdOpenDbm);
  ASSERT_FALSE(reporter.FileDialogs().empty());
  EXPECT_EQ(reporter.FileDialogs().back().directory, "/lists");
}

}  // namespace
}  // namespace tivane::testing
