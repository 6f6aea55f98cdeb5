// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/FileCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/InputBytes.h"
#include "files/DbmLoad.h"
#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"
#include "support/ImageBuilder.h"
#include "support/ScriptedReporter.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::BuildDatabase;
using testing::DbmBuilder;
using testing::MakeProgramSlot;
using testing::MakeSatelliteSlot;
using testing::MakeTransponderSlot;
using testing::ScriptedReporter;
using testing::TempFolder;

// Runs the open, save and close commands against a scripted user and checks the outcome, the
// database, the status texts and the files on disk. Test files are built in memory as bytes,
// turned into strings and written to a temporary folder. Dialog results and answers must be queued
// before the command that uses them, because it asks while it runs. The fixture's command object
// works on the fixture's database and reporter, so within a test the state left by one command is
// what the next one meets.
std::string AsString(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Holds two satellites but a single transponder and program, so a satellite count of 2 tells this
// file from the databases of 1, 3 or 4 satellites used around it. With false the layout stays
// right and only the checksum is wrong, which loading answers with "Check sum error".
std::vector<uint8_t> TwoSatelliteDbm(bool correctChecksum = true) {
  DbmBuilder b;
  b.Satellite(0, MakeSatelliteSlot("Astra"))
      .Satellite(1, MakeSatelliteSlot("Hotbird"))
      .Transponder(0, MakeTransponderSlot(0))
      .Program(0, MakeProgramSlot("Das Erste", 0, 0));
  return b.Build(correctChecksum);
}

// A failed read gives a marker instead of an empty string, so a file that cannot be read never
// compares equal to an empty one.
std::string ReadText(const std::string& path) {
  std::string bytes;
  return ReadWholeFile(path, bytes) ? bytes : std::string("<unreadable>");
}

class FileCommandsTest : public ::testing::Test {
 protected:
  FileCommandsTest() : m_commands(m_db, m_reporter, Options()) {}

  // Also used by tests that build their own FileCommands. Their callbacks still write to this
  // fixture's m_loadOverKept, because the lambda captures this.
  FileCommandOptions Options() {
    FileCommandOptions options;
    options.workingFolder = m_folder.Path();
    // Fixed, so that the file name Save As offers can be compared as a whole.
    options.clock = [] { return LocalTime{2012, 3, 15, 10, 7, 42}; };
    // Notes the requested milliseconds and starts no timer, so nobody clears the status text
    // afterwards and a test can still find it there.
    options.keepLoadOver = [this](int ms) { m_loadOverKept.push_back(ms); };
    return options;
  }
  std::string WriteDbm(const std::string& name, bool correctChecksum = true) {
    return m_folder.Write(name, AsString(TwoSatelliteDbm(correctChecksum)));
  }
  std::string WriteImage(const std::string& name, const testing::ImageSpec& spec) {
    return m_folder.Write(name, AsString(testing::BuildImage(spec)));
  }

  // The order of these members matters, since they are constructed as declared. Options() reads
  // m_folder, and m_commands is given m_db and m_reporter, so m_commands has to come last.
  TempFolder m_folder;
  ChannelDatabase m_db;
  ScriptedReporter m_reporter;
  std::vector<int> m_loadOverKept;
  FileCommands m_commands;
};

TEST_F(FileCommandsTest, OpenDbmOnAnEmptyDatabaseAsksNothing) {
  const std::string path = WriteDbm("a.DBM");
  m_reporter.QueueFiles({path});
  EXPECT_EQ(m_commands.OpenDbmFile(), CommandOutcome::Replaced);
  EXPECT_TRUE(m_reporter.Messages().empty());
  EXPECT_EQ(m_db.SatelliteCount(), 2);
  EXPECT_EQ(m_commands.CurrentFileName(), path);
  EXPECT_TRUE(m_commands.CanSave());
  EXPECT_TRUE(m_commands.Template());
  // "Load data over" with the full bar is left on show for a second, the command does not wait.
  EXPECT_EQ(m_reporter.StatusTexts(),
            (std::vector<std::string>{"Begin importing data...", "Load data over"}));
  EXPECT_EQ(m_reporter.ProgressUpper(), 100);
  // The whole list is compared, so a step that is added, dropped or reported twice fails here. The
  // last position equals the upper bound, which means a full bar.
  EXPECT_EQ(m_reporter.ProgressPositions(), (std::vector<int>{5, 25, 60, 76, 89, 100}));
  EXPECT_EQ(m_loadOverKept, std::vector<int>{1000});
  // Opening a DBM also writes Result.txt into the working folder. The one line here belongs to the
  // one program in the file.
  EXPECT_EQ(ReadText(m_folder.File("Result.txt")),
            "[0][0-0][Das Erste], FreqIdex = 0, TsID = 0 \n");
}

TEST_F(FileCommandsTest, OpenDbmDialog) {
  // An empty list of files stands for a dialog closed without a choice.
  m_reporter.QueueFiles({});
  EXPECT_EQ(m_commands.OpenDbmFile(), CommandOutcome::Cancelled);
  ASSERT_EQ(m_reporter.FileDialogs().size(), 1u);
  const FileDialogSpec spec = m_reporter.FileDialogs()[0];
  EXPECT_EQ(spec.directory, m_folder.Path());
  ASSERT_EQ(spec.filters.size(), 4u);
  EXPECT_EQ(spec.filters[0].description, "DBM Files(*.DBM)");
  EXPECT_EQ(spec.filters[0].patterns, std::vector<std::string>{"*.DBM"});
  EXPECT_EQ(spec.filters[1].description, "DB File(*.DB)");
  EXPECT_EQ(spec.filters[2].description, "CL File(*.CL)");
  EXPECT_EQ(spec.filters[3].description, "All Files (*.*)");
  EXPECT_EQ(spec.filters[3].patterns, std::vector<std::string>{"*.*"});
  // Nothing was imported after all: the pane no longer says it begins.
  EXPECT_EQ(m_reporter.StatusTexts(), (std::vector<std::string>{"Begin importing data...", ""}));
  EXPECT_TRUE(m_commands.CurrentFileName().empty());
}

TEST_F(FileCommandsTest, OpenDbmAddReplaceOrCancel) {
  struct Case {
    Answer answer;
    CommandOutcome outcome;
    int satellites;
    const char* lastStatus;
  };
  // The database starts with 3 satellites and the file brings 2: adding gives 3 + 2 = 5, replacing
  // gives 2, and cancelling leaves 3.
  const Case cases[] = {{Answer::Yes, CommandOutcome::Appended, 5, "Load data over"},
                        {Answer::No, CommandOutcome::Replaced, 2, "Load data over"},
                        {Answer::Cancel, CommandOutcome::Cancelled, 3, ""}};
  for (const Case& c : cases) {
    // Each case gets its own database, reporter and commands, so that the message count of 1 and
    // the last status text come from this answer alone.
    ChannelDatabase db = BuildDatabase(3, 3, 3);
    ScriptedReporter reporter;
    FileCommands commands(db, reporter, Options());
    reporter.QueueFiles({WriteDbm("a.DBM")});
    reporter.QueueAnswer(c.answer);
    EXPECT_EQ(commands.OpenDbmFile(), c.outcome);
    ASSERT_EQ(reporter.Messages().size(), 1u);
    EXPECT_EQ(reporter.Messages()[0].text,
              "Add to current data? \nIf \"NO\", the current data will be replaced.");
    EXPECT_EQ(reporter.Messages()[0].icon, Icon::Question);
    EXPECT_EQ(reporter.Messages()[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(db.SatelliteCount(), c.satellites);
    EXPECT_EQ(reporter.StatusTexts().back(), c.lastStatus);
  }
}

TEST_F(FileCommandsTest, RefusedDbmFileKeepsTheDataAndIsNotOverwrittenBySave) {
  m_db = BuildDatabase(3, 3, 3);
  const std::string path = m_folder.Write("notes.DBM", "not a database");
  m_reporter.QueueFiles({path});
  m_reporter.QueueAnswer(Answer::No);  // replace
  EXPECT_EQ(m_commands.OpenDbmFile(), CommandOutcome::Unchanged);
  EXPECT_EQ(m_db.SatelliteCount(), 3);
  EXPECT_EQ(m_reporter.MessageTexts().back(), "Invalid database file!");
  // Looks through the whole history, since a success text that was shown and then cleared would be
  // wrong too.
  for (const std::string& status : m_reporter.StatusTexts()) EXPECT_NE(status, "Load data over");
  // The refused file does become the current name, yet it leaves no template behind. Save has to
  // tell this state from that of a loaded DBM, for which the name alone is not enough.
  EXPECT_EQ(m_commands.CurrentFileName(), path);
  EXPECT_FALSE(m_commands.Template());

  // Save asks for a file instead of writing DBM bytes over the refused file.
  m_reporter.QueueFiles({});
  EXPECT_EQ(m_commands.Save(), CommandOutcome::Cancelled);
  EXPECT_EQ(ReadText(path), "not a database");
}

TEST_F(FileCommandsTest, DbmWithAWrongChecksumLoadsNothingButSaveWritesIntoIt) {
  m_db = BuildDatabase(3, 3, 3);
  const std::string path = WriteDbm("bad.DBM", false);
  m_reporter.QueueFiles({path});
  m_reporter.QueueAnswer(Answer::Yes);
  EXPECT_EQ(m_commands.OpenDbmFile(), CommandOutcome::Unchanged);
  EXPECT_EQ(m_reporter.MessageTexts().back(), "Check sum error");
  EXPECT_EQ(m_db.SatelliteCount(), 3);
  // Here the file counts as a DBM that can be written to, although nothing was loaded from it.
  // Save puts the database's own 3 satellites into it without asking for a name.
  EXPECT_TRUE(m_commands.CanSave());
  m_db.SetModified(true);
  EXPECT_EQ(m_commands.Save(), CommandOutcome::Saved);
  EXPECT_EQ(m_reporter.MessageTexts().back(), "Save data to file successfully!");
  EXPECT_FALSE(m_db.Modified());
  ChannelDatabase back;
  std::optional<DbmTemplate> t;
  // Loading proves that Save also put the checksum right, since this file was refused before.
  // Append into an empty database yields just what the file holds, so the 3 satellites below are
  // the saved ones.
  ASSERT_TRUE(testing::LoadDbmFile(path, DbmLoadMode::Append, back, t).Loaded());
  EXPECT_EQ(back.SatelliteCount(), 3);
}

TEST_F(FileCommandsTest, OpenBinAsksBeforeCoveringAndNormalises) {
  ChannelDatabase source = BuildDatabase(2, 4, 6, true);
  const std::string path = WriteImage("db.bin", testing::ImageSpecOf(source, ImageKind::Current));
  m_db = BuildDatabase(1, 1, 1);

  m_reporter.QueueFiles({path});
  m_reporter.QueueAnswer(Answer::No);
  EXPECT_EQ(m_commands.OpenBinFile(), CommandOutcome::Cancelled);
  EXPECT_EQ(m_db.SatelliteCount(), 1);
  EXPECT_EQ(m_reporter.Messages()[0].text, "Current data will be covered, Continue?");
  EXPECT_EQ(m_reporter.Messages()[0].buttons, Buttons::YesNo);
  // Reading this entry after a No relies on the file dialog coming before the question about
  // covering the data.
  const FileDialogSpec spec = m_reporter.FileDialogs()[0];
  ASSERT_EQ(spec.filters.size(), 3u);
  EXPECT_EQ(spec.filters[0].description, "BinType Files (*.bin)");
  EXPECT_EQ(spec.filters[1].patterns, std::vector<std::string>{"*.bi"});

  m_reporter.QueueFiles({path});
  m_reporter.QueueAnswer(Answer::Yes);
  EXPECT_EQ(m_commands.OpenBinFile(), CommandOutcome::Replaced);
  // The command normalises what it has read, so the expected lists are made by normalising the
  // source in the same way. The raw source need not match them.
  source.Normalize(TransponderOrder::AsListed);
  EXPECT_EQ(m_db.Transponders(), source.Transponders());
  EXPECT_EQ(m_db.TvPrograms(), source.TvPrograms());
  EXPECT_EQ(m_commands.CurrentFileName(), path);
}

TEST_F(FileCommandsTest, ProgramsOnlyImageIsNotNormalised) {
  const ChannelDatabase source = BuildDatabase(2, 2, 5);
  const std::string path =
      WriteImage("prog.bin", testing::ImageSpecOf(source, ImageKind::ProgramsOnly));
  m_reporter.QueueFiles({path});
  EXPECT_EQ(m_commands.OpenBinFile(), CommandOutcome::Replaced);
  EXPECT_TRUE(m_db.UnlinkedImage());
  // All 5 programs must survive. Normalize removes programs that have no transponder to belong to,
  // and this image brings none, so the command has to skip that step here. The sum covers both
  // lists, however the programs are split between them.
  EXPECT_EQ(m_db.TvCount() + m_db.RadioCount(), 5);
}

TEST_F(FileCommandsTest, RefusedImageChangesNothing) {
  // Programs without satellites or transponders, together with the flag, are the state a
  // programs-only image leaves. If the failing command still normalised the database, these 3
  // programs would be gone, and if it reset the flag, a later step could no longer tell why they
  // stand alone.
  m_db = BuildDatabase(0, 0, 3);
  m_db.SetUnlinkedImage(true);
  const std::string path = m_folder.Write("broken.bin", std::string(40, '\x01'));
  m_reporter.QueueFiles({path});
  EXPECT_EQ(m_commands.OpenBinFile(), CommandOutcome::Unchanged);
  EXPECT_EQ(m_reporter.MessageTexts().back(), "Invalid database file!");
  EXPECT_TRUE(m_db.UnlinkedImage());
  EXPECT_EQ(m_db.TvCount() + m_db.RadioCount(), 3) << "no Normalize removed the programs";
}

TEST_F(FileCommandsTest, SaveAfterOpenBinRunsSaveAs) {
  const std::string image =
      WriteImage("db.bin", testing::ImageSpecOf(BuildDatabase(1, 1, 1), ImageKind::Current));
  // Kept for comparison after both saves, since neither may write DBM data over the image.
  const std::string before = ReadText(image);
  m_reporter.QueueFiles({image});
  ASSERT_EQ(m_commands.OpenBinFile(), CommandOutcome::Replaced);
  // Saving is possible although the current file is an image. Save then goes through the Save As
  // dialog, which receives the target queued below.
  EXPECT_TRUE(m_commands.CanSave());
  m_db.SetModified(true);
  const std::string target = m_folder.File("saved.DBM");
  m_reporter.QueueFiles({target});
  EXPECT_EQ(m_commands.Save(), CommandOutcome::Saved);
  EXPECT_EQ(ReadText(image), before);
  EXPECT_EQ(ReadText(target).size(), 6u + 785252u) << "written into a blank template";
  EXPECT_FALSE(m_db.Modified());
  EXPECT_EQ(m_commands.CurrentFileName(), target);  // the next Save writes there, not the image
  // Empties the record of dialogs, so that the check below sees only the second Save. That one
  // finds a DBM as the current file and must not ask again.
  m_reporter.Clear();
  m_db.SetModified(true);
  EXPECT_EQ(m_commands.Save(), CommandOutcome::Saved);
  EXPECT_TRUE(m_reporter.FileDialogs().empty());
  EXPECT_EQ(ReadText(image), before);
  EXPECT_FALSE(m_db.Modified());
}

TEST_F(FileCommandsTest, SaveAsOffersTheDefaultNameAndMakesTheSavedFileCurrent) {
  const std::string path = WriteDbm("a.DBM");
  m_reporter.QueueFiles({path});
  ASSERT_EQ(m_commands.OpenDbmFile(), CommandOutcome::Replaced);
  m_db.SetModified(true);
  const std::string target = m_folder.File("copy.DBM");
  m_reporter.QueueFiles({target});
  EXPECT_EQ(m_commands.SaveAs(), CommandOutcome::Saved);
  const FileDialogSpec spec = m_reporter.FileDialogs().back();
  // The digits are the fixture's clock in the order year, month, day, hour, minute: 2012-03-15
  // 10:07 gives 1203151007. The 42 seconds are left out.
  EXPECT_EQ(spec.fileName, "QZ6060_DATABASE_DEF_1203151007.DBM");
  EXPECT_EQ(spec.defaultSuffix, "DBM");
  ASSERT_EQ(spec.filters.size(), 4u);
  EXPECT_EQ(spec.filters[0].description, "DBM File (*.DBM)");
  EXPECT_EQ(spec.filters[1].description, "DB File (*.DB)");
  EXPECT_EQ(m_commands.CurrentFileName(), target);
  EXPECT_FALSE(m_db.Modified());
  EXPECT_EQ(m_reporter.Messages().back().text, "Save data to file successfully!");
  EXPECT_EQ(m_reporter.Messages().back().icon, Icon::Info);
  ChannelDatabase back;
  std::optional<DbmTemplate> t;
  ASSERT_TRUE(testing::LoadDbmFile(target, DbmLoadMode::Append, back, t).Loaded());
  EXPECT_EQ(back.SatelliteCount(), 2);
  EXPECT_EQ(ReadText(target).size(), ReadText(path).size());
}

TEST_F(FileCommandsTest, SortTransponderIsOffAfterASave) {
  // Both starting values are tried, because a save has to switch the option off and not merely
  // flip it: flipping would pass for true and fail for false.
  for (bool before : {false, true}) {
    m_db = BuildDatabase(2, 4, 4);
    m_commands.SetSortTransponders(before);
    m_reporter.QueueFiles({m_folder.File("sorted.DBM")});
    m_commands.SaveAs();
    EXPECT_FALSE(m_commands.SortTransponders());
  }
}

TEST_F(FileCommandsTest, FailedSaveIsReportedAndKeepsModified) {
  m_db = BuildDatabase(1, 1, 1);
  m_db.SetModified(true);
  // The parent folder is not there and saving does not create it, so opening the file fails with
  // the system's own text, which ends the expected message.
  m_reporter.QueueFiles({m_folder.File("missing/x.DBM")});
  EXPECT_EQ(m_commands.SaveAs(), CommandOutcome::Changed);  // regrouped, but not saved
  // The reason follows on a second line.
  EXPECT_EQ(m_reporter.Messages().back().text,
            "Save data to file failed!\ncannot create a file in " + m_folder.File("missing") +
                ": No such file or directory");
  EXPECT_EQ(m_reporter.Messages().back().icon, Icon::Error);
  EXPECT_TRUE(m_db.Modified());
  EXPECT_TRUE(m_commands.CurrentFileName().empty());  // a file not written is not current
}

TEST_F(FileCommandsTest, ClosePath) {
  // One way to close. The answers and dialog results are queued in the order given, closes is the
  // expected decision, and saved tells whether the modified flag must be clear afterwards.
  struct Case {
    const char* name;
    int satellites;
    bool openFile;
    std::vector<Answer> answers;
    // One inner list per dialog. An empty outer list queues no dialog at all, while {{}} queues
    // one dialog that is closed without a choice.
    std::vector<std::vector<std::string>> saveDialog;
    const char* prompt;  // nullptr: no question
    bool closes;
    bool saved;
  };
  const std::string target = m_folder.File("closing.DBM");
  // After a Yes, a cancelled save dialog and a failed save end differently: the first still closes
  // with the data unsaved, the second keeps the program open. Only Cancel at the question itself
  // and a failed save prevent closing.
  const Case cases[] = {
      {"no satellites", 0, false, {}, {}, nullptr, true, false},
      {"named, cancel", 2, true, {Answer::Cancel}, {}, "Save current date to %s.", false, false},
      {"named, no", 2, true, {Answer::No}, {}, "Save current date to %s.", true, false},
      {"named, yes", 2, true, {Answer::Yes}, {}, "Save current date to %s.", true, true},
      {"unnamed, cancel",
       2,
       false,
       {Answer::Cancel},
       {},
       "Current date has NOT been saved, save it?",
       false,
       false},
      {"unnamed, yes, dialog cancelled",
       2,
       false,
       {Answer::Yes},
       {{}},
       "Current date has NOT been saved, save it?",
       true,
       false},
      {"unnamed, yes, saved",
       2,
       false,
       {Answer::Yes},
       {{target}},
       "Current date has NOT been saved, save it?",
       true,
       true},
      {"unnamed, yes, save failed",
       2,
       false,
       {Answer::Yes},
       {{m_folder.File("none/x.DBM")}},
       "Current date has NOT been saved, save it?",
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChannelDatabase db;
    ScriptedReporter reporter;
    FileCommands commands(db, reporter, Options());
    const std::string path = WriteDbm("open.DBM");
    if (c.openFile) {
      reporter.QueueFiles({path});
      ASSERT_EQ(commands.OpenDbmFile(), CommandOutcome::Replaced);
    } else {
      // Filled directly and not from a file, so there is no current name and the question without
      // a path is expected. The first case passes 0 satellites but still asks for transponders and
      // programs: the decision not to ask goes by the satellites, even when the database is marked
      // modified.
      db = BuildDatabase(c.satellites, 2, 2);
    }
    // Set after both branches, so that neither loading nor assigning a database decides the flag
    // the close starts from.
    db.SetModified(true);
    // Takes away what an earlier case may have saved there. A file that does not exist is no
    // problem, so the result is not looked at.
    std::remove(target.c_str());
    for (Answer a : c.answers) reporter.QueueAnswer(a);
    for (const auto& files : c.saveDialog) reporter.QueueFiles(files);
    // Opening could have left messages already. The close question is the first one after this
    // position.
    const size_t before = reporter.Messages().size();
    EXPECT_EQ(commands.DecideClose() == CloseDecision::Close, c.closes);
    const auto messages = reporter.Messages();
    if (c.prompt == nullptr) {
      EXPECT_EQ(messages.size(), before);
    } else {
      ASSERT_GT(messages.size(), before);
      std::string expected = c.prompt;
      // The table cannot contain the path of the temporary file, so for the named cases its text
      // only says that a question is expected and is replaced here as a whole.
      if (c.openFile) expected = "Save current date to " + path + ".";
      EXPECT_EQ(messages[before].text, expected);
      EXPECT_EQ(messages[before].buttons, Buttons::YesNoCancel);
      EXPECT_EQ(messages[before].icon, Icon::None);
    }
    // A successful save clears the flag, while a No, a cancelled dialog or a failed save leaves it
    // set.
    EXPECT_EQ(!db.Modified(), c.saved);
    // Deciding to close drops the template. Of the three cases that opened a DBM, only the
    // cancelled one therefore still has it, and the unnamed cases end without one.
    EXPECT_EQ(commands.Template().has_value(), c.openFile && !c.closes);
  }
}

TEST_F(FileCommandsTest, LoadDataOverIsClearedAtTheEndWhenNobodyKeepsIt) {
  FileCommandOptions options = Options();
  options.keepLoadOver = nullptr;
  ChannelDatabase db;
  ScriptedReporter reporter;
  FileCommands commands(db, reporter, options);
  EXPECT_EQ(commands.OpenFile(WriteDbm("a.DBM")), CommandOutcome::Replaced);
  // Without a callback to keep the text on show, the command clears the pane itself and puts the
  // bar back to 0 before it returns.
  EXPECT_EQ(reporter.StatusTexts(), (std::vector<std::string>{"Load data over", ""}));
  EXPECT_EQ(reporter.LastProgressPos(), 0);
}

TEST_F(FileCommandsTest, AFileOpenedByNameFillsTheBarAsOpenDbmDoes) {
  EXPECT_EQ(m_commands.OpenFile(WriteDbm("a.DBM")), CommandOutcome::Replaced);
  // Opening by name has no text for the beginning: "Begin importing data..." belongs to
  // OpenDbmFile, which shows it before its dialog.
  EXPECT_EQ(m_reporter.StatusTexts(), (std::vector<std::string>{"Load data over"}));
  EXPECT_EQ(m_reporter.ProgressUpper(), 100);
  EXPECT_EQ(m_reporter.LastProgressPos(), 100);
  EXPECT_EQ(m_loadOverKept, std::vector<int>{1000});
}

TEST_F(FileCommandsTest, OpenFileGoesByContentNotName) {
  // Each of the two files carries the suffix of the other kind, so a choice made by name would go
  // wrong for both.
  const std::string dbmNamedBin = WriteDbm("looks-like.bin");
  EXPECT_EQ(m_commands.OpenFile(dbmNamedBin), CommandOutcome::Replaced);
  EXPECT_EQ(m_db.SatelliteCount(), 2);
  EXPECT_TRUE(m_commands.Template());

  const std::string imageNamedDbm = WriteImage(
      "looks-like.DBM", testing::ImageSpecOf(BuildDatabase(4, 4, 4), ImageKind::Current));
  EXPECT_EQ(m_commands.OpenFile(imageNamedDbm), CommandOutcome::Replaced);
  // The second file replaces the first: 4 satellites and not 2 + 4 = 6. The refused text file
  // below must leave these 4 in place.
  EXPECT_EQ(m_db.SatelliteCount(), 4);

  EXPECT_EQ(m_commands.OpenFile(m_folder.Write("x.txt", "hello")), CommandOutcome::Unchanged);
  EXPECT_EQ(m_reporter.MessageTexts().back(), "Invalid database file!");
  EXPECT_EQ(m_db.SatelliteCount(), 4);
}

TEST_F(FileCommandsTest, EachDialogStartsWhereItsLastFileWas) {
  std::map<std::string, std::string> folders;
  FileCommandOptions options = Options();
  // A dialog that has not been used yet finds an empty string in the map, and the command then
  // starts in the working folder. The lambdas hold the map by reference, so it is declared before
  // the commands and outlives them.
  options.lastFolder = [&folders](const std::string& dialog) { return folders[dialog]; };
  options.rememberFolder = [&folders](const std::string& dialog, const std::string& folder) {
    folders[dialog] = folder;
  };
  FileCommands commands(m_db, m_reporter, options);
  std::filesystem::create_directory(m_folder.File("lists"));
  const std::string path = WriteDbm("lists/a.DBM");
  m_reporter.QueueFiles({path});
  ASSERT_EQ(commands.OpenDbmFile(), CommandOutcome::Replaced);
  EXPECT_EQ(folders["open-dbm"], m_folder.Path() + "/lists");
  // This dialog and the next are cancelled at once. They are opened only to record the folder each
  // one starts in.
  m_reporter.QueueFiles({});
  EXPECT_EQ(commands.OpenDbmFile(), CommandOutcome::Cancelled);
  m_reporter.QueueFiles({});
  EXPECT_EQ(commands.OpenBinFile(), CommandOutcome::Cancelled);
  const std::vector<FileDialogSpec> dialogs = m_reporter.FileDialogs();
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[1].directory, m_folder.Path() + "/lists");
  EXPECT_EQ(dialogs[2].directory, m_folder.Path());  // Open Bin knows no folder yet
}

}  // namespace
}  // namespace tivane
