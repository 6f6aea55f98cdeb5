// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/MakeDefault.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/AtomicFile.h"
#include "export/DefaultSources.h"
#include "support/DatabaseBuilder.h"
#include "files/Backups.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedReporter.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;

// Tests the export of the whole database as two C source files and one binary image. The export
// normalises the database it is given, writes the three files under names that share one time
// stamp, and tells the user the outcome in a single message. The three files go into place
// together or not at all, and a file about to be overwritten is first copied to the backup folder.
// The fixed clock makes the names predictable.
const Clock kClock = [] { return LocalTime{2012, 3, 15, 10, 7, 42}; };


std::string WorkingDirectory() { return std::filesystem::current_path().string(); }

TEST(MakeDefault, FileNamesShareTheTimeStamp) {
  // The stamp is year, month and day, then hour and minute, in two digits each; the seconds are
  // left out.
  const MakeDefaultFiles names = MakeDefaultFileNames({2012, 3, 15, 10, 7, 0});
  EXPECT_EQ(names.satTpSource, "SAT_TP_120315_1007.c");
  EXPECT_EQ(names.progSource, "PROG_120315_1007.c");
  EXPECT_EQ(names.progImage, "PROG_120315_1007.bin");
  EXPECT_EQ(MakeDefaultFileNames({2026, 1, 2, 3, 4, 5}).satTpSource, "SAT_TP_260102_0304.c");
}

TEST(MakeDefault, WritesThreeFilesAndThenReportsSuccess) {
  ChannelDatabase db = testing::BuildDatabase(2, 4, 40, true);
  testing::TempFolder folder;
  ScriptedReporter reporter;
  const std::string cwd = WorkingDirectory();
  const MakeDefaultResult r = ExportDefaultDatabase(db, folder.Path(), kClock, reporter);
  EXPECT_TRUE(r.succeeded);
  const std::string base = folder.Path() + "/";
  EXPECT_EQ(r.written,
            (std::vector<std::string>{base + "SAT_TP_120315_1007.c", base + "PROG_120315_1007.c",
                                      base + "PROG_120315_1007.bin"}));
  // A second database built the same way and normalised here gives the expected text, so the
  // comparison does not depend on what the export did to its own copy.
  ChannelDatabase normalised = testing::BuildDatabase(2, 4, 40, true);
  normalised.Normalize(TransponderOrder::AsListed);
  EXPECT_EQ(testing::ReadTestFile(r.written[0]), SatTpSourceText(normalised));
  EXPECT_EQ(testing::ReadTestFile(r.written[1]), ProgSourceText(normalised));
  // The image is 48 bytes followed by 104 for each of the 40 programs, 4208 in all.
  EXPECT_EQ(testing::ReadTestFile(r.written[2]).size(), 48u + 40 * 104);
  EXPECT_EQ(db.Transponders().front().TpID(), 0);  // the database itself was normalised
  const auto messages = reporter.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Data has been created successfully!");
  EXPECT_EQ(messages[0].icon, Icon::None);
  // The export must leave the process's working directory as it found it.
  EXPECT_EQ(WorkingDirectory(), cwd);
}

TEST(MakeDefault, EmptyDatabase) {
  ChannelDatabase db;
  testing::TempFolder folder;
  ScriptedReporter reporter;
  const MakeDefaultResult r = ExportDefaultDatabase(db, folder.Path(), kClock, reporter);
  ASSERT_TRUE(r.succeeded);
  EXPECT_EQ(testing::ReadTestFile(r.written[1]), "");
  // The 48 leading bytes are written even when there are no programs.
  EXPECT_EQ(testing::ReadTestFile(r.written[2]).size(), 48u);
}

TEST(MakeDefault, FileThatCannotBeCreatedIsReportedAndEndsTheExport) {
  struct Case {
    const char* blocked;  // a folder of this name stands where the file should go
    size_t written;       // none: the three go into place together or not at all
  };
  // Blocking the last name must also leave the first two files unwritten, so the export cannot
  // simply put each file in place as it finishes it.
  const Case cases[] = {
      {"SAT_TP_120315_1007.c", 0}, {"PROG_120315_1007.c", 0}, {"PROG_120315_1007.bin", 0}};
  for (const Case& c : cases) {
    ChannelDatabase db = testing::BuildDatabase(1, 1, 1);
    testing::TempFolder folder;
    // A folder cannot be replaced by a file, so this makes one chosen name fail while the other
    // two could still be written.
    std::filesystem::create_directory(folder.File(c.blocked));
    ScriptedReporter reporter;
    const MakeDefaultResult r = ExportDefaultDatabase(db, folder.Path(), kClock, reporter);
    EXPECT_FALSE(r.succeeded) << c.blocked;
    EXPECT_EQ(r.written.size(), c.written) << c.blocked;
    const auto messages = reporter.Messages();
    ASSERT_EQ(messages.size(), 1u) << c.blocked;
    EXPECT_EQ(messages[0].text, "Can't create file " + folder.File(c.blocked) + ".");
    EXPECT_EQ(messages[0].icon, Icon::Error);
    // The message on screen gives only the path, while the result's error carries the reason too.
    EXPECT_EQ(r.error, "cannot write " + folder.File(c.blocked) + ": it is a folder");
    // Nothing but the blocking folder: no file of the set went into place.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
  }
}

TEST(MakeDefault, MissingFolderIsReported) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  const MakeDefaultResult r = ExportDefaultDatabase(db, "/nonexistent/out", kClock, reporter);
  EXPECT_FALSE(r.succeeded);
  EXPECT_TRUE(r.written.empty());
  // All three files would fail here, yet only the first is reported, because the export ends at
  // the first failure.
  EXPECT_EQ(reporter.MessageTexts(),
            std::vector<std::string>{"Can't create file /nonexistent/out/SAT_TP_120315_1007.c."});
}

TEST(MakeDefault, OlderFilesOfTheSameMinuteAreReplaced) {
  testing::TempFolder folder;
  folder.Write("PROG_120315_1007.c", std::string(100000, 'x'));
  ChannelDatabase db = testing::BuildDatabase(1, 1, 1);
  ScriptedReporter reporter;
  const MakeDefaultResult r = ExportDefaultDatabase(db, folder.Path(), kClock, reporter);
  ASSERT_TRUE(r.succeeded);
  // One record of 104 bytes at five characters each, plus 12 more, makes 532 characters. Any
  // remainder of the 100000 old ones would show in the size.
  EXPECT_EQ(testing::ReadTestFile(r.written[1]).size(), 104u * 5 + 6 * 2);
}

TEST(MakeDefault, AFileWrittenOverIsKeptAmongTheBackupsFirst) {
  testing::TempFolder folder;
  // Backups go below XDG_DATA_HOME, so this keeps them inside the temporary folder. It must be set
  // before the export and before DefaultBackupFolder is asked.
  testing::ScopedEnv data("XDG_DATA_HOME", folder.File("data"));
  folder.Write("PROG_120315_1007.c", "the old sources");
  ChannelDatabase db = testing::BuildDatabase(1, 1, 1);
  ScriptedReporter reporter;
  ASSERT_TRUE(ExportDefaultDatabase(db, folder.Path(), kClock, reporter).succeeded);
  const std::vector<BackupEntry> kept = ListBackups(DefaultBackupFolder());
  ASSERT_EQ(kept.size(), 1u);  // the other two files were new
  EXPECT_EQ(kept[0].fileName, "PROG_120315_1007.c");
  EXPECT_EQ(testing::ReadTestFile(kept[0].path), "the old sources");

  // A copy that cannot be made stops the export before anything is replaced.
  testing::ScopedEnv blocked("XDG_DATA_HOME", folder.Write("blocker", "x"));
  // Drops the success message of the first export, so the count below covers the second one only.
  reporter.Clear();
  EXPECT_FALSE(ExportDefaultDatabase(db, folder.Path(), kClock, reporter).succeeded);
  ASSERT_EQ(reporter.MessageTexts().size(), 1u);
  // A search from position 0 that must return 0 tests how the message starts; the path that
  // follows is not compared.
  EXPECT_EQ(reporter.MessageTexts()[0].rfind("Could not back up ", 0), 0u);
}

}  // namespace
}  // namespace tivane
