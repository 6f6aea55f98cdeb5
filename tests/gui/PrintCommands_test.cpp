// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PrintCommands.h"

#include "app/SheetPrinting.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <sstream>

#include "MainWindowFixture.h"
#include "support/DatabaseBuilder.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::TempFolder;

// Runs the Print and PDF export commands of a main window and checks the sheet or the PDF file
// they produce. Answer replaces the questions a user would be asked and must be called before
// RunCommand; the sheet then ends up in a member instead of on a printer. PDF files are read back
// with the poppler tools, and the test that needs them is skipped when the shell does not find
// both. The last two tests look at the choice dialog and the paper size without a window.
bool HavePoppler() { return std::system("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null") == 0; }

// Started through env, which finds the tool on the PATH. The final "-" sends the text to standard
// output, and -layout keeps the columns in place.
std::string PdfText(const std::string& pdf) {
  return testing::RunProgram("/usr/bin/env", {"pdftotext", "-layout", pdf, "-"}).out;
}

// Looks for the line that begins with "Pages:", skips those six characters and lets stoi pass over
// the blanks before the number. Gives -1 if there is no such line, for example when the tool
// failed.
int PdfPages(const std::string& pdf) {
  std::istringstream info(testing::RunProgram("/usr/bin/env", {"pdfinfo", pdf}).out);
  std::string line;
  while (std::getline(info, line)) {
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  }
  return -1;
}

// Adds to the window fixture what the replaced questions record: whether a selection was offered
// and which sheet was printed.
class PrintCommandsTest : public testing::MainWindowTest {
 protected:
  // Answers the choice with `contents` and keeps the page a print would have printed.
  void Answer(std::optional<SheetContents> contents) {
    PrintCommands::Questions q;
    // The contents are captured by value because the function runs after Answer has returned. An
    // empty optional stands for a cancelled choice.
    q.contents = [this, contents](const QString&, bool hasSelection) {
      offeredSelection = hasSelection;
      return contents;
    };
    // The sheet arrives by reference, so a copy is kept for the checks that follow the command.
    q.print = [this](const ChannelSheet& sheet, const SheetHeading&, QPageSize::PageSizeId) {
      printed = sheet;
    };
    window->Printing().SetQuestions(q);
  }

  TempFolder folder;
  bool offeredSelection = false;
  // Empty until a print takes place, which tells "nothing printed" from "an empty sheet printed".
  std::optional<ChannelSheet> printed;
};

TEST_F(PrintCommandsTest, FileMenuOffersPrintAndPdfBeforeSortTransponder) {
  std::vector<std::string> texts;
  // The menu is found through one of its own actions, so the test does not depend on its title or
  // place.
  for (QAction* action : window->MenuOf(kCmdSortTransponder)->actions()) {
    texts.push_back(action->text().toStdString());
  }
  const auto print = std::find(texts.begin(), texts.end(), "&Print...");
  // Has to hold before the next line, since stepping past the end of the vector is undefined.
  ASSERT_NE(print, texts.end());
  EXPECT_EQ(*std::next(print), "Export as P&DF...");
  const auto sort = std::find(texts.begin(), texts.end(),
                              window->MenuAction(kCmdSortTransponder)->text().toStdString());
  EXPECT_LT(print, sort);
  EXPECT_EQ(window->MenuAction(kCmdPrint)->shortcut(), QKeySequence(QKeySequence::Print));
}

TEST_F(PrintCommandsTest, PdfOfTheFullDatabaseHoldsEveryProgramWithPageNumbers) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  window->Database() = testing::BuildDatabase(254, 3000, 4000);
  window->RebuildTree();
  // The default contents include both program lists and the satellites, with no limit to a
  // selection.
  Answer(SheetContents{});
  const std::string pdf = folder.Path() + "/full.pdf";
  // Queued before the command runs, as the answer to its file dialog.
  reporter.QueueFiles({pdf});
  window->RunCommand(kCmdExportPdf);
  const std::string text = PdfText(pdf);
  // The 4000 programs built above are split into 3600 for TV and 400 for radio.
  EXPECT_NE(text.find("254 satellites, 3000 transponders, 3600 TV programs, 400 radio programs"),
            std::string::npos);
  for (const char* name : {"Program 0", "Program 3998", "Program 9", "Satellite 253"}) {
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }
  EXPECT_NE(text.find("Satellites: DiSEqC and LNB settings"), std::string::npos);
  const int pages = PdfPages(pdf);
  EXPECT_GT(pages, 60);
  // The last page's number stands at its foot.
  EXPECT_NE(text.rfind(std::to_string(pages)), std::string::npos);
  ASSERT_FALSE(reporter.StatusTexts().empty());
  EXPECT_EQ(reporter.StatusTexts().back(), "Channel list written: 4000 programs on " + pdf);
  EXPECT_TRUE(reporter.MessageTexts().empty());
}

TEST_F(PrintCommandsTest, TheSelectionAloneIsPrintedWithItsNumbers) {
  window->Database() = testing::BuildDatabase(1, 2, 9);
  window->RebuildTree();
  SelectTreeItem("All Prog");
  // Rows count from 0, but the list's numbers count from 1: rows 2 and 4 are printed as 3 and 5,
  // not renumbered as 1 and 2.
  SelectRows({2, 4});
  SheetContents contents;
  // TV is left at its default, so it is the one part that remains.
  contents.radio = false;
  contents.satellites = false;
  contents.selectionOnly = true;
  Answer(contents);
  window->RunCommand(kCmdPrint);
  EXPECT_TRUE(offeredSelection);
  ASSERT_TRUE(printed);
  ASSERT_EQ(printed->tv.size(), 2u);
  EXPECT_EQ(printed->tv[0].number, 3);
  EXPECT_EQ(printed->tv[0].name, "Program 2");
  EXPECT_EQ(printed->tv[1].number, 5);
  EXPECT_TRUE(printed->radio.empty());
  EXPECT_TRUE(printed->satellites.empty());
}

TEST_F(PrintCommandsTest, CancelledChoiceAsksForNoFile) {
  window->Database() = testing::BuildDatabase(1, 2, 3);
  // Both commands must stop at the cancelled choice: the export before asking for a file, the
  // print before handing over a sheet.
  Answer(std::nullopt);
  window->RunCommand(kCmdExportPdf);
  window->RunCommand(kCmdPrint);
  EXPECT_TRUE(reporter.FileDialogs().empty());
  EXPECT_FALSE(printed);
  EXPECT_FALSE(offeredSelection);
}

TEST(SheetChoiceDialog, OkNeedsSomethingAndSelectionNeedsRows) {
  // The second argument says that no rows are selected, which disables the selection button from
  // the start.
  SheetChoiceDialog dialog(QStringLiteral("Print"), false);
  EXPECT_FALSE(dialog.SelectionButton()->isEnabled());
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  // Clearing all three boxes leaves nothing to print, so OK is disabled; a single box is enough to
  // bring it back.
  for (QCheckBox* box : {dialog.TvBox(), dialog.RadioBox(), dialog.SatellitesBox()}) box->setChecked(false);
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  dialog.RadioBox()->setChecked(true);
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  const SheetContents contents = dialog.Contents();
  EXPECT_FALSE(contents.tv);
  EXPECT_TRUE(contents.radio);
  EXPECT_FALSE(contents.selectionOnly);
}

TEST(SheetPrinting, PaperFollowsTheLocale) {
  EXPECT_EQ(PaperOfLocale(QLocale(QLocale::English, QLocale::UnitedStates)), QPageSize::Letter);
  EXPECT_EQ(PaperOfLocale(QLocale(QLocale::German, QLocale::Germany)), QPageSize::A4);
  EXPECT_EQ(PaperOfLocale(QLocale(QLocale::Turkish, QLocale::Turkey)), QPageSize::A4);
}

}  // namespace
}  // namespace tivane
