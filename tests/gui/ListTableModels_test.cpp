// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ListTableModels.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QStyle>

#include "MainWindowFixture.h"
#include "app/EditCommands.h"
#include "support/DatabaseBuilder.h"

namespace tivane::testing {
namespace {

using ListViewTest = MainWindowTest;
using Texts = std::vector<std::string>;

// Satellite 0 "A" at 13.0 E with transponders 0 and 1, satellite 1 "B" with transponder 2.
void FillSmallDatabase(ChannelDatabase& db) {
  SatelliteRecord a = MakeSatellite(0, "A", 130);
  a.SetDirection(0);
  db.AppendSatellite(a);
  db.AppendSatellite(MakeSatellite(1, "B"));
  // The arguments are satellite, transponder number, frequency in kHz, symbol rate and
  // polarization. 11494999 lies just under 11495 MHz, which tells cutting off from rounding in the
  // list.
  db.AppendTransponder(MakeTransponder(0, 0, 11494999, 27500, 1));
  db.AppendTransponder(MakeTransponder(0, 1, 12000000));
  db.AppendTransponder(MakeTransponder(1, 2, 10700000));
}

TEST_F(ListViewTest, SatelliteTableShowsAngleDirectionAndColumnWidthsByTheFontRule) {
  FillSmallDatabase(window->Database());
  window->RebuildTree();
  ASSERT_EQ(ListColumns(), kSatelliteColumnCount);
  EXPECT_EQ(Cell(0, 0), "1");
  EXPECT_EQ(Cell(0, 1), "A");
  EXPECT_EQ(Cell(0, 9), "EAST");
  EXPECT_EQ(Cell(0, 10), "130");
  EXPECT_EQ(Cell(0, 11), "");
  EXPECT_EQ(Cell(1, 0), "2");

  // Widths depend on the font of the machine, so the expected values are measured instead of
  // written as pixels.
  const QFontMetrics metrics = window->ListView()->fontMetrics();
  const int space = metrics.horizontalAdvance(' ');
  QHeaderView* header = window->ListView()->horizontalHeader();
  // The rule, widened where the widest value of the column needs more (four digits, sixteen
  // characters).
  EXPECT_GE(header->sectionSize(0), metrics.horizontalAdvance("No.") + 2 * space);
  EXPECT_GT(header->sectionSize(0), metrics.horizontalAdvance("4000"));
  EXPECT_GE(header->sectionSize(1), metrics.horizontalAdvance("Name") + 12 * space);
  EXPECT_GT(header->sectionSize(1), metrics.horizontalAdvance("Astra 1 (19.2E)"));
  // The title with four spaces is the full width here, so this check is exact, unlike those for
  // the number and name columns.
  EXPECT_EQ(header->sectionSize(2), metrics.horizontalAdvance("LNBType") + 4 * space);
}

TEST_F(ListViewTest, TransponderTableShowsTheSatellitesTransponders) {
  FillSmallDatabase(window->Database());
  window->RebuildTree();
  SelectTreeItem("1.A");
  ASSERT_EQ(ListColumns(), kTransponderColumnCount);
  // The list shows whole MHz, cut off and not rounded: 11494999 kHz is 11494.
  EXPECT_EQ(Column(1), (Texts{"11494", "12000"}));
  EXPECT_EQ(Column(8), (Texts{"Ver", "Hor"}));
  EXPECT_EQ(Header(8), "POL.");
}

TEST_F(ListViewTest, ProgramTableCellsAndWidthsMeasuredOnTheirOwnTexts) {
  ChannelDatabase& db = window->Database();
  // Adds satellites 0 to 5, so that the program's satellite number 5 exists.
  for (int s = 0; s <= 5; ++s) db.AppendSatellite(MakeSatellite(static_cast<uint8_t>(s)));
  db.AppendTransponder(MakeTransponder(5, 0x12));
  ProgramRecord p = MakeProgram(0x12, 5, "CANAL", 0x1234);
  // Only the low 13 bits are the PID: 0x9FFF masked with 0x1FFF is 0x1FFF, shown in decimal as
  // 8191.
  p.SetAC3Pid(0x9FFF);
  db.AppendProgram(ProgramListKind::Tv, p);
  window->RebuildTree(TreeReference::AllProg());
  ASSERT_EQ(ListColumns(), kProgramColumnCount);
  EXPECT_EQ(Cell(0, 1), "05");
  // Transponder number and service ID are shown as four hexadecimal digits: 0x12 is "0012".
  EXPECT_EQ(Cell(0, 2), "0012");
  EXPECT_EQ(Cell(0, 3), "1234");
  EXPECT_EQ(Cell(0, 4), "CANAL");
  EXPECT_EQ(Cell(0, 9), "8191");
  EXPECT_EQ(Header(3), "Service ID");

  const QFontMetrics metrics = window->ListView()->fontMetrics();
  const int space = metrics.horizontalAdvance(' ');
  QHeaderView* header = window->ListView()->horizontalHeader();
  EXPECT_EQ(header->sectionSize(1), metrics.horizontalAdvance("SatNO") + 2 * space);
  // The rule measures "LocalID", which is narrower than the title: the title gets its room.
  EXPECT_GT(header->sectionSize(3), metrics.horizontalAdvance("LocalID") + 2 * space);
  EXPECT_GE(header->sectionSize(3),
            header->fontMetrics().horizontalAdvance("Service ID") +
                2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header));
  // The name column has a fixed width that does not depend on the font.
  EXPECT_EQ(header->sectionSize(4), 100);
  EXPECT_EQ(header->sectionSize(10), metrics.horizontalAdvance("FreeCA") + 3 * space);
}

TEST_F(ListViewTest, AllProgStopsAtAProgramWithoutTransponderOthersSkipIt) {
  ChannelDatabase& db = window->Database();
  FillSmallDatabase(db);
  const char* names[] = {"P1", "P2", "P3", "P4", "LOST", "P6"};
  for (int i = 0; i < 6; ++i) {
    // The fifth program points at transponder 99, which the small database does not have.
    const uint16_t tp = i == 4 ? 99 : 0;
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(tp, 0, names[i]));
  }
  window->RebuildTree(TreeReference::AllProg());
  // The list ends before LOST, so P6 is missing although its transponder exists.
  EXPECT_EQ(Column(4), (Texts{"P1", "P2", "P3", "P4"}));
  SelectTreeItem("All Channels");
  EXPECT_EQ(Column(4), (Texts{"P1", "P2", "P3", "P4", "P6"}));
  // Rows are numbered as shown: P6 takes 5, with no gap for the skipped program.
  EXPECT_EQ(Column(0), (Texts{"1", "2", "3", "4", "5"}));
}

TEST_F(ListViewTest, TransponderFilterAndSatelliteFilterPickTheirPrograms) {
  ChannelDatabase& db = window->Database();
  FillSmallDatabase(db);
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "ON TP0"));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "ON TP1"));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(2, 1, "ON B"));
  window->RebuildTree();
  // Tree items of transponders are named by number and frequency in MHz, so this is the second
  // transponder of satellite A.
  SelectTreeItem("2_12000");
  EXPECT_EQ(Column(4), (Texts{"ON TP1"}));
  SelectTreeItem("2.B");
  EXPECT_EQ(ListColumns(), kTransponderColumnCount);
  // Steps down to the first child of the selected satellite, its only transponder, which switches
  // the list from transponders to programs.
  window->Tree()->setCurrentIndex(window->Tree()->currentIndex().model()->index(
      0, 0, window->Tree()->currentIndex()));
  EXPECT_EQ(Column(4), (Texts{"ON B"}));
}

TEST_F(ListViewTest, RemembersNoTransponderOnceTheTransponderListChanged) {
  ChannelDatabase db;
  FillSmallDatabase(db);
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "ON TP1"));
  ProgramTableModel model;
  // This fill finds the program's transponder, which gives the model something to remember.
  model.ShowPrograms(db, {ProgramFilter::Scope::All, 0});
  ASSERT_EQ(model.rowCount(), 1);
  // The remembered transponder goes away; the next fill must not use it.
  db.Remove(std::next(db.Transponders().begin()));
  model.ShowPrograms(db, {ProgramFilter::Scope::All, 0});
  EXPECT_EQ(model.rowCount(), 0);
  // Same satellite and number at another frequency: the program is matched by those two numbers,
  // so its row comes back.
  db.AppendTransponder(MakeTransponder(0, 1, 12500000));
  model.ShowPrograms(db, {ProgramFilter::Scope::All, 0});
  EXPECT_EQ(model.rowCount(), 1);
}

// Names are shown through their DVB table byte; without one they are ISO 8859-1.
TEST_F(ListViewTest, NamesAreShownInTheCharacterSetOfTheirTableByte) {
  ChannelDatabase db;
  FillSmallDatabase(db);
  // The byte 0x05 selects ISO 8859-9, where 0xDE is "Ş"; in ISO 8859-1 the same byte is "Þ". The
  // escape ends before the "O", which is no hexadecimal digit.
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "\x05\xdeOW TV"));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "\xdeOW TV"));
  ProgramTableModel model;
  model.ShowPrograms(db, {ProgramFilter::Scope::All, 0});
  ASSERT_EQ(model.rowCount(), 2);
  int nameColumn = 0;
  while (model.headerData(nameColumn, Qt::Horizontal, Qt::DisplayRole).toString() != "ProgName") {
    ++nameColumn;
  }
  EXPECT_EQ(model.data(model.index(0, nameColumn), Qt::DisplayRole).toString(),
            QString::fromUtf8("\xc5\x9eOW TV"));  // "ŞOW TV"
  EXPECT_EQ(model.data(model.index(1, nameColumn), Qt::DisplayRole).toString(),
            QString::fromUtf8("\xc3\x9eOW TV"));  // "ÞOW TV"
}

// Collects what the model testers report, for the span of one test.
class ModelTesterReports {
 public:
  // The install call returns the handler in place until now, which the destructor puts back and
  // Collect passes other messages to.
  ModelTesterReports() { s_previous = qInstallMessageHandler(&Collect); }
  ~ModelTesterReports() { qInstallMessageHandler(s_previous); }
  const std::vector<std::string>& Reports() const { return s_reports; }

 private:
  static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Only messages of the model testers' category are kept; a message may come without a
    // category, so the pointer is checked before it is made a string.
    if (context.category && std::string(context.category) == "qt.modeltest") {
      s_reports.push_back(text.toStdString());
    } else if (s_previous) {
      s_previous(type, context, text);
    }
  }
  // The handler is a plain function without an object, so its state has to be static. Two
  // collectors must therefore not be alive at once.
  static inline std::vector<std::string> s_reports;
  static inline QtMessageHandler s_previous = nullptr;
};

TEST_F(ListViewTest, TheListModelsKeepTheItemModelRulesThroughShowsEditsDeletesAndDrops) {
  ChannelDatabase& db = window->Database();
  FillSmallDatabase(db);
  for (int p = 0; p < 6; ++p) {
    // Satellite and transponder have to agree with the small database: p = 5 gives transponder 2
    // on satellite 1, p = 4 gives transponder 1 on satellite 0.
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(static_cast<uint16_t>(p % 3),
                                                      static_cast<uint8_t>(p % 3 == 2), "P"));
  }
  db.AppendProgram(ProgramListKind::Radio, MakeProgram(0, 0, "R"));
  window->RebuildTree();
  // Declared before the testers, so it is destroyed after them and catches their reports to the
  // end.
  ModelTesterReports reports;
  using Tester = QAbstractItemModelTester;
  // In Warning mode a broken rule is logged and the test goes on, so the reports can be collected
  // and compared at the end.
  const Tester satellites(&window->SatelliteTable(), Tester::FailureReportingMode::Warning);
  const Tester transponders(&window->TransponderTable(), Tester::FailureReportingMode::Warning);
  const Tester programs(&window->ProgramTable(), Tester::FailureReportingMode::Warning);

  SelectTreeItem("Satellite");
  window->SatelliteTable().RowChanged(1);
  SelectRows({0, 1});
  // Moves B above A, which is why the tree items below read "1.B" and "2.A".
  window->Edits().RowsDropped({1}, 0);  // a drop resets the table
  SelectTreeItem("1.B");
  SelectTreeItem("2.A");
  SelectRows({1});
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdDel);  // takes a row out
  SelectTreeItem("All Prog");
  SelectRows({0, 2});
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdDel);
  window->ProgramTable().RowChanged(0);
  window->Tabs()->setCurrentIndex(1);  // the radio list
  window->Tabs()->setCurrentIndex(0);
  window->RebuildTree();
  // Comparing with an empty list makes a failure print the reports themselves.
  EXPECT_EQ(reports.Reports(), std::vector<std::string>{});
}

TEST_F(ListViewTest, HeaderClickDoesNotSortAndRowsReferToTheirNodes) {
  FillSmallDatabase(window->Database());
  window->RebuildTree();
  EXPECT_FALSE(window->ListView()->isSortingEnabled());
  EXPECT_FALSE(window->ListView()->horizontalHeader()->sectionsClickable());
  EXPECT_EQ(window->SatelliteTable().NodeAt(1)->Name(), "B");
  EXPECT_EQ(window->ListView()->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_TRUE(window->ListView()->showGrid());
}

TEST_F(ListViewTest, AFilterShowsTheRowsItPicksWithTheirNumbersAndKeepsThemAcrossFills) {
  ChannelDatabase db;
  FillSmallDatabase(db);
  SatelliteTableModel model;
  model.ShowSatellites(db);
  // The filter gets all rows and returns the indexes of those to show, here just the second.
  model.SetFilter([](const std::vector<SatelliteNode>& rows) {
    EXPECT_EQ(rows.size(), 2u);
    return std::vector<int>{1};
  });
  ASSERT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.NodeAt(0)->Name(), "B");
  // The shown row keeps its number from the whole list, 2, though it is now the first row.
  EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), "2");
  EXPECT_EQ(model.AllRows().size(), 2u);

  // Fills the model again without setting the filter, which must still apply.
  model.ShowSatellites(db);
  EXPECT_EQ(model.rowCount(), 1);
  // A delete of the shown row keeps the hidden one.
  const std::vector<SatelliteNode> left = model.AllRowsWithout({0});
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left.front()->Name(), "A");
  // An empty function removes the filter, and the hidden row returns.
  model.SetFilter({});
  EXPECT_FALSE(model.Filtered());
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), "2");
}

}  // namespace
}  // namespace tivane::testing
