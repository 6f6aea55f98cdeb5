// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DbmSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "common/InputBytes.h"
#include "files/DbmLayout.h"
#include "files/Backups.h"
#include "files/DbmLoad.h"
#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::AsFileBytes;
using testing::BuildDatabase;
using testing::DbmBuilder;
using testing::MakeProgram;
using testing::MakeProgramSlot;
using testing::MakeSatellite;
using testing::MakeSatelliteSlot;
using testing::MakeTransponder;
using testing::MakeTransponderSlot;
using testing::TempFolder;

// Checks that a ChannelDatabase is written to a DBM file and can be loaded again. A save puts the
// records in order, writes them into the slot tables of a template, which comes from an earlier
// load or is blank, and then replaces the target file after keeping a copy of it. Tests that call
// the two inner steps themselves run PrepareForDbmSave before WriteSlotTables, because the slots
// follow the list order it sets. Many results are read back through the loader, so a fault there
// can also fail these tests.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes));
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Loads into an empty database, so no identity has to be changed and the slot numbers come back as
// they are in the file. A failed load marks the test as failed but still returns a database, since
// ASSERT cannot be used in a function that returns a value.
ChannelDatabase LoadBack(const FileBytes& bytes) {
  ChannelDatabase db;
  std::optional<DbmTemplate> t;
  EXPECT_TRUE(LoadDbmBytes(bytes, DbmLoadMode::Append, db, t).Loaded());
  return db;
}

std::vector<std::string> Names(const ProgramList& list) {
  std::vector<std::string> names;
  for (const ProgramRecord& p : list) names.push_back(p.ProgName());
  return names;
}

TEST(DbmSave, OpenAndSaveKeepsEveryByteOutsideTheSlotTables) {
  DbmBuilder b(40);
  // The pattern and the 333 extra bytes make a loss visible; zeros could not be told from a blank
  // file.
  b.PatternOutsideTables(17).Tail(std::vector<uint8_t>(333, 0xC3));
  // Out of order on purpose: transponders of satellite 1 before those of satellite 0.
  b.Satellite(0, MakeSatelliteSlot("A", 192))
      .Satellite(1, MakeSatelliteSlot("B", 130))
      .Transponder(0, MakeTransponderSlot(1, 12000))
      .Transponder(1, MakeTransponderSlot(0, 11900))
      .Transponder(2, MakeTransponderSlot(0, 11700))
      .Program(0, MakeProgramSlot("B1", 1, 0))
      .Program(1, MakeProgramSlot("A1", 0, 1))
      .Program(2, MakeProgramSlot("A2", 0, 2));
  const std::vector<uint8_t> original = b.Build();

  TempFolder folder;
  ChannelDatabase db;
  std::optional<DbmTemplate> t;
  ASSERT_TRUE(LoadDbmBytes(AsFileBytes(original), DbmLoadMode::Append, db, t).Loaded());
  const std::string path = folder.File("out.DBM");
  const DbmSaveResult r = SaveDbmFile(path, db, &*t);
  ASSERT_TRUE(r.written) << r.detail;
  EXPECT_EQ(r.message, "Save data to file successfully!");
  EXPECT_EQ(r.icon, Icon::Info);

  const std::vector<uint8_t> saved = ReadBytes(path);
  ASSERT_EQ(saved.size(), original.size());
  // The save also updates the caller's template, so a following save starts from what is now on
  // disk.
  EXPECT_EQ(t->Bytes(), AsFileBytes(saved));
  // Table offsets count from file byte 6, hence the i - 6. The bytes before it are not compared;
  // the checksum has its own check below.
  for (size_t i = 6; i < saved.size(); ++i) {
    // Bytes past the tables belong to the tail and must match without exception, so the size is
    // tested before asking whether the byte is in a slot table.
    if (i - 6 < dbm::kTablesSize && testing::IsSlotTableByte(i - 6)) continue;
    ASSERT_EQ(saved[i], original[i]) << "file offset " << i;
  }
  EXPECT_TRUE(DbmTemplate::FromBytes(AsFileBytes(saved))->ChecksumMatches());

  const ChannelDatabase back = LoadBack(AsFileBytes(saved));
  ASSERT_EQ(back.TransponderCount(), 3);
  std::vector<uint32_t> freqs;
  for (const TransponderRecord& tp : back.Transponders()) freqs.push_back(tp.Freq() / 1000);
  // The transponders 11900 and 11700 of satellite 0 change places and now come before the 12000 of
  // satellite 1.
  EXPECT_EQ(freqs, (std::vector<uint32_t>{11700, 11900, 12000}));
  EXPECT_EQ(Names(back.TvPrograms()), (std::vector<std::string>{"A1", "A2", "B1"}))
      << "programs regrouped by satellite, each group in list order";
  // The identities written point at the right slots.
  for (const ProgramRecord& p : back.TvPrograms()) {
    // Transponder 12000 moves from slot 0 to slot 2, so program B1 has to be linked to 2. With its
    // old link it would land on a transponder of satellite 0.
    const TransponderRecord& tp = *back.FindTransponder(p.TpID());
    EXPECT_EQ(tp.SatID(), p.SatID()) << p.ProgName();
  }
}

TEST(DbmSave, ProgramsAreRegroupedBySatelliteInListOrder) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "A"));
  db.AppendSatellite(MakeSatellite(1, "B"));
  db.AppendTransponder(MakeTransponder(0, 0));
  db.AppendTransponder(MakeTransponder(1, 1));
  // The names alternate between the satellites, so regrouping has to move records and still keep 1
  // before 2 within each satellite.
  for (const char* name : {"B1", "A1", "B2", "A2"}) {
    const bool onB = name[0] == 'B';
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(onB ? 1 : 0, onB ? 1 : 0, name));
  }
  // This record's flag disagrees with its list. A slot has only a service type to tell radio from
  // TV, so the program has to move to the radio list before the slots are numbered.
  ProgramRecord radioInTv = MakeProgram(0, 0, "R-in-TV");
  radioInTv.SetRadio(1);
  db.AppendProgram(ProgramListKind::Tv, radioInTv);
  ProgramRecord radioB = MakeProgram(1, 1, "RB");
  radioB.SetRadio(1);
  db.AppendProgram(ProgramListKind::Radio, radioB);

  PrepareForDbmSave(db);
  EXPECT_EQ(Names(db.TvPrograms()), (std::vector<std::string>{"A1", "A2", "B1", "B2"}));
  EXPECT_EQ(Names(db.RadioPrograms()), (std::vector<std::string>{"R-in-TV", "RB"}));

  DbmTemplate t = DbmTemplate::Blank();
  // The last argument is null when the counts of written records are not wanted.
  WriteSlotTables(db, t, nullptr);
  // LoadBack expects a full load, so WriteSlotTables itself must leave a matching checksum in the
  // template.
  const ChannelDatabase back = LoadBack(t.Bytes());
  EXPECT_EQ(Names(back.TvPrograms()), (std::vector<std::string>{"A1", "A2", "B1", "B2"}));
  EXPECT_EQ(Names(back.RadioPrograms()), (std::vector<std::string>{"R-in-TV", "RB"}));
  // The radio programs come after every TV program in the slot numbering.
  const uint8_t* bitmap = t.Data() + dbm::kProgramBitmap;
  // Six programs fill slots 0 to 5. The lowest bit stands for slot 0, which gives binary 00111111.
  EXPECT_EQ(bitmap[0], 0x3F);
}

TEST(DbmSave, RecordsBeyondTheSlotsStayInTheEditorOnly) {
  struct Case {
    int satellites, transponders, programs;
    int satellitesWritten, transpondersWritten, programsWritten;
  };
  // The tables hold 254 satellites, 3000 transponders and 4000 programs. In the last case only the
  // satellites exceed their table, yet one transponder and one program are left out too because
  // they link to satellite 255 of the list.
  const Case cases[] = {
      {1, 1, 4001, 1, 1, 4000},
      // What links to a record left out goes with it: no written record points at one that
      // was not written.
      {1, 3001, 3001, 1, 3000, 3000},
      {255, 255, 255, 254, 254, 254}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programs);
    ChannelDatabase db = BuildDatabase(c.satellites, c.transponders, c.programs);
    DbmTemplate t = DbmTemplate::Blank();
    DbmSaveResult counts;
    PrepareForDbmSave(db);
    WriteSlotTables(db, t, &counts);
    EXPECT_EQ(counts.satellitesWritten, c.satellitesWritten);
    EXPECT_EQ(counts.transpondersWritten, c.transpondersWritten);
    EXPECT_EQ(counts.programsWritten, c.programsWritten);
    EXPECT_EQ(counts.leftOut.satellites, c.satellites - c.satellitesWritten);
    EXPECT_EQ(counts.leftOut.transponders, c.transponders - c.transpondersWritten);
    EXPECT_EQ(counts.leftOut.programs, c.programs - c.programsWritten);
    // Leaving records out affects the file only; the database keeps its full lists.
    EXPECT_EQ(db.SatelliteCount(), c.satellites);
    EXPECT_EQ(db.TvCount() + db.RadioCount(), c.programs);
    const ChannelDatabase back = LoadBack(t.Bytes());
    EXPECT_EQ(back.SatelliteCount(), c.satellitesWritten);
    EXPECT_EQ(back.TransponderCount(), c.transpondersWritten);
    EXPECT_EQ(back.TvCount() + back.RadioCount(), c.programsWritten);
  }
}

// A save into the file the records came from: the slots and bits of deleted records must not
// survive, or the records come back at the next load.
TEST(DbmSave, DeletedRecordsLeaveNoBitAndNoSlotBytesBehind) {
  DbmBuilder b;
  for (int i = 0; i < 5; ++i) {
    const std::string name = "S" + std::to_string(i);
    b.Satellite(i, MakeSatelliteSlot(name))
        .Transponder(i, MakeTransponderSlot(static_cast<uint8_t>(i)))
        .Program(i, MakeProgramSlot(name, static_cast<uint8_t>(i), static_cast<uint16_t>(i)));
  }
  ChannelDatabase db;
  std::optional<DbmTemplate> t;
  ASSERT_TRUE(LoadDbmBytes(AsFileBytes(b.Build()), DbmLoadMode::Append, db, t).Loaded());
  while (db.SatelliteCount() > 1) db.Remove(std::prev(db.Satellites().end()));
  PrepareForDbmSave(db);
  WriteSlotTables(db, *t, nullptr);

  const ChannelDatabase back = LoadBack(t->Bytes());
  EXPECT_EQ(back.SatelliteCount(), 1);
  // Only satellites were removed by hand. The transponders and programs linked to them must be
  // gone as well.
  EXPECT_EQ(back.TransponderCount(), 1);
  EXPECT_EQ(back.TvCount() + back.RadioCount(), 1);
  // One row for each slot table, so that the same checks run on all three. Offsets count from the
  // start of the template's data, and sizes are in bytes.
  struct Table {
    const char* name;
    size_t bitmap, bitmapSize, slots, slotSize;
    int slotCount;
  };
  const Table tables[] = {
      {"satellites", dbm::kSatelliteBitmap, dbm::kSatelliteBitmapSize, dbm::kSatelliteSlots,
       dbm::kSatelliteSlotSize, dbm::kSatelliteSlotCount},
      {"transponders", dbm::kTransponderBitmap, dbm::kTransponderBitmapSize,
       dbm::kTransponderSlots, dbm::kTransponderSlotSize, dbm::kTransponderSlotCount},
      {"programs", dbm::kProgramBitmap, dbm::kProgramBitmapSize, dbm::kProgramSlots,
       dbm::kProgramSlotSize, dbm::kProgramSlotCount},
  };
  const uint8_t* data = t->Data();
  for (const Table& table : tables) {
    SCOPED_TRACE(table.name);
    EXPECT_TRUE(dbm::BitmapBit(data + table.bitmap, 0));
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(dbm::BitmapBit(data + table.bitmap, i)) << i;
    // Slot 0 is still in use, so the check starts one slot later and covers the other slotCount -
    // 1 slots.
    const uint8_t* unused = data + table.slots + table.slotSize;
    const size_t unusedSize = table.slotSize * static_cast<size_t>(table.slotCount - 1);
    EXPECT_TRUE(std::all_of(unused, unused + unusedSize, [](uint8_t byte) { return byte == 0; }));
  }
}

TEST(DbmSave, WithoutATemplateWritesIntoABlankOne) {
  TempFolder folder;
  ChannelDatabase db = BuildDatabase(3, 6, 12, true);
  const std::string path = folder.File("new.DBM");
  const DbmSaveResult r = SaveDbmFile(path, db, nullptr);
  ASSERT_TRUE(r.written) << r.detail;
  const std::vector<uint8_t> saved = ReadBytes(path);
  ASSERT_EQ(saved.size(), 6u + 785252u);
  for (size_t i = 6; i < saved.size(); ++i) {
    if (!testing::IsSlotTableByte(i - 6)) {
      // ASSERT stops at the first wrong byte, where EXPECT could print many thousands of failures.
      ASSERT_EQ(saved[i], 0) << i;
    }
  }
  const ChannelDatabase back = LoadBack(AsFileBytes(saved));
  EXPECT_EQ(back.SatelliteCount(), 3);
  EXPECT_EQ(back.TransponderCount(), 6);
  EXPECT_EQ(back.TvCount(), db.TvCount());
  EXPECT_EQ(back.RadioCount(), db.RadioCount());
}

TEST(DbmSave, WritesIntoAFileWhoseChecksumWasWrong) {
  DbmBuilder b;
  b.Satellite(0, MakeSatelliteSlot("Old"));
  std::optional<DbmTemplate> t;
  ChannelDatabase db = BuildDatabase(2, 2, 2);
  // After a mismatch the template is set although nothing was loaded, which is what allows it to
  // be dereferenced for the save below.
  ASSERT_EQ(LoadDbmBytes(AsFileBytes(b.Build(false)), DbmLoadMode::Append, db, t).outcome,
            DbmLoadResult::Outcome::ChecksumMismatch);
  TempFolder folder;
  ASSERT_TRUE(SaveDbmFile(folder.File("fixed.DBM"), db, &*t).written);
  const std::vector<uint8_t> saved = ReadBytes(folder.File("fixed.DBM"));
  EXPECT_TRUE(DbmTemplate::FromBytes(AsFileBytes(saved))->ChecksumMatches());
  // Both satellites are those of db; the one named Old has been written over in the slot table.
  EXPECT_EQ(LoadBack(AsFileBytes(saved)).SatelliteCount(), 2);
}

TEST(DbmSave, FailedWriteIsReportedAndLeavesTheOldFile) {
  TempFolder folder;
  ChannelDatabase db = BuildDatabase(1, 1, 1);
  const DbmSaveResult missing = SaveDbmFile(folder.File("no/such/dir/x.DBM"), db, nullptr);
  EXPECT_FALSE(missing.written);
  EXPECT_EQ(missing.message, "Save data to file failed!");
  EXPECT_EQ(missing.icon, Icon::Error);
  EXPECT_FALSE(missing.detail.empty());

  // A target that cannot be replaced (a non-empty folder) keeps its content.
  const std::string target = folder.File("busy.DBM");
  // A regular file cannot be opened for writing at a folder's path or renamed over the folder, so
  // the save has to fail at its target.
  ASSERT_EQ(0, mkdir(target.c_str(), 0755));
  const std::string inside = folder.Write("busy.DBM/keep", "keep");
  EXPECT_FALSE(SaveDbmFile(target, db, nullptr).written);
  std::string kept;
  ASSERT_TRUE(ReadWholeFile(inside, kept));
  EXPECT_EQ(kept, "keep");
}

TEST(DbmSave, ReplacesALongerFileCompletely) {
  TempFolder folder;
  // The old file is longer than the 785258 bytes to be written. If it were overwritten without
  // being cut, the rest would stay and be taken for a tail at the next load.
  const std::string path = folder.Write("old.DBM", std::string(900000, 'x'));
  ChannelDatabase db = BuildDatabase(1, 1, 1);
  ASSERT_TRUE(SaveDbmFile(path, db, nullptr).written);
  EXPECT_EQ(ReadBytes(path).size(), 6u + 785252u);
}

TEST(DbmSave, WritingOverAFileKeepsACopyOfItFirst) {
  TempFolder folder;
  // Moves the default backup folder into the temporary folder, so the test neither sees nor
  // changes the user's own backups.
  testing::ScopedEnv data("XDG_DATA_HOME", folder.File("data"));
  ChannelDatabase db = BuildDatabase(1, 1, 1);
  const std::string path = folder.Write("KANAL.DBM", "the old list");
  ASSERT_TRUE(SaveDbmFile(path, db, nullptr).written);
  const std::vector<BackupEntry> copies = ListBackups(DefaultBackupFolder(), "KANAL.DBM");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(testing::ReadTestFile(copies[0].path), "the old list");

  // A copy that cannot be made stops the save and says why; the old file stays.
  testing::ScopedEnv blocked("XDG_DATA_HOME", folder.Write("blocker", "x"));
  // The data folder is now set to a plain file. No folder can be created below that, so the copy
  // of this file must fail.
  const std::string other = folder.Write("OTHER.DBM", "keep me");
  const DbmSaveResult r = SaveDbmFile(other, db, nullptr);
  EXPECT_FALSE(r.written);
  EXPECT_EQ(r.icon, Icon::Error);
  // A search limited to position 0 tests only the beginning of the message, because the reason
  // after the colon can vary.
  EXPECT_EQ(r.message.rfind("Could not back up " + other + " before writing over it: ", 0), 0u)
      << r.message;
  EXPECT_EQ(testing::ReadTestFile(other), "keep me");
}

// A save that cannot be written takes no backup: twenty-two refused saves on a full disk leave
// the twenty older versions of the file as they were.
TEST(DbmSave, RefusedSavesKeepTheOlderVersions) {
  TempFolder folder;
  testing::ScopedEnv data("XDG_DATA_HOME", folder.File("data"));
  const std::string path = folder.File("keep.DBM");
  // Each round puts a new version in place and saves over it, which backs up that version. After
  // kBackupsKept rounds the history is full, so a further copy would cost an older one.
  for (int version = 0; version < kBackupsKept; ++version) {
    folder.Write("keep.DBM", "version " + std::to_string(version));
    ChannelDatabase db = BuildDatabase(1, 1, 1);
    ASSERT_TRUE(SaveDbmFile(path, db, nullptr).written);
  }
  const std::vector<BackupEntry> before = ListBackups(DefaultBackupFolder(), "keep.DBM");
  ASSERT_EQ(before.size(), static_cast<size_t>(kBackupsKept));
  folder.Write("keep.DBM", "the current list");
  // A lowered hard limit cannot be raised again by an ordinary process, so the limit is set in a
  // child and the test process keeps its own.
  const pid_t child = fork();
  if (child == 0) {
    // A file size limit fails the write as a full disk does; the small copies still fit.
    signal(SIGXFSZ, SIG_IGN);
    // The limit of 1000 bytes is far below the 785258 of a DBM file but leaves room for the 16
    // bytes of the current one. Writing past it raises SIGXFSZ, which ends a process by default;
    // when ignored, the write fails with an error instead.
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int attempt = 0; attempt < 22; ++attempt) {
      ChannelDatabase db = BuildDatabase(1, 1, 1);
      // _exit ends the child at once. Returning from the test would run the destructors of the
      // folder and the environment in the child too, and delete files the parent still needs.
      if (SaveDbmFile(path, db, nullptr).written) _exit(1);
    }
    _exit(0);
  }
  // Starting at -1 keeps a failed waitpid from looking like success. A status of 0 means that the
  // child exited normally with code 0.
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
  const std::vector<BackupEntry> after = ListBackups(DefaultBackupFolder(), "keep.DBM");
  ASSERT_EQ(after.size(), before.size());
  // Comparing the paths in order also catches an old copy that was exchanged for a new one, which
  // the count alone would miss.
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].path, before[i].path);
  EXPECT_EQ(testing::ReadTestFile(path), "the current list");
}

}  // namespace
}  // namespace tivane
