// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/SheetEdits.h"

#include <gtest/gtest.h>

#include "db/ListDiff.h"
#include "support/SheetFixture.h"

namespace tivane {
namespace {

// Applies rows of an edited sheet to a channel database and checks both the resulting TV list and
// the summary. A row finds its program by satellite position, carrier and service id; the programs
// found move to the front in row order and the rest follow as they were. SheetTake decides whether
// names, flags and favourites are taken as well. Rows that cannot be used are reported with their
// line number and leave the list alone.
std::string TvNames(const ChannelDatabase& db) {
  std::string names;
  for (const ProgramRecord& p : db.TvPrograms()) names += p.ProgName() + "|";
  return names;
}

SheetEdit Row(int line, int position, uint32_t mhz, uint32_t pol, uint16_t sid,
              ProgramListKind list = ProgramListKind::Tv) {
  SheetEdit edit;
  edit.line = line;
  edit.position = position;
  // The sheet gives whole MHz while records hold kHz, which is why matching has to tolerate small
  // differences.
  edit.frequencyKHz = mhz * 1000;
  edit.polarisation = pol;
  edit.serviceId = sid;
  edit.list = list;
  return edit;
}

// All three switches on; a default SheetTake{} takes the order alone.
const SheetTake kEverything{true, true, true};

TEST(SheetEdits, RowsTakeTheirOrderAndOnlyWhatIsAskedFor) {
  ChannelDatabase db = testing::SheetDatabase();
  std::vector<SheetEdit> rows = {Row(2, 130, 10992, 1, 3401), Row(3, 192, 11493, 0, 28106)};
  rows[0].name = "Rai Uno";
  rows[0].lock = true;
  rows[1].favourites = 0x80;
  // Order alone: the names, flags and favourites of the rows are not taken.
  SheetEditSummary summary = ApplySheetEdits(db, rows, SheetTake{});
  EXPECT_EQ(TvNames(db), "Rai 1|Das Erste|ZDF|=RTL & Co|");
  EXPECT_EQ(summary.reordered, 1);
  EXPECT_EQ(summary.renamed, 0);
  EXPECT_TRUE(db.Modified());

  // The same rows again: the order already fits, so reordered is 0 and only the name, the lock and
  // the favourites count, one each.
  summary = ApplySheetEdits(db, rows, kEverything);
  EXPECT_EQ(TvNames(db), "Rai Uno|Das Erste|ZDF|=RTL & Co|");
  EXPECT_EQ(summary.reordered, 0);
  EXPECT_EQ(summary.renamed, 1);
  EXPECT_EQ(summary.flagged, 1);
  EXPECT_EQ(summary.favourites, 1);
  EXPECT_EQ(db.TvPrograms().front().Lock(), 1u);
  EXPECT_EQ(std::next(db.TvPrograms().begin())->Favourite(), 0x80);
}

TEST(SheetEdits, ProgramsAreMatchedByIdentityNeverByName) {
  ChannelDatabase db = testing::SheetDatabase();
  // The same carrier within the rule: 1 MHz off, symbol rate within 10 %.
  SheetEdit near = Row(2, 192, 12110, 0, 12003);
  near.symbolRate = 26000;
  SheetEdit tooFar = Row(3, 192, 12112, 0, 12003);
  SheetEdit otherRate = Row(4, 192, 12109, 0, 12003);
  otherRate.symbolRate = 22000;
  const SheetEditSummary summary = ApplySheetEdits(db, {near, tooFar, otherRate}, kEverything);
  // The two refused rows do not stop the first one, whose program moves to the front.
  EXPECT_EQ(TvNames(db), "=RTL & Co|Das Erste|ZDF|Rai 1|");
  ASSERT_EQ(summary.problems.size(), 2u);
  EXPECT_EQ(summary.problems[0].line, 3);
  EXPECT_EQ(summary.problems[0].reason, "matches no program");
  EXPECT_EQ(summary.problems[1].line, 4);
}

TEST(SheetEdits, RowsThatCannotBeTakenAreSkippedAndNothingElseChanges) {
  struct Case {
    SheetEdit row;
    const char* reason;
  };
  SheetEdit cyrillic = Row(2, 192, 11493, 0, 28106);
  cyrillic.name = "\xD0\x9F\xD0\xB5\xD1\x80\xD0\xB2\xD1\x8B\xD0\xB9";  // Первый
  SheetEdit tooLong = Row(2, 192, 11493, 0, 28106);
  tooLong.name = std::string(64, 'x');
  const Case cases[] = {
      {Row(2, 282, 11493, 0, 28106), "matches no program"},
      {Row(2, 192, 11493, 0, 9), "matches no program"},
      {Row(2, 130, 10992, 1, 3411), "the program is in the radio list; the lists are not changed here"},
      {cyrillic, "the name \"\xD0\x9F\xD0\xB5\xD1\x80\xD0\xB2\xD1\x8B\xD0\xB9\" cannot be shown in the program's character set"},
      {tooLong, nullptr},
  };
  for (const Case& c : cases) {
    ChannelDatabase db = testing::SheetDatabase();
    // This copy is the reference for the comparison below: a refused row must change no record and
    // must not mark the database as modified.
    const ChannelDatabase before = db;
    const SheetEditSummary summary = ApplySheetEdits(db, {c.row}, kEverything);
    ASSERT_EQ(summary.problems.size(), 1u);
    EXPECT_EQ(summary.problems[0].line, 2);
    if (c.reason) {
      EXPECT_EQ(summary.problems[0].reason, c.reason);
    }
    EXPECT_TRUE(DiffLists(before, db).Same());
    EXPECT_FALSE(db.Modified());
  }
}

TEST(SheetEdits, TheSecondRowForOneProgramIsSkipped) {
  ChannelDatabase db = testing::SheetDatabase();
  const SheetEditSummary summary =
      ApplySheetEdits(db, {Row(5, 192, 11493, 0, 28006), Row(9, 192, 11493, 0, 28006)}, kEverything);
  // The first row for a program wins. The later one is reported with the line it repeats, and the
  // total of 2 rows still includes it.
  ASSERT_EQ(summary.problems.size(), 1u);
  EXPECT_EQ(summary.problems[0].line, 9);
  EXPECT_EQ(summary.problems[0].reason, "names the same program as line 5");
  EXPECT_EQ(SheetEditSummaryText(summary),
            "rows 2: 1 reordered, 0 renamed, 0 flagged, 0 favourites changed, 1 skipped\n"
            "line 9: names the same program as line 5");
}

}  // namespace
}  // namespace tivane
