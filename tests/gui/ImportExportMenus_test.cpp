// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImportExportMenus.h"

#include "MainWindowFixture.h"
#include "support/DatabaseBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::TempFolder;

constexpr const char* kTwoSatellites =
    "<satellites>\n<sat name=\"19.2E Kestrel\" position=\"192\">\n"
    "<transponder frequency=\"11494000\" symbol_rate=\"22000000\" polarization=\"0\"/>\n"
    "<transponder frequency=\"11700000\" symbol_rate=\"27500000\" polarization=\"1\" "
    "system=\"1\"/>\n"
    "</sat>\n<sat name=\"30.0W Meridian\" position=\"-300\">\n"
    "<transponder frequency=\"12000000\" symbol_rate=\"27500000\" polarization=\"0\"/>\n"
    "</sat>\n</satellites>\n";

class ImportExportMenusTest : public testing::MainWindowTest {
 protected:
  // Questions answered from the test: the options given, the satellites chosen, a position.
  void Answer(ImportOptions options, std::optional<std::vector<int>> satellites,
              std::optional<int> position = std::nullopt) {
    ImportExportMenus::Questions q;
    q.options = [this, options](const InputFormat& format) {
      askedOptionsFor = format.Name();
      return std::optional<ImportOptions>(options);
    };
    q.satellites = [this, satellites](std::vector<ListSatelliteChoice> offered) {
      this->offered = offered;
      return satellites;
    };
    q.scanPosition = [this, position](std::optional<int> guess) {
      guessed = guess;
      return position;
    };
    window->ImportExport().SetQuestions(q);
  }

  TempFolder folder;
  std::string askedOptionsFor;
  std::vector<ListSatelliteChoice> offered;
  std::optional<int> guessed;
};

TEST_F(ImportExportMenusTest, FileMenuHoldsTheImportsAndExports) {
  QMenu* file = window->MenuOf(kCmdOpenDbm);
  std::vector<std::string> imports, exports;
  for (QAction* action : file->actions()) {
    const bool import = action->text() == "&Import";
    if (!action->menu() || (!import && action->text() != "E&xport")) continue;
    auto& texts = import ? imports : exports;
    for (QAction* entry : action->menu()->actions()) texts.push_back(entry->text().toStdString());
  }
  EXPECT_EQ(imports, (std::vector<std::string>{"SatcoDX list...", "satellites.xml...",
                                               "VDR channels.conf...", "DVB scan table..."}));
  EXPECT_EQ(exports, (std::vector<std::string>{"VDR channels.conf...", "satellites.xml..."}));
}

TEST_F(ImportExportMenusTest, SatellitesXmlThroughTheChooserEndsWithOneSummary) {
  reporter.QueueFiles({folder.Write("satellites.xml", kTwoSatellites)});
  ImportOptions options;
  options.includeDvbS2 = true;
  Answer(options, std::vector<int>{192});
  window->ImportExport().Import("satellites-xml");
  EXPECT_EQ(askedOptionsFor, "satellites-xml");
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0].name, "19.2E Kestrel");
  EXPECT_EQ(offered[0].dvbS, 1);
  EXPECT_EQ(offered[0].dvbS2, 1);
  EXPECT_EQ(offered[1].position, -300);
  EXPECT_EQ(window->Database().SatelliteCount(), 1);
  EXPECT_EQ(window->Database().TransponderCount(), 2);
  const auto messages = reporter.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "satellites.xml: 3 records read; satellites 1 added, 0 updated; transponders 2 added, "
            "0 updated, 1 skipped; programs 0 added, 0 updated, 0 skipped (1 on satellites not "
            "chosen)");
  EXPECT_EQ(messages[0].icon, Icon::Info);
  EXPECT_TRUE(window->Database().Modified());
  EXPECT_NE(FindTreeItem("1.19.2E Kestrel"), nullptr);
}

TEST_F(ImportExportMenusTest, ScanTableAsksForItsPositionAndCancelsCleanly) {
  const std::string table =
      folder.Write("Hotbird-13.0E",
                   "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10719000\n"
                   "\tSYMBOL_RATE = 27500000\n");
  reporter.QueueFiles({table});
  Answer({}, std::nullopt, std::nullopt);
  window->ImportExport().Import("scan-table");
  EXPECT_EQ(guessed, 130);
  EXPECT_EQ(window->Database().SatelliteCount(), 0);
  EXPECT_TRUE(reporter.Messages().empty());

  reporter.QueueFiles({table});
  Answer({}, std::nullopt, 160);
  window->ImportExport().Import("scan-table");
  ASSERT_EQ(window->Database().SatelliteCount(), 1);
  EXPECT_EQ(window->Database().Satellites().front().Angle(), 160);
}

TEST_F(ImportExportMenusTest, ImportIntoDataAsksAddOrReplace) {
  window->Database() = testing::BuildDatabase(2, 2, 2);
  window->RebuildTree();
  reporter.QueueFiles({folder.Write("satellites.xml", kTwoSatellites)});
  reporter.QueueAnswer(Answer::No);
  Answer({}, std::vector<int>{-300});
  window->ImportExport().Import("satellites-xml");
  const auto messages = reporter.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(window->Database().SatelliteCount(), 1);
  EXPECT_EQ(window->Database().TvCount(), 0);
}

// A list given to the window at start (as a file manager does with a .sdx or a satellites.xml)
// is imported, with the import's questions.
TEST_F(ImportExportMenusTest, AListNamedAtStartIsImported) {
  const std::string path = folder.Write("satellites.xml", kTwoSatellites);
  Answer({}, std::vector<int>{192, -300});
  window->OpenFileAtStart(path);
  EXPECT_EQ(askedOptionsFor, "satellites-xml");
  EXPECT_EQ(window->Database().SatelliteCount(), 2);
  ASSERT_EQ(reporter.Messages().size(), 1u);
  EXPECT_EQ(reporter.Messages()[0].icon, Icon::Info);  // the summary, no "Invalid database file!"
}

TEST_F(ImportExportMenusTest, ExportWritesTheChosenFile) {
  window->Database() = testing::BuildDatabase(1, 1, 1);
  const std::string out = folder.File("channels.conf");
  reporter.QueueFiles({out});
  window->ImportExport().Export(ListExportFormat::Vdr);
  EXPECT_EQ(testing::ReadTestFile(out).substr(0, 10), "Program 0:");
  EXPECT_TRUE(reporter.Messages().empty());
}

TEST_F(ImportExportMenusTest, AnImportIsOneUndoStep) {
  reporter.QueueFiles({folder.Write("satellites.xml", kTwoSatellites)});
  Answer({}, std::vector<int>{192});
  window->ImportExport().Import("satellites-xml");
  ASSERT_EQ(window->Database().SatelliteCount(), 1);
  emit window->MenuOf(kCmdUndo)->aboutToShow();
  EXPECT_EQ(window->MenuAction(kCmdUndo)->text().toStdString(), "&Undo Import satellites.xml");
  window->RunCommand(kCmdUndo);
  EXPECT_EQ(window->Database().SatelliteCount(), 0);
  EXPECT_FALSE(window->Database().Modified());
}

}  // namespace
}  // namespace tivane
