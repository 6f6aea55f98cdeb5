// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImportExportMenus.h"

#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <deque>

#include "DialogControls.h"
#include "MainWindowFixture.h"
#include "formats/FileFormats.h"
#include "support/DatabaseBuilder.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::TempFolder;

// Drives the File menu's imports and exports through the main window and checks the database, the
// messages and the files that result. Most import tests first call the fixture's `Answer`, which
// replaces the window's questions with callbacks that record what was asked and return fixed
// replies; file names and message box answers come from the reporter's queues. One test keeps the
// window's own dialogs and answers them from a timer. The text below serves several tests: one
// satellite at 192 with a DVB-S and a DVB-S2 transponder, one at -300 with a single DVB-S
// transponder. Positions are tenths of a degree, with west negative.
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
    // The lambdas run after this method has returned, so they copy the replies and reach the
    // records through `this`.
    q.options = [this, options](const FileFormat& format) {
      askedOptionsFor = format.Name();
      return std::optional<ImportOptions>(options);
    };
    q.satellites = [this, satellites](std::vector<ListSatelliteChoice> offered) {
      // The parameter hides the member of the same name, so the member needs `this->`.
      this->offered = offered;
      return satellites;
    };
    q.scanPosition = [this, position](std::optional<int> guess) {
      // Keeps the proposed position apart from the reply, so a test can check one and answer with
      // another. An empty reply stands for a cancelled question.
      guessed = guess;
      return position;
    };
    window->ImportExport().SetQuestions(q);
  }

  TempFolder folder;
  // Stays empty until the options question is asked, so it also shows that the question came up.
  std::string askedOptionsFor;
  std::vector<ListSatelliteChoice> offered;
  std::optional<int> guessed;
};

TEST_F(ImportExportMenusTest, FileMenuHoldsTheImportsAndExports) {
  QMenu* file = window->MenuOf(kCmdOpenDbm);
  std::vector<std::string> imports, exports;
  for (QAction* action : file->actions()) {
    const bool import = action->text() == "&Import";
    // Passes over plain entries and submenus with other titles, leaving just Import and Export.
    if (!action->menu() || (!import && action->text() != "E&xport")) continue;
    // Both operands are lvalues of one type, so `texts` refers to the chosen vector itself and the
    // entries land there.
    auto& texts = import ? imports : exports;
    for (QAction* entry : action->menu()->actions()) texts.push_back(testing::Shown(entry->text()));
  }
  // The vectors are compared whole, so the order of the entries counts as well as their texts.
  EXPECT_EQ(imports,
            (std::vector<std::string>{"SatcoDX list...", "satellites.xml...", "VDR channels.conf...",
                                      "DVB scan table...", "CSV channel sheet..."}));
  EXPECT_EQ(exports, (std::vector<std::string>{"VDR channels.conf...", "satellites.xml...",
                                               "HTML channel list...", "CSV channel sheet..."}));
}

// The entries run their commands: File > Export > VDR channels.conf... writes the file.
TEST_F(ImportExportMenusTest, AnEntryRunsItsFormatsCommand) {
  window->Database() = testing::BuildDatabase(1, 1, 1);
  const std::string out = folder.File("channels.conf");
  reporter.QueueFiles({out});
  const int command = ExportCommand(*FindFileFormat("vdr"));
  QAction* entry = window->MenuAction(command);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(window->MenuOf(command)->title(), "E&xport");
  // Triggers the action itself instead of calling RunCommand, which covers the link from menu
  // entry to command.
  entry->trigger();
  EXPECT_EQ(testing::ReadTestFile(out).substr(0, 10), "Program 0:");
}

TEST_F(ImportExportMenusTest, SatellitesXmlThroughTheChooserEndsWithOneSummary) {
  reporter.QueueFiles({folder.Write("satellites.xml", kTwoSatellites)});
  ImportOptions options;
  // Lets the 11700 transponder in, which is marked as DVB-S2; without it the satellite would not
  // bring both of its transponders.
  options.includeDvbS2 = true;
  Answer(options, std::vector<int>{192});
  window->RunCommand(ImportCommand(*FindFileFormat("satellites-xml")));
  EXPECT_EQ(askedOptionsFor, "satellites-xml");
  // An ASSERT, because the next lines index into the vector and must not run when it is shorter.
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0].name, "19.2E Kestrel");
  EXPECT_EQ(offered[0].dvbS, 1);
  EXPECT_EQ(offered[0].dvbS2, 1);
  EXPECT_EQ(offered[1].position, -300);
  EXPECT_EQ(window->Database().SatelliteCount(), 1);
  EXPECT_EQ(window->Database().TransponderCount(), 2);
  const auto messages = reporter.Messages();
  ASSERT_EQ(messages.size(), 1u);
  // The numbers add up: of 3 records, 2 transponders are added and 1 is skipped because its
  // satellite at -300 was not chosen.
  EXPECT_EQ(messages[0].text,
            "satellites.xml: 3 records read; satellites 1 added, 0 updated; transponders 2 added, "
            "0 updated, 1 skipped; programs 0 added, 0 updated, 0 skipped (1 on satellites not "
            "chosen)");
  EXPECT_EQ(messages[0].icon, Icon::Info);
  EXPECT_TRUE(window->Database().Modified());
  EXPECT_TRUE(FindTreeItem("1.19.2E Kestrel").isValid());
}

TEST_F(ImportExportMenusTest, SdxProgramsWithoutPidsAreCountedInTheSummaryWithTheOptionToTick) {
  // Two services without PIDs on two transponders, one with PIDs on the first.
  std::vector<testing::SdxFields> records(3);
  // In these records -1 means that the PID is missing.
  records[0].videoPid = records[0].audioPid = records[0].pcrPid = -1;
  records[1].videoPid = records[1].audioPid = records[1].pcrPid = -1;
  // A frequency of its own puts the second service on a second transponder; the third keeps the
  // default and shares the first one's.
  records[1].frequencyKhz = 12012000;
  records[2].serviceId = 2;
  // `records` says how many of the three records go into the file, counted from the front, so the
  // service with PIDs takes part only in the case of 3.
  const struct {
    int records;
    bool withoutPids;
    Icon icon;
    std::string text;
  } cases[] = {
      {2, false, Icon::Info,
       "two.sdx: 2 records read; satellites 1 added, 0 updated; transponders 2 added, 0 updated; "
       "programs 0 added, 0 updated, 2 skipped (2 without PIDs)\n2 programs without PIDs were "
       "not imported: tick \"Import services without PIDs\" to import them."},
      {3, false, Icon::Info,
       "three.sdx: 3 records read; satellites 1 added, 0 updated; transponders 2 added, 0 "
       "updated; programs 1 added, 0 updated, 2 skipped (2 without PIDs)\n2 programs without "
       "PIDs were not imported: tick \"Import services without PIDs\" to import them."},
      {2, true, Icon::Info,
       "two.sdx: 2 records read; satellites 1 added, 0 updated; transponders 2 added, 0 updated; "
       "programs 2 added, 0 updated, 0 skipped"},
  };
  for (const auto& c : cases) {
    // Database and reporter outlive a case; without clearing both, the added counts and the number
    // of messages would carry over into the next one.
    window->Database().Clear();
    reporter.Clear();
    const std::vector<testing::SdxFields> used(records.begin(), records.begin() + c.records);
    reporter.QueueFiles({folder.Write(c.records == 2 ? "two.sdx" : "three.sdx",
                                      testing::SdxFileText(used, "\r\n"))});
    ImportOptions options;
    options.servicesWithoutPids = c.withoutPids;
    Answer(options, std::nullopt);
    window->RunCommand(ImportCommand(*FindFileFormat("sdx")));
    const auto messages = reporter.Messages();
    ASSERT_EQ(messages.size(), 1u) << c.text;
    EXPECT_EQ(messages[0].text, c.text);
    EXPECT_EQ(messages[0].icon, c.icon);
    // Holds in all three cases: a service left out for its missing PIDs still brings its
    // transponder.
    EXPECT_EQ(window->Database().TransponderCount(), 2);
  }
}

TEST_F(ImportExportMenusTest, ScanTableAsksForItsPositionAndCancelsCleanly) {
  const std::string table =
      folder.Write("Hotbird-13.0E",
                   "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10719000\n"
                   "\tSYMBOL_RATE = 27500000\n");
  reporter.QueueFiles({table});
  // The last argument is the reply to the position question; being empty, it cancels the import.
  Answer({}, std::nullopt, std::nullopt);
  window->RunCommand(ImportCommand(*FindFileFormat("scan-table")));
  // The proposal comes from the file name: 13.0E gives 130. The table named "scan" in the next
  // test has the same content and gets no proposal.
  EXPECT_EQ(guessed, 130);
  EXPECT_EQ(window->Database().SatelliteCount(), 0);
  EXPECT_TRUE(reporter.Messages().empty());

  // The first run used up the queued file, so the second needs it queued again.
  reporter.QueueFiles({table});
  Answer({}, std::nullopt, 160);
  window->RunCommand(ImportCommand(*FindFileFormat("scan-table")));
  ASSERT_EQ(window->Database().SatelliteCount(), 1);
  // The answer wins over the proposal: 160 is stored, not 130.
  EXPECT_EQ(window->Database().Satellites().front().Angle(), 160);
}

// The window's own questions: the options dialog is accepted as it comes, each position dialog
// gets the next of `positions`.
TEST_F(ImportExportMenusTest, AScanTablePositionThatIsNoneSaysWhyAndAsksAgain) {
  const std::string table =
      folder.Write("scan", "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10719000\n"
                           "\tSYMBOL_RATE = 27500000\n");
  std::deque<QString> positions = {"abc", "13.0E"};
  std::vector<std::string> asked;
  // The command blocks inside modal dialogs, but their event loops still deliver timer events, so
  // the timer can answer them. It is declared after the containers its lambda refers to and is
  // therefore destroyed before them.
  QTimer answer;
  answer.setInterval(5);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // An input dialog is a QDialog too, so it is picked out first; another dialog, such as the
    // options one, is just accepted.
    if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
      // Records the text before replacing it, so the list shows what each position dialog opened
      // with.
      asked.push_back(input->textValue().toStdString());
      // With no positions left the dialog is cancelled, so a window that keeps asking fails the
      // checks below instead of hanging the test.
      if (positions.empty()) return dialog->reject();
      input->setTextValue(positions.front());
      positions.pop_front();
    }
    dialog->accept();
  });
  answer.start();
  reporter.QueueFiles({table});
  window->RunCommand(ImportCommand(*FindFileFormat("scan-table")));
  EXPECT_EQ(asked, (std::vector<std::string>{"", "abc"}));  // asked again with the answer kept
  const auto messages = reporter.Messages();
  // One warning for "abc", then the summary of the import that succeeded with 13.0E.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "\"abc\" is not an orbital position: enter one such as 13.0E or 30.0W.");
  EXPECT_EQ(messages[0].icon, Icon::Warning);
  ASSERT_EQ(window->Database().SatelliteCount(), 1);
  EXPECT_EQ(window->Database().Satellites().front().Angle(), 130);
}

TEST_F(ImportExportMenusTest, ImportIntoDataAsksAddOrReplace) {
  window->Database() = testing::BuildDatabase(2, 2, 2);
  // The database was assigned directly, past the commands, so the tree has to be rebuilt by hand.
  window->RebuildTree();
  reporter.QueueFiles({folder.Write("satellites.xml", kTwoSatellites)});
  // `Answer::No` names the enumerator although the fixture has a method called Answer, because
  // lookup before `::` ignores functions. No means replace here.
  reporter.QueueAnswer(Answer::No);
  Answer({}, std::vector<int>{-300});
  window->RunCommand(ImportCommand(*FindFileFormat("satellites-xml")));
  const auto messages = reporter.Messages();
  // The add-or-replace question comes first and the import summary second.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].buttons, Buttons::YesNoCancel);
  // Adding would have left more than the one satellite chosen; the old programs are gone as well.
  EXPECT_EQ(window->Database().SatelliteCount(), 1);
  EXPECT_EQ(window->Database().TvCount(), 0);
}

// A list given to the window at start (as a file manager does with a .sdx or a satellites.xml)
// is imported, with the import's questions.
TEST_F(ImportExportMenusTest, AListNamedAtStartIsImported) {
  const std::string path = folder.Write("satellites.xml", kTwoSatellites);
  Answer({}, std::vector<int>{192, -300});
  // The path is passed in directly, so no file is queued; the options and satellites questions
  // still need their replies.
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
  window->RunCommand(ExportCommand(*FindFileFormat("vdr")));
  EXPECT_EQ(testing::ReadTestFile(out).substr(0, 10), "Program 0:");
  // A successful export opens no message box and reports in the status pane only.
  EXPECT_TRUE(reporter.Messages().empty());
  // The status pane says what was written, and where.
  ASSERT_FALSE(reporter.StatusTexts().empty());
  EXPECT_EQ(reporter.StatusTexts().back(),
            "VDR channels.conf written to " + out +
                " from 1 satellites, 1 transponders and 1 programs");

  window->Database() = testing::BuildDatabase(2, 3, 1);
  const std::string xml = folder.File("satellites.xml");
  reporter.QueueFiles({xml});
  window->RunCommand(ExportCommand(*FindFileFormat("satellites-xml")));
  EXPECT_EQ(reporter.StatusTexts().back(),
            "satellites.xml written to " + xml + " from 2 satellites, 3 transponders and 1 programs");
}

// A channels.conf with H.264 and DVB-S2 through the window: the list shows "h.264", and the
// export keeps stream type 27 and the delivery system.
TEST_F(ImportExportMenusTest, VdrChannelsKeepH264AndDvbS2ThroughTheListAndTheExport) {
  reporter.QueueFiles({folder.Write(
      "channels.conf",
      "Kestrel HD;Tivane:11914:hC910M5O35S1:S19.2E:27500:511=27:512:0:1833:131:133:6:0\n"
      "Kestrel SD;Tivane:11914:hC56M2O35S0:S19.2E:27500:255=2:256:0:0:129:133:6:0\n")});
  ImportOptions options;
  // Needed for the first channel, whose S1 marks DVB-S2.
  options.includeDvbS2 = true;
  Answer(options, std::vector<int>{192});
  window->RunCommand(ImportCommand(*FindFileFormat("vdr")));
  ASSERT_EQ(window->Database().TvCount(), 2);
  SelectTreeItem("All Prog");
  // Finds the column by its title, so the check does not depend on the column order.
  int videoType = 0;
  while (videoType < ListColumns() && Header(videoType) != "VideoType") ++videoType;
  EXPECT_EQ(Column(videoType), (std::vector<std::string>{"h.264", "mepg2"}));

  const std::string out = folder.File("out.conf");
  reporter.QueueFiles({out});
  window->RunCommand(ExportCommand(*FindFileFormat("vdr")));
  // Both channels name 11914 horizontal at 19.2E, and both lines are written with the first one's
  // M5 and S1. The polarization comes out as a capital H, and the C values are left out.
  EXPECT_EQ(testing::ReadTestFile(out),
            "Kestrel HD;Tivane:11914:HM5O35S1:S19.2E:27500:511=27:512:0:1833:131:133:6:0\n"
            "Kestrel SD;Tivane:11914:HM5O35S1:S19.2E:27500:255=2:256:0:0:129:133:6:0\n");
}

TEST_F(ImportExportMenusTest, AnImportIsOneUndoStep) {
  reporter.QueueFiles({folder.Write("satellites.xml", kTwoSatellites)});
  Answer({}, std::vector<int>{192});
  window->RunCommand(ImportCommand(*FindFileFormat("satellites-xml")));
  ASSERT_EQ(window->Database().SatelliteCount(), 1);
  // Data of no file yet: the title marks it unsaved.
  EXPECT_EQ(window->windowTitle().toStdString(), "Tivane_1.0.8 - (unsaved)[*]");
  EXPECT_TRUE(window->isWindowModified());
  // Runs what is connected to the opening of the menu without showing it, so the label is read as
  // a user would see it.
  emit window->MenuOf(kCmdUndo)->aboutToShow();
  EXPECT_EQ(window->MenuAction(kCmdUndo)->text().toStdString(), "&Undo Import satellites.xml");
  window->RunCommand(kCmdUndo);
  // A single undo takes back the satellite and its transponders together and clears both the
  // modified state and the title.
  EXPECT_EQ(window->Database().SatelliteCount(), 0);
  EXPECT_FALSE(window->Database().Modified());
  EXPECT_EQ(window->windowTitle().toStdString(), "Tivane_1.0.8");
}

}  // namespace
}  // namespace tivane
