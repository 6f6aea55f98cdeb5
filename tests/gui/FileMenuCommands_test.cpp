// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's commands and the close path, driven through the window with scripted answers.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <fstream>

#include "MainWindowFixture.h"
#include "app/EditorSettings.h"
#include "app/HistoryCommands.h"
#include "common/InputBytes.h"
#include "files/DbmTemplate.h"
#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"
#include "support/ImageBuilder.h"
#include "support/TempFolder.h"

namespace tivane::testing {
namespace {

using Texts = std::vector<std::string>;

// The range constructor copies zero bytes too, so binary files pass through a std::string whole.
std::string Bytes(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// A DBM file with `satellites` satellites, one transponder and one TV program on each.
std::vector<uint8_t> SmallDbm(int satellites, const std::string& prefix = "SAT") {
  // Satellite s, its transponder and its program share the index s, so two satellites give
  // frequencies 11000 and 11001, which the tree shows as 1_11000 and 1_11001. The index is
  // narrowed to uint8_t, so counts above 256 would wrap.
  DbmBuilder builder;
  for (int s = 0; s < satellites; ++s) {
    builder.Satellite(s, MakeSatelliteSlot(prefix + std::to_string(s)));
    builder.Transponder(s, MakeTransponderSlot(static_cast<uint8_t>(s), 11000 + s));
    builder.Program(s, MakeProgramSlot("P" + std::to_string(s), static_cast<uint8_t>(s),
                                       static_cast<uint16_t>(s)));
  }
  return builder.Build();
}

// Each test gets its own temporary working folder and a window whose clock stands still. Answers
// and file choices are queued on the reporter before a command runs, and what the command showed
// is read back from it afterwards.
class FileMenuCommandsTest : public MainWindowTest {
 protected:
  FileMenuCommandsTest() {
    // Remembered before the change below, because the working folder belongs to the whole process
    // and outlives this test.
    m_oldDirectory = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.Path()));  // the import log goes here
    NewWindow();
  }
  // A fresh window on the same reporter.
  void NewWindow() {
    // The new window is built before the old one is destroyed. Messages recorded so far stay on
    // the shared reporter, so tests call Clear before they count new ones.
    window = std::make_unique<MainDialog>(&reporter);
    Prepare(*window);
  }
  void Prepare(MainDialog& w) {
    // This fixed time gives the 1203151007 in the offered save names: year 12, month 03, day 15,
    // 10:07. The seconds are not part of the name.
    w.SetClock([] { return LocalTime{2012, 3, 15, 10, 7, 42}; });
  }
  // The destructor body runs before the members go, so the process has left the temporary folder
  // before `folder` is destroyed.
  ~FileMenuCommandsTest() override { QDir::setCurrent(m_oldDirectory); }

  std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    return folder.Write(name, Bytes(bytes));
  }
  std::string ReadFile(const std::string& path) {
    std::string bytes;
    // A file that cannot be read gives the same empty string as an empty file, so tests that need
    // the file to exist check for content.
    return ReadWholeFile(path, bytes) ? bytes : std::string();
  }
  // Opens `path` with Open DBM File, answering the add-or-replace prompt with `answer`.
  void OpenDbm(const std::string& path, std::optional<Answer> answer = std::nullopt) {
    // Both replies must be queued before RunCommand, since the dialog and the prompt come up
    // inside that call. Leave `answer` out when the database has no satellites, because no prompt
    // is shown then.
    reporter.QueueFiles({path});
    if (answer) reporter.QueueAnswer(*answer);
    window->RunCommand(kCmdOpenDbm);
  }
  std::string Counts() const {
    std::string counts;
    // Each pane's text is followed by a space, so the expected strings end in one, as in "Sat:2
    // Tp:2 TV:2 Radio:0 ".
    for (int i = 0; i < 4; ++i) counts += window->CountPane(i)->text().toStdString() + " ";
    return counts;
  }
  // Makes the window's database an edited one (Modified) with one satellite.
  void EditInMemory() {
    // Close asks to save just when there are satellites and unsaved changes, so both are set here.
    // The database is changed directly, without a command, and therefore the flag and the tree are
    // brought up to date by hand.
    window->Database().AppendSatellite(MakeSatellite(0, "EDITED"));
    window->Database().SetModified(true);
    window->RebuildTree();
  }
  bool CloseWindow() {
    window->show();
    // QWidget::close returns false when the window refuses to close, which is how a cancelled save
    // question shows up in the tests.
    return window->close();
  }

  TempFolder folder;

 private:
  QString m_oldDirectory;
};

TEST_F(FileMenuCommandsTest, OpenDbmOnAnEmptyDatabaseAsksNothingAndLoads) {
  const std::string path = WriteFile("list.DBM", SmallDbm(2));
  OpenDbm(path);
  // No answer was queued: with an empty database there is nothing to add to or replace, so no
  // question may come up.
  EXPECT_TRUE(reporter.Messages().empty());
  EXPECT_EQ(Counts(), "Sat:2 Tp:2 TV:2 Radio:0 ");
  EXPECT_EQ(window->CurrentFileName(), path);
  // The indentation shows the depth in the tree: each satellite stands under "Satellite", with its
  // channels and transponders one level further in.
  EXPECT_EQ(TreeTexts(), (Texts{"All Prog", "Satellite", "  1.SAT0", "    All Channels",
                                "    1_11000", "  2.SAT1", "    All Channels", "    1_11001"}));
  // The leading empty text is the pane being cleared as the command starts.
  EXPECT_EQ(reporter.StatusTexts(), (Texts{"", "Begin importing data...", "Load data over"}));
  EXPECT_EQ(reporter.LastProgressPos(), 100);
  EXPECT_TRUE(MenuEnabledAfterOpening(kCmdSave));
  EXPECT_TRUE(MenuEnabledAfterOpening(kCmdSaveAs));
  // The database now equals the file, so there is nothing to save.
  EXPECT_FALSE(window->Database().Modified());
  // Result.txt is the import log, written to the working folder, which the fixture has pointed at
  // `folder`.
  EXPECT_FALSE(ReadFile(folder.File("Result.txt")).empty());
}

// "Load data over" and the full bar stay a second after each way of opening, while the window
// takes input: the command is over at once, and the next one takes the text away.
TEST_F(FileMenuCommandsTest, LoadDataOverStaysASecondWithoutHoldingTheWindow) {
  const std::string path = WriteFile("list.DBM", SmallDbm(2));
  // Gives the window settings of its own, which the recent file entry below is added to.
  window->UseSettings(EditorSettings::Temporary());
  const struct {
    const char* how;
    std::function<void()> open;
  } ways[] = {
      {"Open DBM File", [&] { OpenDbm(path); }},
      {"named at start", [&] { window->OpenFileAtStart(path); }},
      {"recent file", [&] { window->RunCommand(kCmdRecentFile0); }},
  };
  for (const auto& way : ways) {
    // Added in each round so that the first recent file command has this path to open, whichever
    // way is being tried.
    window->Settings().AddRecentFile(QString::fromStdString(path));
    reporter.Clear();
    way.open();
    // Checked with no wait in between, so the text has to be up by the time the command returns.
    EXPECT_EQ(reporter.StatusTexts().back(), "Load data over") << way.how;
    EXPECT_EQ(reporter.ProgressUpper(), 100) << way.how;
    EXPECT_EQ(reporter.LastProgressPos(), 100) << way.how;
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tivane_1.0.8 - list.DBM[*]")) << way.how;
    EXPECT_EQ(Counts(), "Sat:2 Tp:2 TV:2 Radio:0 ") << way.how;
    // A command right after the open runs at once and puts its own text up.
    SelectTreeItem("All Prog");
    // Puts its own text up while the second from the open is still running, which sets up the
    // check after the loop.
    window->RunCommand(kCmdFindDuplicates);
    EXPECT_EQ(reporter.StatusTexts().back(), "No duplicates found") << way.how;
  }
  // The second's end does not take the next job's text.
  QTest::qWait(1200);
  EXPECT_EQ(reporter.StatusTexts().back(), "No duplicates found");
  // Left alone, the pane is cleared once the second is over.
  OpenDbm(path, Answer::No);
  EXPECT_EQ(reporter.StatusTexts().back(), "Load data over");
  // Waits with the event loop running, up to three seconds, for the pane to be cleared; the
  // progress bar has to be back at 0 as well.
  EXPECT_TRUE(QTest::qWaitFor([&] { return reporter.StatusTexts().back().empty(); }, 3000));
  EXPECT_EQ(reporter.LastProgressPos(), 0);
}

TEST_F(FileMenuCommandsTest, OpeningBuildsTheTreeOnce) {
  const std::string path = WriteFile("list.DBM", SmallDbm(2));
  // The tree is shown afresh with "Load data over", and not again at the command's end.
  QSignalSpy resets(window->Tree()->model(), &QAbstractItemModel::modelReset);
  OpenDbm(path);
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(Counts(), "Sat:2 Tp:2 TV:2 Radio:0 ");
}

TEST_F(FileMenuCommandsTest, OpenDbmDialogOffersTheDbmFiltersFromTheWorkingFolder) {
  // An empty list of files stands for a cancelled dialog.
  reporter.QueueFiles({});
  window->RunCommand(kCmdOpenDbm);
  ASSERT_EQ(reporter.FileDialogs().size(), 1u);
  const FileDialogSpec spec = reporter.FileDialogs()[0];
  std::string filters;
  for (const FileFilter& f : spec.filters) filters += f.description + "=" + f.patterns[0] + ";";
  // The order counts as well as the content, since the filters are joined in the order the dialog
  // was given them.
  EXPECT_EQ(filters,
            "DBM Files(*.DBM)=*.DBM;DB File(*.DB)=*.DB;CL File(*.CL)=*.CL;"
            "All Files (*.*)=*.*;");
  EXPECT_EQ(spec.directory, folder.Path());
  // The start text goes up before the dialog is answered, so cancelling has to clear it again.
  EXPECT_EQ(reporter.StatusTexts(), (Texts{"", "Begin importing data...", ""}));
  EXPECT_TRUE(window->CurrentFileName().empty());
}

// The first file has two satellites and the second one. Yes adds them up to three, No leaves just
// the second file's one, and Cancel keeps the first file's two and its name.
TEST_F(FileMenuCommandsTest, OpenDbmWithSatellitesAddsReplacesOrCancels) {
  const std::string first = WriteFile("a.DBM", SmallDbm(2, "A"));
  const std::string second = WriteFile("b.DBM", SmallDbm(1, "B"));
  const struct {
    Answer answer;
    const char* counts;
    const char* lastSatellite;
    const char* currentFile;
  } cases[] = {
      {Answer::Yes, "Sat:3 Tp:3 TV:3 Radio:0 ", "B0", "b.DBM"},
      {Answer::No, "Sat:1 Tp:1 TV:1 Radio:0 ", "B0", "b.DBM"},
      {Answer::Cancel, "Sat:2 Tp:2 TV:2 Radio:0 ", "A1", "a.DBM"},
  };
  for (const auto& c : cases) {
    // Starting each case from an empty window lets the first open go through without a question,
    // so the one message counted below belongs to the second open.
    NewWindow();
    OpenDbm(first);
    reporter.Clear();
    OpenDbm(second, c.answer);
    // ASSERT rather than EXPECT, because the lines below index the first message.
    ASSERT_EQ(reporter.Messages().size(), 1u);
    EXPECT_EQ(reporter.Messages()[0].text,
              "Add to current data? \nIf \"NO\", the current data will be replaced.");
    EXPECT_EQ(reporter.Messages()[0].icon, Icon::Question);
    EXPECT_EQ(reporter.Messages()[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(Counts(), c.counts);
    EXPECT_EQ(window->Database().Satellites().back().Name(), c.lastSatellite);
    EXPECT_EQ(window->CurrentFileName(), folder.File(c.currentFile));
    // Records of two files are held by neither file, so adding is a change to be saved.
    EXPECT_EQ(window->Database().Modified(), c.answer == Answer::Yes) << c.counts;
    // A cancelled question clears the start text, just as a cancelled file dialog does.
    if (c.answer == Answer::Cancel) {
      EXPECT_EQ(reporter.StatusTexts(), (Texts{"", "Begin importing data...", ""}));
    }
  }
}

// The add-or-replace question comes before the file's content is judged. Even after the answer No,
// the old records may go only once the new file has proved readable.
TEST_F(FileMenuCommandsTest, OpenDbmOfABadFileReportsItAndKeepsTheData) {
  OpenDbm(WriteFile("good.DBM", SmallDbm(2)));
  reporter.Clear();
  const std::string bad = folder.Write("bad.DBM", "not a database");
  OpenDbm(bad, Answer::No);
  EXPECT_EQ(reporter.MessageTexts(),
            (Texts{"Add to current data? \nIf \"NO\", the current data will be replaced.",
                   "Invalid database file!"}));
  EXPECT_EQ(Counts(), "Sat:2 Tp:2 TV:2 Radio:0 ");
  // The current name follows the chosen file even though none of its data was taken.
  EXPECT_EQ(window->CurrentFileName(), bad);
  const Texts status = reporter.StatusTexts();
  // A refused file must not announce a finished load at any point, so the whole status history is
  // searched and not just its last entry.
  EXPECT_EQ(std::count(status.begin(), status.end(), "Load data over"), 0);
}

TEST_F(FileMenuCommandsTest, ChecksumErrorLoadsNothingButSaveWritesIntoThatFile) {
  DbmBuilder builder;
  builder.Satellite(0, MakeSatelliteSlot("WRONG SUM"));
  // Passing false builds a file whose stored checksum does not match its data.
  const std::string path = WriteFile("sum.DBM", builder.Build(false));
  OpenDbm(path);
  EXPECT_EQ(reporter.MessageTexts(), (Texts{"Check sum error"}));
  EXPECT_EQ(Counts(), "Sat:0 Tp:0 TV:0 Radio:0 ");
  EXPECT_TRUE(MenuEnabledAfterOpening(kCmdSave));

  EditInMemory();
  // The refused file is still the current one, so Save writes there without asking for a name.
  window->RunCommand(kCmdSave);
  const std::string saved = ReadFile(path);
  // Parsing the written bytes again shows that the file is now a valid DBM with a matching
  // checksum, although the one it replaced had a wrong one.
  auto dbm = DbmTemplate::FromBytes(FileBytes(saved.begin(), saved.end()));
  ASSERT_TRUE(dbm.has_value());
  EXPECT_TRUE(dbm->ChecksumMatches());
  EXPECT_FALSE(window->Database().Modified());
}

TEST_F(FileMenuCommandsTest, SaveWritesTheCurrentFileAndClearsModified) {
  const std::string path = WriteFile("list.DBM", SmallDbm(1));
  OpenDbm(path);
  window->Database().AppendSatellite(MakeSatellite(9, "ADDED"));
  // The satellite was added directly to the database, so the unsaved state is set by hand.
  window->Database().SetModified(true);
  reporter.Clear();
  window->RunCommand(kCmdSave);
  ASSERT_EQ(reporter.Messages().size(), 1u);
  EXPECT_EQ(reporter.Messages()[0].text, "Save data to file successfully!");
  EXPECT_EQ(reporter.Messages()[0].icon, Icon::Info);
  EXPECT_FALSE(window->Database().Modified());

  // A fresh window can learn about ADDED only from the disk. The new satellite has no transponder
  // or program, hence two satellites but one of each of the others.
  NewWindow();
  OpenDbm(path);
  EXPECT_EQ(Counts(), "Sat:2 Tp:1 TV:1 Radio:0 ");
  EXPECT_EQ(window->Database().Satellites().back().Name(), "ADDED");
}

TEST_F(FileMenuCommandsTest, FailedSaveSaysSoAndKeepsModified) {
  const std::string path = WriteFile("list.DBM", SmallDbm(1));
  OpenDbm(path);
  EditInMemory();
  // The save goes to a folder that no longer exists.
  std::filesystem::remove(path);
  // With the folder renamed, the save finds no place to create its file, and the message names
  // that folder and not the file.
  std::filesystem::rename(folder.Path(), folder.Path() + ".gone");
  reporter.Clear();
  window->RunCommand(kCmdSave);
  // Renamed back before the first check, so that a failing ASSERT cannot leave the test without
  // its folder.
  std::filesystem::rename(folder.Path() + ".gone", folder.Path());
  ASSERT_EQ(reporter.Messages().size(), 1u);
  // The reason follows on a second line.
  EXPECT_EQ(reporter.Messages()[0].text, "Save data to file failed!\ncannot create a file in " +
                                             folder.Path() + ": No such file or directory");
  EXPECT_EQ(reporter.Messages()[0].icon, Icon::Error);
  // The changes are still nowhere on disk, so the flag has to stay set for a later save or the
  // close question.
  EXPECT_TRUE(window->Database().Modified());
}

TEST_F(FileMenuCommandsTest, SaveAsOffersTheTimeStampedNameAndMakesTheSavedFileCurrent) {
  const std::string opened = WriteFile("opened.DBM", SmallDbm(1));
  OpenDbm(opened);
  EditInMemory();
  const std::string copy = folder.File("copy.DBM");
  reporter.Clear();
  reporter.QueueFiles({copy});
  window->RunCommand(kCmdSaveAs);
  ASSERT_EQ(reporter.FileDialogs().size(), 1u);
  const FileDialogSpec spec = reporter.FileDialogs()[0];
  // The digits come from the fixture's clock, 2012-03-15 10:07.
  EXPECT_EQ(spec.fileName, "QZ6060_DATABASE_DEF_1203151007.DBM");
  EXPECT_EQ(spec.defaultSuffix, "DBM");
  ASSERT_EQ(spec.filters.size(), 4u);
  EXPECT_EQ(spec.filters[0].description, "DBM File (*.DBM)");
  EXPECT_EQ(spec.filters[1].description, "DB File (*.DB)");
  EXPECT_EQ(reporter.MessageTexts(), (Texts{"Save data to file successfully!"}));
  EXPECT_FALSE(ReadFile(copy).empty());
  // After Save As the copy is the file being edited; opened.DBM is no longer the target of Save.
  EXPECT_EQ(window->CurrentFileName(), copy);
  EXPECT_FALSE(window->Database().Modified());
  // [*] is Qt's placeholder for the unsaved mark. windowTitle returns it as written, whether or
  // not the window is modified.
  EXPECT_EQ(window->windowTitle().toStdString(), "Tivane_1.0.8 - copy.DBM[*]");

  // Save and the close question now go to the saved file.
  EditInMemory();
  EXPECT_TRUE(MenuEnabledAfterOpening(kCmdSave));
  reporter.Clear();
  // Cancel keeps the window open, so CloseWindow returns false, and the question has to name the
  // copy and not the file opened first.
  reporter.QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(CloseWindow());
  EXPECT_EQ(reporter.MessageTexts(), (Texts{"Save current date to " + copy + "."}));
}

TEST_F(FileMenuCommandsTest, TheTitleShowsTheCurrentFileAndUnsavedChanges) {
  EXPECT_EQ(window->windowTitle().toStdString(), "Tivane_1.0.8");
  EXPECT_FALSE(window->isWindowModified());
  // The two escaped bytes are the UTF-8 form of one letter, so the name shows whether it survives
  // the way from file path to title. The letter after the second escape is not a hex digit, so the
  // escape ends where it should.
  const std::string path = WriteFile("Kan\xc3\xa4le.DBM", SmallDbm(1));
  OpenDbm(path);
  EXPECT_EQ(window->windowTitle().toStdString(), "Tivane_1.0.8 - Kan\xc3\xa4le.DBM[*]");
  EXPECT_FALSE(window->isWindowModified());
  SelectTreeItem("Satellite");
  SelectRows({0});
  // Deleting asks for confirmation; the answer has to be waiting before the command runs.
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdDel);
  EXPECT_TRUE(window->isWindowModified());
  window->RunCommand(kCmdSave);
  // Saving takes the mark away again without the file or its name changing.
  EXPECT_FALSE(window->isWindowModified());
}

TEST_F(FileMenuCommandsTest, SaveAsWithoutAnOpenedDbmWritesABlankTemplate) {
  // Filled in memory, with no DBM file behind it whose bytes the save could build on.
  window->Database() = BuildDatabase(2, 4, 8);
  window->RebuildTree();
  const std::string path = folder.File("new.DBM");
  reporter.QueueFiles({path});
  window->RunCommand(kCmdSaveAs);
  const std::string saved = ReadFile(path);
  // The data is 785252 bytes and the file adds 6 more, 785258 in all, however few records the
  // database holds.
  EXPECT_EQ(saved.size(), 6u + 785252u);
  auto dbm = DbmTemplate::FromBytes(FileBytes(saved.begin(), saved.end()));
  ASSERT_TRUE(dbm.has_value());
  EXPECT_EQ(dbm->DataLength(), 785252u);
  EXPECT_TRUE(dbm->ChecksumMatches());
}

TEST_F(FileMenuCommandsTest, SaveAsCancelledWritesNothing) {
  EditInMemory();
  reporter.QueueFiles({});
  window->RunCommand(kCmdSaveAs);
  EXPECT_TRUE(reporter.Messages().empty());
  // Cancelling must neither report a save nor drop the unsaved state.
  EXPECT_TRUE(window->Database().Modified());
}

TEST_F(FileMenuCommandsTest, OpenBinAsksBeforeCoveringAndSaveAfterItRunsSaveAs) {
  window->SetServiceMode(true);
  ChannelDatabase source = BuildDatabase(2, 3, 5);
  const std::string image =
      WriteFile("backup.bin", BuildImage(ImageSpecOf(source, ImageKind::Current)));
  // Kept to show later that Save left the image untouched byte for byte.
  const std::string imageBytes = ReadFile(image);
  EditInMemory();

  reporter.QueueFiles({image});
  reporter.QueueAnswer(Answer::No);
  window->RunCommand(kCmdOpenBin);
  EXPECT_EQ(reporter.MessageTexts(), (Texts{"Current data will be covered, Continue?"}));
  EXPECT_EQ(reporter.Messages()[0].buttons, Buttons::YesNo);
  // After No the one satellite made by EditInMemory is still there.
  EXPECT_EQ(Counts(), "Sat:1 Tp:0 TV:0 Radio:0 ");

  reporter.Clear();
  reporter.QueueFiles({image});
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdOpenBin);
  // The image replaces the data: 2 satellites, not 2 added to the 1 from before.
  EXPECT_EQ(Counts(), "Sat:2 Tp:3 TV:5 Radio:0 ");
  EXPECT_EQ(window->CurrentFileName(), image);
  EXPECT_EQ(SelectedTreeText(), "Satellite");
  ASSERT_EQ(reporter.FileDialogs().size(), 1u);
  EXPECT_EQ(reporter.FileDialogs()[0].filters[0].description, "BinType Files (*.bin)");

  // Save never writes DBM bytes over the image: it asks where to save instead.
  const std::string dbm = folder.File("from-image.DBM");
  reporter.Clear();
  reporter.QueueFiles({dbm});
  EXPECT_TRUE(MenuEnabledAfterOpening(kCmdSave));
  // Triggered through the menu action, the way a user reaches it, instead of through RunCommand.
  window->MenuAction(kCmdSave)->trigger();
  EXPECT_EQ(ReadFile(image), imageBytes);
  ASSERT_EQ(reporter.FileDialogs().size(), 1u);
  EXPECT_EQ(reporter.FileDialogs()[0].fileName, "QZ6060_DATABASE_DEF_1203151007.DBM");
  // The size shows that a full DBM file was written, 6 bytes more than its data length.
  EXPECT_EQ(ReadFile(dbm).size(), 6u + 785252u);
}

TEST_F(FileMenuCommandsTest, OpenBinOfABadFileSaysSo) {
  window->SetServiceMode(true);
  // A hundred equal bytes are not an image. The database is empty, so no question about covering
  // data comes before the error.
  reporter.QueueFiles({folder.Write("junk.bin", std::string(100, 'x'))});
  window->RunCommand(kCmdOpenBin);
  EXPECT_EQ(reporter.MessageTexts(), (Texts{"Invalid database file!"}));
}

TEST_F(FileMenuCommandsTest, NoFileCommandRunsDuringATransfer) {
  const std::string path = WriteFile("list.DBM", SmallDbm(1));
  OpenDbm(path);
  EditInMemory();
  // Taken before the commands run, so that a save slipping through would show as a difference, as
  // the database holds an unsaved edit.
  const std::string before = ReadFile(path);
  reporter.Clear();
  window->SetTransferring(true);
  // Choices are queued so that a command wrongly let through would have a file to work with.
  reporter.QueueFiles({path});
  reporter.QueueFiles({path});
  for (int id : {kCmdOpenDbm, kCmdOpenBin, kCmdSave, kCmdSaveAs, kCmdSortTransponder}) {
    window->RunCommand(id);
  }
  EXPECT_TRUE(reporter.Messages().empty());
  EXPECT_TRUE(reporter.FileDialogs().empty());
  // The commands must be refused before their first step; even clearing the status pane would
  // leave an entry here.
  EXPECT_TRUE(reporter.StatusTexts().empty());
  EXPECT_EQ(ReadFile(path), before);
  // Calling the method directly is refused as well, so the check does not sit in RunCommand alone.
  EXPECT_FALSE(window->SortTransponders());
  window->SetTransferring(false);
}

TEST_F(FileMenuCommandsTest, CloseWithAFileAsksToSaveThere) {
  const std::string path = WriteFile("list.DBM", SmallDbm(1));
  const struct {
    Answer answer;
    bool closed;
    bool saved;
  } cases[] = {
      {Answer::Yes, true, true}, {Answer::No, true, false}, {Answer::Cancel, false, false}};
  for (const auto& c : cases) {
    // The Yes round saves over the file, so it is written afresh for each case before its bytes
    // are remembered.
    WriteFile("list.DBM", SmallDbm(1));
    const std::string before = ReadFile(path);
    NewWindow();
    OpenDbm(path);
    EditInMemory();
    reporter.Clear();
    reporter.QueueAnswer(c.answer);
    EXPECT_EQ(CloseWindow(), c.closed);
    // At least one, because a Yes adds the message about the finished save after the question.
    ASSERT_GE(reporter.Messages().size(), 1u);
    EXPECT_EQ(reporter.Messages()[0].text, "Save current date to " + path + ".");
    EXPECT_EQ(reporter.Messages()[0].icon, Icon::None);
    EXPECT_EQ(reporter.Messages()[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(ReadFile(path) != before, c.saved);
    // Answering No closes the window but does not clear the flag; a successful save does.
    EXPECT_EQ(window->Database().Modified(), !c.saved);
  }
}

TEST_F(FileMenuCommandsTest, CancelAtTheSaveQuestionLeavesTheViewsAsTheyWere) {
  // 200 programs are far more than a window 500 pixels high can show, so the list has something to
  // scroll.
  window->Database() = BuildDatabase(1, 1, 200);
  window->Database().SetModified(true);
  window->RebuildTree();
  window->show();
  window->resize(800, 500);
  SelectTreeItem("All Prog");
  SelectRows({150});
  window->ListView()->scrollTo(ListModel()->index(150, 0));
  // Compared by address after the cancelled close: the same object means the list was not given a
  // new model on the way.
  QAbstractItemModel* model = ListModel();
  const int scrolled = window->ListView()->verticalScrollBar()->value();
  // At position 0 the later comparison would pass even if the view had jumped back to the top.
  ASSERT_GT(scrolled, 0);

  reporter.QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(window->close());
  EXPECT_EQ(SelectedTreeText(), "All Prog");
  EXPECT_EQ(ListModel(), model);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{150}));
  EXPECT_EQ(window->ListView()->verticalScrollBar()->value(), scrolled);
  EXPECT_TRUE(window->Database().Modified());
}

TEST_F(FileMenuCommandsTest, CloseWithoutAFileOffersSaveAs) {
  const struct {
    Answer answer;
    // The file name chosen in the save dialog, relative to `folder`.
    std::vector<std::string> dialog;  // empty: cancelled
    bool closed;
    bool saved;
  } cases[] = {
      {Answer::Yes, {"saved.DBM"}, true, true},
      {Answer::Yes, {}, true, false},  // cancelling the save dialog still closes
      {Answer::No, {}, true, false},
      {Answer::Cancel, {}, false, false},
  };
  for (const auto& c : cases) {
    // Removes what an earlier round saved, so that the existence check speaks for this round.
    // Removing a file that is not there is not an error.
    std::filesystem::remove(folder.File("saved.DBM"));
    NewWindow();
    EditInMemory();
    reporter.Clear();
    reporter.QueueAnswer(c.answer);
    // An empty list queues a cancelled dialog.
    if (!c.dialog.empty()) {
      reporter.QueueFiles({folder.File(c.dialog[0])});
    } else {
      reporter.QueueFiles({});
    }
    EXPECT_EQ(CloseWindow(), c.closed);
    // As with a named file, the question comes first and a finished save adds its own message.
    ASSERT_GE(reporter.Messages().size(), 1u);
    EXPECT_EQ(reporter.Messages()[0].text, "Current date has NOT been saved, save it?");
    EXPECT_EQ(reporter.Messages()[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(std::filesystem::exists(folder.File("saved.DBM")), c.saved);
  }
}

// Both conditions are tried one at a time: first a set flag with no satellites, then satellites
// just loaded with no change. Neither may bring up a question.
TEST_F(FileMenuCommandsTest, CloseNeverAsksWithoutSatellitesOrChanges) {
  window->Database().SetModified(true);
  EXPECT_TRUE(CloseWindow());
  NewWindow();
  OpenDbm(WriteFile("list.DBM", SmallDbm(1)));
  reporter.Clear();
  window->show();
  // The second close goes through the Exit command, which has to end in the same close path.
  window->RunCommand(kCmdExit);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(reporter.Messages().empty());
}

TEST_F(FileMenuCommandsTest, CloseStaysOpenWhenTheSaveFails) {
  const std::string path = WriteFile("list.DBM", SmallDbm(1));
  OpenDbm(path);
  EditInMemory();
  std::filesystem::remove(path);
  std::filesystem::rename(folder.Path(), folder.Path() + ".gone");
  reporter.Clear();
  reporter.QueueAnswer(Answer::Yes);
  // The result is held until the folder has its name back, and checked after that.
  const bool closed = CloseWindow();
  std::filesystem::rename(folder.Path() + ".gone", folder.Path());
  EXPECT_FALSE(closed);
  // rfind with position 0 looks only at the start of the text, so a result of 0 means the message
  // begins with this line; the reason after it is not checked here.
  EXPECT_EQ(reporter.MessageTexts().back().rfind("Save data to file failed!\n", 0), 0u);
}

TEST_F(FileMenuCommandsTest, FileNamedAtStartOpensByItsContent) {
  // A DBM file with an image's extension still opens as a DBM file, and the other way round.
  const std::string dbm = WriteFile("really-a-dbm.bin", SmallDbm(2));
  window->OpenFileAtStart(dbm);
  EXPECT_EQ(Counts(), "Sat:2 Tp:2 TV:2 Radio:0 ");
  EXPECT_EQ(window->CurrentFileName(), dbm);

  NewWindow();
  const std::string image =
      WriteFile("image.DBM", BuildImage(ImageSpecOf(BuildDatabase(1, 2, 3), ImageKind::Current)));
  window->OpenFileAtStart(image);
  EXPECT_EQ(Counts(), "Sat:1 Tp:2 TV:3 Radio:0 ");

  NewWindow();
  reporter.Clear();
  // Content that is neither kind gets the same message as a bad file opened from the menu.
  window->OpenFileAtStart(folder.Write("junk.DBM", "neither a DBM file nor an image"));
  EXPECT_EQ(reporter.MessageTexts(), (Texts{"Invalid database file!"}));
}

// The file named at start is opened data, as File > Open makes it: the history starts from it
// (undo never goes back to the empty window) and it is the newest recent file, by its full path
// (a name given relative to the folder the editor started in).
TEST_F(FileMenuCommandsTest, FileNamedAtStartStartsTheHistoryAndIsARecentFile) {
  const std::string dbm = WriteFile("start.DBM", SmallDbm(2));
  window->UseSettings(std::make_unique<EditorSettings>(QString::fromStdString(folder.File("t.ini"))));
  window->OpenFileAtStart("start.DBM");  // the fixture works in `folder`
  // The relative name given above must have become the full path.
  EXPECT_EQ(window->CurrentFileName(), dbm);
  SelectTreeItem("All Prog");
  window->RunCommand(kCmdMoveToBottom);
  window->RunCommand(kCmdUndo);
  // The second undo has nothing left to take back and must stop at the loaded file; otherwise the
  // counts would drop to those of the empty window.
  window->RunCommand(kCmdUndo);
  EXPECT_EQ(Counts(), "Sat:2 Tp:2 TV:2 Radio:0 ");
  EXPECT_FALSE(window->History().CanUndo());
  // Undoing back to the loaded state also takes back the unsaved mark.
  EXPECT_FALSE(window->Database().Modified());
  ASSERT_FALSE(window->Settings().RecentFiles().isEmpty());
  EXPECT_EQ(window->Settings().RecentFiles().front().toStdString(), dbm);
}

TEST_F(FileMenuCommandsTest, FileNamedAtStartThatCannotBeOpenedIsNamedWithTheReason) {
  // A regular file used as if it were a folder gives "Not a directory", a different reason from a
  // name that does not exist.
  const std::string regular = folder.Write("plain.txt", "x");
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {folder.File("missing.DBM"), "No such file or directory"},
      {regular + "/inside.DBM", "Not a directory"},
  };
  for (const auto& c : cases) {
    NewWindow();
    reporter.Clear();
    window->OpenFileAtStart(c.path);
    ASSERT_EQ(reporter.Messages().size(), 1u) << c.path;
    // The message carries the path as given and the system's reason, so the two cases differ in
    // both parts.
    EXPECT_EQ(reporter.Messages()[0].text, "cannot open " + c.path + ": " + c.reason);
    EXPECT_EQ(reporter.Messages()[0].icon, Icon::Warning);
    EXPECT_EQ(window->windowTitle().toStdString(), "Tivane_1.0.8");  // nothing became current
  }
}

}  // namespace
}  // namespace tivane::testing
