// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "db/ListTables.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::MakeProgram;
using testing::MakeSatellite;
using testing::MakeTransponder;

// The second argument of SatelliteCells is the row counted from 0, and the first cell shows it
// counted from 1, so row 0 gives "1". The last cell, under Position, is expected empty.
TEST(ListTables, SatelliteRow) {
  SatelliteRecord sat = MakeSatellite(0, "Astra", 130);
  sat.SetDiSEqCMode(6);
  sat.SetTone22k(1);
  const auto cells = SatelliteCells(sat, 0);
  const std::array<std::string, kSatelliteColumnCount> expected = {
      "1", "Astra", "Universl", "9750", "10600", "off", "ON", "Disable", "Off", "EAST", "130", ""};
  EXPECT_EQ(cells, expected);
  EXPECT_STREQ(SatelliteColumns()[11].title, "Position");
}

TEST(ListTables, TransponderRow) {
  // The frequency is stored in kHz and shown in MHz with the rest cut off: 11778999 becomes 11778,
  // not 11779. Row 4 is shown as "5".
  TransponderRecord tp = MakeTransponder(0, 0, 11778999, 27500, 1);
  tp.SetTsID(1079);
  tp.SetNetID(1);
  tp.SetPunctureRate(3);
  const auto cells = TransponderCells(tp, 4);
  const std::array<std::string, kTransponderColumnCount> expected = {
      "5", "11778", "27500", "1079", "1", "3", "0", "0", "Ver"};
  EXPECT_EQ(cells, expected);
}

TEST(ListTables, ProgramRow) {
  // The literal is split after \x05 because a hex escape takes every hex digit that follows;
  // unsplit, the D and a of "Das" would be read as part of the number. The table byte is expected
  // to stay in the name cell.
  ProgramRecord p = MakeProgram(0x12, 5, "\x05" "Das Erste", 0x1234);
  // 0x9FFF without its top bit is 0x1FFF, which is 8191 in decimal. PIDs are shown in decimal,
  // whereas the identity cells are hexadecimal: satellite 5 as "05" and TpID 0x12 as "0012".
  p.SetAC3Pid(0x9FFF);
  // The favourite byte is shown as eight binary digits, so 0x81 becomes "10000001".
  p.SetFavourite(0x81);
  p.SetEncryptSystem(0x0A);
  p.SetFreeCA(1);
  p.SetTtxPid(0x1FFF);
  p.SetVideoType(5);
  const auto cells = ProgramCells(p, 0);
  EXPECT_EQ(cells[1], "05");
  EXPECT_EQ(cells[2], "0012");
  EXPECT_EQ(cells[3], "1234");
  EXPECT_EQ(cells[4], "\x05" "Das Erste");
  EXPECT_EQ(cells[9], "8191");
  EXPECT_EQ(cells[10], "Encrypt");
  EXPECT_EQ(cells[12], "Irdeto");
  EXPECT_EQ(cells[13], "10000001");
  EXPECT_EQ(cells[16], "OFF");
  EXPECT_EQ(cells[17], "No");
  EXPECT_EQ(cells[18], "other");
  EXPECT_EQ(cells[19], "Stereo");
}

// A column's width can be measured from a text other than its title: "Service ID" is measured as
// "LocalID". Changing a title alone therefore need not change the width. The indexes are column
// positions, so inserting a column shifts them.
TEST(ListTables, ColumnWidthRules) {
  EXPECT_STREQ(ProgramColumns()[1].measuredText, "SatNO");
  EXPECT_STREQ(ProgramColumns()[3].title, "Service ID");
  EXPECT_STREQ(ProgramColumns()[3].measuredText, "LocalID");
  EXPECT_EQ(ProgramColumns()[4].fixedPixels, 100);
  EXPECT_EQ(ProgramColumns()[10].extraSpaces, 3);
  EXPECT_EQ(SatelliteColumns()[1].extraSpaces, 12);
  EXPECT_EQ(TransponderColumns()[1].extraSpaces, 6);
}

ChannelDatabase FiveProgramsFifthMissingTransponder() {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0));
  db.AppendTransponder(MakeTransponder(0, 0));
  db.AppendTransponder(MakeTransponder(0, 1));
  for (int i = 0; i < 7; ++i) {
    // The fifth program (i == 4) points at TpID 9, which has no transponder. The others alternate:
    // i = 0, 2 and 6 are on TpID 0, and i = 1, 3 and 5 on TpID 1.
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(i == 4 ? 9 : i % 2, 0));
  }
  return db;
}

TEST(ListTables, AllProgStopsAtFirstUnlinkedProgramOtherTablesSkipIt) {
  ChannelDatabase db = FiveProgramsFifthMissingTransponder();
  // With the default filter the rows end at the fifth program, leaving 4, even though the two
  // after it are linked. The satellite filter passes over it and gives 6, and TpID 1 alone has 3.
  EXPECT_EQ(ProgramRows(db, {}).size(), 4u);
  EXPECT_EQ(ProgramRows(db, {ProgramFilter::Scope::Satellite, 0}).size(), 6u);
  EXPECT_EQ(ProgramRows(db, {ProgramFilter::Scope::Transponder, 1}).size(), 3u);
  // For an unlinked image the missing transponder no longer ends the list, so all seven programs
  // appear.
  db.SetUnlinkedImage(true);
  EXPECT_EQ(ProgramRows(db, {}).size(), 7u);
}

TEST(ListTables, MissingSatelliteAlsoStopsAllProg) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0));
  db.AppendTransponder(MakeTransponder(0, 0));
  // TpID 1 exists, but its satellite 4 does not. The second program thus finds its transponder and
  // still counts as unlinked, and the third, which is linked, is never reached.
  db.AppendTransponder(MakeTransponder(4, 1));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 4));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0));
  EXPECT_EQ(ProgramRows(db, {}).size(), 1u);
}

TEST(ListTables, RowsFollowTheTranspondersOfTheMoment) {
  ChannelDatabase db = FiveProgramsFifthMissingTransponder();
  const ProgramFilter onOne{ProgramFilter::Scope::Transponder, 1};
  ASSERT_EQ(ProgramRows(db, onOne).size(), 3u);
  // The three programs on TpID 1 stay in the list while their transponder goes. The same filter
  // must then give nothing, so links found by the earlier call may not be reused after the
  // transponders change.
  db.Remove(db.FindTransponder(1));
  db.AppendTransponder(MakeTransponder(0, 7));
  EXPECT_TRUE(ProgramRows(db, onOne).empty());
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(7, 0));
  EXPECT_EQ(ProgramRows(db, {ProgramFilter::Scope::Transponder, 7}).size(), 1u);
}

// As a search from the front would find it: the first transponder of a TpID decides.
TEST(ListTables, FirstTransponderOfATpIdDecidesTheLink) {
  for (bool firstLinked : {true, false}) {
    ChannelDatabase db;
    // Only satellite 0 exists, and both transponders have TpID 3. The two rounds swap which of
    // them is on satellite 0 and which on the missing 5, so the program is shown only when the
    // linked one comes first.
    db.AppendSatellite(MakeSatellite(0));
    db.AppendTransponder(MakeTransponder(firstLinked ? 0 : 5, 3));
    db.AppendTransponder(MakeTransponder(firstLinked ? 5 : 0, 3));
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(3, 0));
    EXPECT_EQ(ProgramRows(db, {}).size(), firstLinked ? 1u : 0u) << firstLinked;
  }
}

TEST(ListTables, TransponderRowsOfOneSatellite) {
  ChannelDatabase db;
  db.AppendTransponder(MakeTransponder(1, 0));
  db.AppendTransponder(MakeTransponder(2, 1));
  db.AppendTransponder(MakeTransponder(1, 2));
  // No satellite record is needed, as the rows are chosen by SatID alone. They keep the list
  // order, so the second row is the transponder with TpID 2.
  const auto rows = TransponderRows(db, 1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->TpID(), 2);
}

}  // namespace
}  // namespace tivane
