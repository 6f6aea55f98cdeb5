// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/CsvChannelList.h"

#include <gtest/gtest.h>

#include "db/ListDiff.h"
#include "support/SheetFixture.h"

namespace tivane {
namespace {

// Checks the CSV channel sheet in both directions: writing it, reading it back as one SheetEdit a
// row, and applying those edits to a database. SheetCsv gives the tests a valid sheet made from
// the shared fixture. Header columns that do not identify a channel are an error for the whole
// file, while a bad row becomes a problem with its line number and the other rows are still read.
std::string SheetCsv() { return ChannelListCsv(BuildChannelSheet(testing::SheetDatabase())); }

TEST(CsvChannelList, IdentityColumnsFirstAndFormulasGuarded) {
  const std::string csv = SheetCsv();
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "position,frequency,polarisation,service id,number,name,list,lock,skip,scrambled,"
            "fav 1,fav 2,fav 3,fav 4,fav 5,fav 6,fav 7,fav 8,video pid,audio pid,pcr pid,"
            "pmt pid,ac3 pid,teletext pid,symbol rate,satellite");
  EXPECT_NE(csv.find("\r\n19.2E,11493.75,H,28106,1,Das Erste,TV,0,0,0,1,0,1,0,0,0,0,0,101,102,101,"
                     "100,"),
            std::string::npos);
  // The apostrophe makes a spreadsheet take the name as text and not as a formula. Reading removes
  // it again, as the next test shows.
  EXPECT_NE(csv.find(",3,'=RTL & Co,TV,0,0,1,"), std::string::npos);
  EXPECT_NE(csv.find("\r\n13.0E,10992,V,3411,1,Radio 1,radio,"), std::string::npos);
}

TEST(CsvChannelList, WrittenSheetReadsBackAsOneEditARow) {
  const SheetEditsRead read = ReadSheetEdits(SheetCsv());
  ASSERT_EQ(read.error, "");
  EXPECT_TRUE(read.problems.empty());
  ASSERT_EQ(read.edits.size(), 5u);
  const SheetEdit& third = read.edits[2];
  EXPECT_EQ(third.line, 4);
  EXPECT_EQ(third.position, 192);
  // The sheet holds MHz and the edit kHz: 12109.5 becomes 12109500.
  EXPECT_EQ(third.frequencyKHz, 12109500u);
  EXPECT_EQ(third.serviceId, 12003);
  EXPECT_EQ(third.name, "=RTL & Co");
  EXPECT_EQ(third.scrambled, true);
  EXPECT_EQ(third.symbolRate, 27500u);
  // Bit 0 is group 1, so groups 1 and 3 give 1 + 4 = 0x05.
  EXPECT_EQ(read.edits[0].favourites, 0x05);
  EXPECT_EQ(read.edits[4].list, ProgramListKind::Radio);
}

TEST(CsvChannelList, RowsThatCannotBeReadAreNamedByLine) {
  struct Case {
    const char* row;
    const char* reason;
  };
  // A row may stop early, and the columns it lacks are no problem: most rows here end at the field
  // being tested. The service id 70000 is above 65535, the most that 16 bits hold.
  const Case cases[] = {
      {"19.2Q,11493,H,1", "the position \"19.2Q\" cannot be read"},
      {"19.2E,fast,H,1", "the frequency \"fast\" cannot be read"},
      {"19.2E,11493,X,1", "the polarisation \"X\" cannot be read"},
      {"19.2E,11493,H,70000", "the service id \"70000\" cannot be read"},
      {"19.2E,11493,H,1,maybe", "the lock value \"maybe\" is not 1 or 0"},
      {"19.2E,11493,H,1,0,1", "favourite group 9: the receiver has groups 1 to 8"},
      {"19.2E,11493,H,1,0,0,tv?", "the list \"tv?\" is neither TV nor radio"},
  };
  for (const Case& c : cases) {
    const SheetEditsRead read =
        ReadSheetEdits(std::string("Position,Frequency,Polarisation,Service ID,lock,fav 9,list\n") +
                       "19.2E,11493.0,h,28106\n" + c.row + "\n");
    ASSERT_EQ(read.error, "") << c.row;
    ASSERT_EQ(read.edits.size(), 1u) << c.row;
    ASSERT_EQ(read.problems.size(), 1u) << c.row;
    EXPECT_EQ(read.problems[0].line, 3) << c.row;
    EXPECT_EQ(read.problems[0].reason, c.reason);
  }
}

TEST(CsvChannelList, TheUnchangedSheetTakenBackChangesNothing) {
  ChannelDatabase db = testing::SheetDatabase();
  const ChannelDatabase before = db;
  const SheetEditsRead read = ReadSheetEdits(ChannelListCsv(BuildChannelSheet(db)));
  const SheetEditSummary summary = ApplySheetEdits(db, read.edits, SheetTake{true, true, true});
  EXPECT_FALSE(summary.Changed());
  EXPECT_TRUE(summary.problems.empty());
  // Comparing with the copy taken beforehand would also reveal a change that the summary failed to
  // report.
  EXPECT_TRUE(DiffLists(before, db).Same());
  EXPECT_FALSE(db.Modified());
}

TEST(CsvChannelList, AFileWithoutTheIdentityColumnsIsNoSheet) {
  EXPECT_FALSE(LooksLikeChannelSheet("name,number\nDas Erste,1\n"));
  EXPECT_TRUE(LooksLikeChannelSheet(SheetCsv()));
  EXPECT_NE(ReadSheetEdits("name,number\n").error.find("not a channel sheet"), std::string::npos);
}

}  // namespace
}  // namespace tivane
