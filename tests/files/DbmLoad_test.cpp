// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DbmLoad.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "common/InputBytes.h"
#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::AsFileBytes;
using testing::BuildDatabase;
using testing::DbmBuilder;
using testing::MakeProgramSlot;
using testing::MakeSatelliteSlot;
using testing::MakeTransponderSlot;
using testing::TempFolder;

// Checks how a DBM file, in memory or on disk, becomes records in a ChannelDatabase. A builder
// places satellites, transponders and programs in numbered slots, and the loader turns the slot
// numbers into identities, either adding to the database or replacing its lists. It also fills an
// optional template with the file's bytes, which stays set after a checksum mismatch but is
// emptied when the file is refused. The import log is a side product: failing to write it does not
// fail the load.
std::string AsString(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Two satellites, three transponders, a TV, a radio and a second TV program.
DbmBuilder SmallFile() {
  DbmBuilder b;
  // The slots are spread out so that skipping unused ones is tested; 2999 and 3999 are the last
  // transponder and program slots.
  b.Satellite(3, MakeSatelliteSlot("Astra", 192))
      .Satellite(7, MakeSatelliteSlot("Hotbird", 130))
      .Transponder(0, MakeTransponderSlot(3, 11778))
      .Transponder(5, MakeTransponderSlot(7, 12111))
      .Transponder(2999, MakeTransponderSlot(3, 10744))
      .Program(0, MakeProgramSlot("Das Erste", 3, 0, ProgramSlot::kServiceTv, 28106))
      .Program(1, MakeProgramSlot("Bayern 3", 3, 2999, ProgramSlot::kServiceRadio, 28403))
      .Program(3999, MakeProgramSlot("Rai 1", 7, 5, 0, 3401));
  return b;
}

TEST(DbmLoad, ReadsUsedSlotsInSlotOrderWithSlotIdentities) {
  ChannelDatabase db;
  // The flag starts as true, so the last check of this test shows that loading clears it.
  db.SetUnlinkedImage(true);
  std::optional<DbmTemplate> t;
  const DbmLoadResult r =
      LoadDbmBytes(AsFileBytes(SmallFile().Build()), DbmLoadMode::Append, db, t);
  ASSERT_TRUE(r.Loaded());
  EXPECT_EQ(r.message, "");
  ASSERT_TRUE(t);
  ASSERT_EQ(db.SatelliteCount(), 2);
  EXPECT_EQ(db.Satellites().front().SatID(), 3);
  EXPECT_EQ(db.Satellites().front().Name(), "Astra");
  EXPECT_EQ(db.Satellites().back().SatID(), 7);
  ASSERT_EQ(db.TransponderCount(), 3);
  EXPECT_EQ(db.Transponders().front().TpID(), 0);
  EXPECT_EQ(db.Transponders().back().TpID(), 2999);
  // A slot holds the frequency in MHz and a record in kHz, so 10744 becomes 10744000.
  EXPECT_EQ(db.Transponders().back().Freq(), 10744000u);
  ASSERT_EQ(db.TvCount(), 2);
  ASSERT_EQ(db.RadioCount(), 1);
  EXPECT_EQ(db.TvPrograms().front().ProgName(), "Das Erste");
  EXPECT_EQ(db.TvPrograms().back().ProgName(), "Rai 1");
  EXPECT_EQ(db.TvPrograms().back().TpID(), 5);
  EXPECT_EQ(db.RadioPrograms().front().Radio(), 1u);
  EXPECT_FALSE(db.UnlinkedImage());
}

TEST(DbmLoad, SatelliteBits254And255AreNeverRead) {
  DbmBuilder b;
  // Satellite slots run from 0 to 253. The two extra bits have no slot, and following them would
  // read beyond the last satellite slot.
  b.Satellite(253, MakeSatelliteSlot("Last")).SatelliteBit(254).SatelliteBit(255);
  ChannelDatabase db;
  std::optional<DbmTemplate> t;
  ASSERT_TRUE(LoadDbmBytes(AsFileBytes(b.Build()), DbmLoadMode::Append, db, t).Loaded());
  ASSERT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(db.Satellites().front().SatID(), 253);
}

TEST(DbmLoad, AppendKeepsTheCurrentRecordsAndTheFilesOwnLinks) {
  DbmBuilder b;
  b.Satellite(0, MakeSatelliteSlot("From file"))
      .Transponder(0, MakeTransponderSlot(0, 12345))
      .Program(0, MakeProgramSlot("File TV", 0, 0));
  // The file's satellite 0 and transponder 0 clash with identities already used in this database.
  ChannelDatabase db = BuildDatabase(1, 2, 3);
  std::optional<DbmTemplate> t;
  ASSERT_TRUE(LoadDbmBytes(AsFileBytes(b.Build()), DbmLoadMode::Append, db, t).Loaded());
  ASSERT_EQ(db.SatelliteCount(), 2);
  EXPECT_EQ(db.Satellites().front().SatID(), 0);
  EXPECT_EQ(db.Satellites().back().Name(), "From file");
  EXPECT_EQ(db.Satellites().back().SatID(), 1) << "a free identity instead of a second 0";
  ASSERT_EQ(db.TransponderCount(), 3);
  const TransponderRecord& tp = db.Transponders().back();
  EXPECT_EQ(tp.SatID(), 1);
  EXPECT_EQ(tp.TpID(), 2);
  // The program's links must follow the renumbering, satellite 0 to 1 and transponder 0 to 2. If
  // they kept their zeros, the program would move to the records that were there before.
  const ProgramRecord& p = db.TvPrograms().back();
  EXPECT_EQ(p.ProgName(), "File TV");
  EXPECT_EQ(p.TpID(), 2);
  EXPECT_EQ(p.SatID(), 1);

  // After normalisation the file's program is still on the file's transponder and satellite.
  db.Normalize(TransponderOrder::AsListed);
  EXPECT_EQ(db.TransponderCount(), 3);
  const ProgramRecord& after = db.TvPrograms().back();
  // The links are followed to a frequency and a name instead of being compared as numbers, so the
  // check holds even if normalising assigns other identities.
  EXPECT_EQ(db.FindTransponder(after.TpID())->Freq(), 12345000u);
  EXPECT_EQ(db.FindSatellite(after.SatID())->Name(), "From file");
}

TEST(DbmLoad, ReplaceEmptiesTheListsFirst) {
  // These counts all differ from the 2, 3 and 3 of the file, so any record left over would show.
  ChannelDatabase db = BuildDatabase(4, 5, 6);
  std::optional<DbmTemplate> t;
  ASSERT_TRUE(LoadDbmBytes(AsFileBytes(SmallFile().Build()), DbmLoadMode::Replace, db, t).Loaded());
  EXPECT_EQ(db.SatelliteCount(), 2);
  EXPECT_EQ(db.TransponderCount(), 3);
  EXPECT_EQ(db.TvCount() + db.RadioCount(), 3);
}

TEST(DbmLoad, WrongChecksumLoadsNothingButKeepsTheTemplate) {
  // Replace mode matters here because the lists may be cleared only after the checksum has been
  // found right.
  for (DbmLoadMode mode : {DbmLoadMode::Append, DbmLoadMode::Replace}) {
    ChannelDatabase db = BuildDatabase(2, 2, 2);
    const ChannelDatabase before = db;
    std::optional<DbmTemplate> t;
    const std::vector<uint8_t> file = SmallFile().Build(false);
    const DbmLoadResult r = LoadDbmBytes(AsFileBytes(file), mode, db, t);
    EXPECT_EQ(r.outcome, DbmLoadResult::Outcome::ChecksumMismatch);
    EXPECT_EQ(r.message, "Check sum error");
    EXPECT_EQ(db.Satellites(), before.Satellites());
    EXPECT_EQ(db.TvPrograms(), before.TvPrograms());
    ASSERT_TRUE(t);
    // The template holds the bytes as they were read, so a later save can still write into this
    // file.
    EXPECT_EQ(t->Bytes(), AsFileBytes(file));
  }
}

TEST(DbmLoad, RefusedFileIsReportedAndClearsNothing) {
  TempFolder folder;
  // A file without a tail has 785258 bytes, 6 in front of 785252 bytes of data, so this one is a
  // single byte short.
  const std::string shortFile = folder.Write("short.DBM", std::string(785257, '\0'));
  const std::string badLength =
      folder.Write("length.DBM", AsString(DbmBuilder().DataLength(5).Build()));
  for (const std::string& path : {shortFile, badLength}) {
    SCOPED_TRACE(path);
    ChannelDatabase db = BuildDatabase(2, 2, 2);
    std::optional<DbmTemplate> t = DbmTemplate::Blank();
    const DbmLoadResult r = testing::LoadDbmFile(path, DbmLoadMode::Replace, db, t);
    EXPECT_EQ(r.outcome, DbmLoadResult::Outcome::Refused);
    EXPECT_EQ(r.message, "Invalid database file!");
    EXPECT_FALSE(r.detail.empty());
    EXPECT_EQ(db.SatelliteCount(), 2);
    EXPECT_EQ(db.TvCount() + db.RadioCount(), 2);
    EXPECT_FALSE(t);
  }
}

TEST(DbmLoad, ImportLogHasOneLinePerProgram) {
  TempFolder folder;
  DbmBuilder b = SmallFile();
  ProgramSlot slot = MakeProgramSlot("Rai 1", 7, 5, 0, 3401);
  slot.SetWord100(1101);
  // Fills slot 3999 again, now with a word that the log prints as TsID, so that one line shows a
  // value other than 0.
  b.Program(3999, slot);
  const std::string path = folder.Write("in.DBM", AsString(b.Build()));
  ChannelDatabase db;
  std::optional<DbmTemplate> t;
  DbmLoadOptions options;
  options.logFolder = folder.Path();
  const DbmLoadResult r = testing::LoadDbmFile(path, DbmLoadMode::Append, db, t, options);
  ASSERT_TRUE(r.Loaded());
  EXPECT_TRUE(r.logWritten);
  std::string log;
  ASSERT_TRUE(ReadWholeFile(folder.File("Result.txt"), log));
  // The first number counts the programs and is not the slot: slot 3999 is logged as 2. TV and
  // radio programs share one count, and FreqIdex is the transponder's slot number.
  EXPECT_EQ(log,
            "[0][3-3][Das Erste], FreqIdex = 0, TsID = 0 \n"
            "[1][3-3][Bayern 3], FreqIdex = 2999, TsID = 0 \n"
            "[2][7-7][Rai 1], FreqIdex = 5, TsID = 1101 \n");
}

// A link named Result.txt (planted, or left by a user) is replaced; the file it points to is
// never written.
TEST(DbmLoad, ImportLogNeverFollowsALink) {
  TempFolder folder;
  const std::string victim = folder.Write("victim.txt", "precious");
  ASSERT_EQ(symlink(victim.c_str(), folder.File("Result.txt").c_str()), 0);
  ChannelDatabase db;
  std::optional<DbmTemplate> t;
  DbmLoadOptions options;
  options.logFolder = folder.Path();
  const DbmLoadResult r =
      LoadDbmBytes(AsFileBytes(SmallFile().Build()), DbmLoadMode::Append, db, t, options);
  ASSERT_TRUE(r.Loaded());
  EXPECT_TRUE(r.logWritten);
  EXPECT_EQ(testing::ReadTestFile(victim), "precious");
  // The entry must now be a file of its own. Opening the link for writing would have kept the link
  // and overwritten its target.
  EXPECT_FALSE(std::filesystem::is_symlink(folder.File("Result.txt")));
  EXPECT_NE(testing::ReadTestFile(folder.File("Result.txt")).find("[Das Erste]"), std::string::npos);
}

TEST(DbmLoad, MissingLogFolderDoesNotStopTheImport) {
  TempFolder folder;
  ChannelDatabase db;
  std::optional<DbmTemplate> t;
  DbmLoadOptions options;
  // None of the folders on this path exist, so the log cannot be created; only logWritten tells
  // the caller.
  options.logFolder = folder.File("no/such/folder");
  const DbmLoadResult r =
      LoadDbmBytes(AsFileBytes(SmallFile().Build()), DbmLoadMode::Append, db, t, options);
  EXPECT_TRUE(r.Loaded());
  EXPECT_FALSE(r.logWritten);
  EXPECT_EQ(db.TvCount(), 2);
}

TEST(DbmLoad, ReportsProgressWhileReading) {
  std::vector<int> positions;
  DbmLoadOptions options;
  options.progress = [&positions](int pos) { positions.push_back(pos); };
  ChannelDatabase db;
  std::optional<DbmTemplate> t;
  ASSERT_TRUE(
      LoadDbmBytes(AsFileBytes(SmallFile().Build()), DbmLoadMode::Append, db, t, options).Loaded());
  // Comparing the whole list fixes the number of calls as well as the rising positions.
  EXPECT_EQ(positions, (std::vector<int>{5, 25, 60, 76, 89}));
}

}  // namespace
}  // namespace tivane
