// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main window with a demonstration database into the PNG that
// TIVANE_SCREENSHOT names (in a dark palette into TIVANE_DARK_SCREENSHOT), a filtered list with
// its context menu open into the PNG that TIVANE_FILTER_SCREENSHOT names, and the printed channel list into the PDF that
// TIVANE_PRINT_PDF names; run by scripts/screenshot.sh, skipped in normal test runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <QTabBar>
#include <QTableView>
#include <cstdlib>

#include "app/BulkCommands.h"
#include "app/MainDialog.h"
#include "app/SheetPrinting.h"
#include "ui/FilterBar.h"
#include "app/NavigationTree.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"

namespace tivane::testing {
namespace {

// Three satellites with a few transponders and programs each; names and numbers are made up.
void FillDemonstration(ChannelDatabase& db) {
  // Angles are in tenths of a degree with the side held apart, 0 for east and 1 for west, so 8
  // with direction 1 is the 0.8W of the name.
  const struct {
    const char* name;
    int16_t angle;
    uint32_t direction;
  } satellites[] = {{"ASTRA 19.2E", 192, 0}, {"HOTBIRD 13E", 130, 0}, {"THOR 0.8W", 8, 1}};
  for (uint8_t s = 0; s < 3; ++s) {
    SatelliteRecord sat = MakeSatellite(s, satellites[s].name, satellites[s].angle);
    sat.SetDirection(satellites[s].direction);
    db.AppendSatellite(sat);
  }
  const uint32_t frequencies[] = {11494000, 11597000, 12188000, 11034000,
                                  11681000, 12015000, 10872000, 11325000};
  const char* programs[] = {"Demo One",  "Demo Two",    "News 24",    "Sport Live",
                            "Kids Club", "Movie Night", "Music Box",  "Nature HD",
                            "Travel",    "Weather",     "Cooking",    "Science",
                            "Comedy",    "Classics",    "Docu World", "Auto TV"};
  for (uint16_t t = 0; t < 8; ++t) {
    // The integer division t * 3 / 8 spreads the eight transponders over the satellites appended
    // above: 0 to 2 go to satellite 0, 3 to 5 to satellite 1, 6 and 7 to satellite 2.
    db.AppendTransponder(MakeTransponder(static_cast<uint8_t>(t * 3 / 8), t, frequencies[t],
                                         t % 3 ? 27500 : 22000, t % 2));
  }
  for (uint16_t p = 0; p < 16; ++p) {
    const uint16_t tp = p / 2;
    // Two programs share each transponder, and the satellite comes from the same formula as the
    // transponder's own, so both ids name records that exist: p = 7 gives transponder 3 on
    // satellite 1. The transponder comes first here, while MakeTransponder takes the satellite
    // first.
    ProgramRecord program =
        MakeProgram(tp, static_cast<uint8_t>(tp * 3 / 8), programs[p], 0x100 + p);
    // Programs lie 16 PIDs apart, so none of these overlap between them: p = 2 gets PMT 288, video
    // 289 and audio 290, with the PCR on the video PID.
    program.SetPmtPid(static_cast<uint16_t>(256 + p * 16));
    program.SetVidPid(static_cast<uint16_t>(257 + p * 16));
    program.SetAudPid(static_cast<uint16_t>(258 + p * 16));
    program.SetPcrPid(static_cast<uint16_t>(257 + p * 16));
    // Holds for p = 3, 8 and 13, so the list shows both states of the flag.
    program.SetFreeCA(p % 5 == 3);
    db.AppendProgram(ProgramListKind::Tv, program);
  }
  for (uint16_t r = 0; r < 4; ++r) {
    // Service ids from 0x200 stay clear of the TV programs' 0x100 to 0x10F.
    ProgramRecord radio = MakeProgram(r, static_cast<uint8_t>(r * 3 / 8),
                                      "Radio " + std::to_string(r + 1), 0x200 + r);
    radio.SetRadio(1);
    db.AppendProgram(ProgramListKind::Radio, radio);
  }
}

// The main window with the demonstration database, "All Channels" shown, saved as `path`.
void RenderMainWindow(const char* path) {
  // Declared before the window that is given its address, so it is destroyed after it.
  ScriptedReporter reporter;
  MainDialog window(&reporter);
  FillDemonstration(window.Database());
  window.resize(window.size() + QSize(160, 0));
  window.show();
  // The records went straight into the database, so the tree is rebuilt before its rows are
  // searched.
  window.RebuildTree();
  QAbstractItemModel* tree = window.Tree()->model();
  const QModelIndexList found = tree->match(tree->index(0, 0), Qt::DisplayRole,
                                            QStringLiteral("All Channels"), 1,
                                            Qt::MatchExactly | Qt::MatchRecursive);
  // Guards first() against an empty list. A failed ASSERT returns from this function only; the
  // calling test goes on.
  ASSERT_FALSE(found.isEmpty());
  window.Tree()->setCurrentIndex(found.first());
  QApplication::processEvents();
  ASSERT_TRUE(window.grab().save(QString::fromLocal8Bit(path), "PNG"));
}

// GoogleTest passes over names starting with DISABLED_ unless it is run with
// --gtest_also_run_disabled_tests.
TEST(Screenshot, DISABLED_RendersTheMainWindow) {
  const char* path = std::getenv("TIVANE_SCREENSHOT");
  ASSERT_NE(path, nullptr) << "set TIVANE_SCREENSHOT to the PNG to write";
  RenderMainWindow(path);
}

TEST(Screenshot, DISABLED_RendersTheMainWindowInADarkPalette) {
  const char* path = std::getenv("TIVANE_DARK_SCREENSHOT");
  ASSERT_NE(path, nullptr) << "set TIVANE_DARK_SCREENSHOT to the PNG to write";
  const QPalette before = QApplication::palette();
  QPalette dark;
  const std::pair<QPalette::ColorRole, QColor> colours[] = {
      {QPalette::Window, QColor(42, 42, 42)},      {QPalette::WindowText, QColor(240, 240, 240)},
      {QPalette::Base, QColor(30, 30, 30)},        {QPalette::AlternateBase, QColor(50, 50, 50)},
      {QPalette::Text, QColor(240, 240, 240)},     {QPalette::Button, QColor(53, 53, 53)},
      {QPalette::ButtonText, QColor(240, 240, 240)}, {QPalette::Highlight, QColor(42, 130, 218)},
      {QPalette::HighlightedText, Qt::white},      {QPalette::Light, QColor(80, 80, 80)},
      {QPalette::Mid, QColor(60, 60, 60)},         {QPalette::Dark, QColor(25, 25, 25)},
  };
  for (const auto& [role, colour] : colours) dark.setColor(role, colour);
  // Set before RenderMainWindow creates its window, so the widgets are built with these colours.
  QApplication::setPalette(dark);
  RenderMainWindow(path);
  // Reached even when an ASSERT in RenderMainWindow fails. The palette belongs to the whole
  // application, so later tests would otherwise inherit the dark one.
  QApplication::setPalette(before);
}

TEST(Screenshot, DISABLED_WritesThePrintedChannelList) {
  const char* path = std::getenv("TIVANE_PRINT_PDF");
  ASSERT_NE(path, nullptr) << "set TIVANE_PRINT_PDF to the PDF to write";
  ChannelDatabase db;
  FillDemonstration(db);
  SheetHeading heading{"demo.DBM", "2026-12-26 10:00"};
  const QByteArray pdf = SheetPdf(BuildChannelSheet(db), heading, QPageSize::A4);
  QFile file(QString::fromLocal8Bit(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // write() returns the number of bytes taken, or -1 on an error, so a short write fails too.
  ASSERT_EQ(file.write(pdf), pdf.size());
}

TEST(Screenshot, DISABLED_RendersAFilteredListWithItsContextMenu) {
  const char* path = std::getenv("TIVANE_FILTER_SCREENSHOT");
  ASSERT_NE(path, nullptr) << "set TIVANE_FILTER_SCREENSHOT to the PNG to write";
  ScriptedReporter reporter;
  MainDialog window(&reporter);
  FillDemonstration(window.Database());
  window.resize(window.size() + QSize(160, 60));
  window.show();
  window.RebuildTree();
  window.Tree()->setCurrentIndex(window.Tree()->model()->index(0, 0));  // "All Prog"
  window.RunCommand(kCmdFilter);
  QTest::keyClicks(window.Filter()->Edit(), QStringLiteral("o"));
  window.ListView()->selectRow(1);
  // Select without Clear adds to the selection, leaving rows 1 and 3 both selected. The numbers
  // count rows of the filtered list, so the typed text must leave at least four.
  window.ListView()->selectionModel()->select(
      window.ListView()->model()->index(3, 0),
      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QApplication::processEvents();

  QMenu* menu = window.Bulk().BuildListMenu(&window);
  // visualRect answers in viewport coordinates, so the cell's centre is mapped to the window,
  // where it serves both to open the menu and to paint it.
  const QRect row = window.ListView()->visualRect(window.ListView()->model()->index(3, 4));
  const QPoint at = window.ListView()->viewport()->mapTo(&window, row.center());
  // popup() returns at once where exec() would wait for a choice, so the test can go on to take
  // the picture.
  menu->popup(window.mapToGlobal(at));
  QApplication::processEvents();
  QPixmap shot = window.grab();
  // An open menu is a top-level window of its own and is missing from the window's grab, so its
  // picture is painted in at the same point. Whatever reaches past the window's edge is cut off.
  QPainter painter(&shot);
  painter.drawPixmap(at, menu->grab());
  painter.end();
  ASSERT_TRUE(shot.save(QString::fromLocal8Bit(path), "PNG"));
  delete menu;
}

}  // namespace
}  // namespace tivane::testing
