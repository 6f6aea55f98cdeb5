// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliFixture.h"
#include "files/DbmLoad.h"
#include "files/DbmSave.h"
#include "support/DbmBuilder.h"
#include "support/DatabaseBuilder.h"
#include "support/ProgramRun.h"
#include "support/SdxBuilder.h"

namespace tivane {
namespace {

using testing::RunCli;
using testing::SaveDbmList;
using testing::TempFolder;

// Runs reorder with a reference list or an edited sheet and checks the resulting order, the names
// and the printed summary. TvServiceIds reduces a list to its service ids in list order, so two
// lists can be compared by order alone. EditedSheet starts from the output of export, and diff
// then shows what changed, so these tests lean on those two commands as well. Results are loaded
// back from the saved file and not taken from the summary alone.
std::vector<uint16_t> TvServiceIds(const ChannelDatabase& db) {
  std::vector<uint16_t> ids;
  for (const ProgramRecord& p : db.TvPrograms()) ids.push_back(p.ServiceID());
  return ids;
}

TEST(ReorderCommand, SavesTheInputInTheOrderOfTheReference) {
  TempFolder folder;
  const ChannelDatabase scan = testing::BuildDatabase(1, 4, 10);
  ChannelDatabase mine = scan;
  // The user's order: the TV list reversed, matched by service id and transponder.
  std::vector<ProgramNode> nodes;
  // The nodes are collected first, because the moves below change the list that would otherwise be
  // walked.
  for (auto it = mine.TvPrograms().begin(); it != mine.TvPrograms().end(); ++it)
    nodes.push_back(it);
  // Sending each node to the end, last one first, reverses the list: 1 2 3 stays as it is, then
  // becomes 1 3 2, then 3 2 1.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    mine.MoveBefore(ProgramListKind::Tv, *it, mine.TvPrograms().end());
  }
  const std::string input = SaveDbmList(folder, "scan.DBM", scan);
  const std::string like = SaveDbmList(folder, "mine.DBM", mine);
  const std::string out = folder.File("out.DBM");

  const auto run = RunCli({"reorder", input, "--like", like, "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  // Each program is counted under the one rule that matched it. Here all 10 fall under service id
  // and transponder, and the three counts add up to the total.
  EXPECT_EQ(run.out,
            "10 programs took the order of the other list: 0 by service id with stream and "
            "network id, 10 by service id and transponder, 0 by name. 0 without a match follow "
            "in their own order.\n");

  ChannelDatabase result;
  std::optional<DbmTemplate> dbmTemplate;
  ASSERT_TRUE(testing::LoadDbmFile(out, DbmLoadMode::Replace, result, dbmTemplate).Loaded());
  EXPECT_EQ(TvServiceIds(result), TvServiceIds(mine));
}

// A reference list counts every program it names, as Apply order in the window reads it: a
// SatcoDX list without PIDs (as real ones are) still gives its order.
TEST(ReorderCommand, AReferenceWithoutPidsGivesItsOrder) {
  TempFolder folder;
  ChannelDatabase scan;
  scan.AppendSatellite(testing::MakeSatellite(0, "ASTRA", 192));
  scan.AppendTransponder(testing::MakeTransponder(0, 0, 11778000, 27500, 1));
  // The scan has service id 2 before 1 and the reference names them the other way round, so the
  // expected order is 1, 2.
  scan.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, "Alpha", 2));
  scan.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, "Beta", 1));
  const std::string input = SaveDbmList(folder, "scan.DBM", scan);
  std::vector<testing::SdxFields> records(2);
  // With -1 for all three PIDs the records carry none.
  for (testing::SdxFields& r : records) r.videoPid = r.audioPid = r.pcrPid = -1;
  records[0].nameFirst = "Beta";
  records[0].serviceId = 1;
  records[1].nameFirst = "Alpha";
  records[1].serviceId = 2;
  const std::string like = folder.Write("order.sdx", testing::SdxFileText(records, "\n"));
  const std::string out = folder.File("out.DBM");

  const auto run = RunCli({"reorder", input, "--like", like, "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("2 programs took the order"), std::string::npos) << run.out;
  ChannelDatabase result;
  std::optional<DbmTemplate> dbmTemplate;
  ASSERT_TRUE(testing::LoadDbmFile(out, DbmLoadMode::Replace, result, dbmTemplate).Loaded());
  EXPECT_EQ(TvServiceIds(result), (std::vector<uint16_t>{1, 2}));
}

// A sheet of `db` edited as a person would: three names changed and the fifth TV row moved up
// to the second place.
std::string EditedSheet(const TempFolder& folder, const std::string& dbm) {
  const std::string csv = folder.File("sheet.csv");
  const auto exported = RunCli({"export", dbm, "--format", "csv", "-o", csv});
  EXPECT_EQ(exported.status, 0) << exported.err;
  std::vector<std::string> lines;
  std::istringstream text(testing::ReadTestFile(csv));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  // The lambda returns void, as ASSERT needs. A failed search leaves only the lambda, not
  // EditedSheet.
  const auto rename = [&](size_t row, const std::string& from, const std::string& to) {
    const size_t at = lines[row].find(from);
    ASSERT_NE(at, std::string::npos) << lines[row];
    lines[row].replace(at, from.size(), to);
  };
  // lines[0] holds the titles, so lines[1] is Program 0. The commas in the search text make it
  // match a whole cell. The new names must go in before the row is moved, since the move shifts
  // the indexes: lines[3] would then be Program 1.
  rename(1, ",Program 0,", ",Erstes Programm,");
  // The new name holds a comma and so has to be quoted to remain one cell.
  rename(3, ",Program 2,", ",\"Zwei, drei\",");
  rename(7, ",Program 6,", ",'=Sechs,");  // typed as text, as a spreadsheet needs it
  const std::string moved = lines[5];
  // The fifth program is taken out at index 5 and put back at index 2, directly behind the first.
  // Removing it first leaves index 2 where it was, and the order becomes 0, 4, 1, 2, 3, 5 and so
  // on.
  lines.erase(lines.begin() + 5);
  lines.insert(lines.begin() + 2, moved);
  std::string edited;
  for (const std::string& line : lines) edited += line + "\n";
  return folder.Write("edited.csv", edited);
}

ChannelDatabase LoadedDbm(const std::string& path) {
  ChannelDatabase db;
  std::optional<DbmTemplate> dbmTemplate;
  EXPECT_TRUE(testing::LoadDbmFile(path, DbmLoadMode::Replace, db, dbmTemplate).Loaded());
  return db;
}

TEST(ReorderCommand, ASheetGivesBackExactlyItsEditedNamesAndOrder) {
  TempFolder folder;
  const std::string input = SaveDbmList(folder, "in.DBM", testing::BuildDatabase(2, 4, 12));
  const std::string sheet = EditedSheet(folder, input);
  const std::string out = folder.File("out.DBM");
  const auto run = RunCli({"reorder", input, "--like", sheet, "--take", "names", "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  // Only the row that was moved counts as reordered, although the three it passed each slipped
  // down one place.
  EXPECT_EQ(run.out, "rows 12: 1 reordered, 3 renamed, 0 flagged, 0 favourites changed, 0 skipped\n");
  const auto diff = RunCli({"diff", input, out});
  // diff ends with status 1 when the lists differ and, as the next test relies on, with 0 when
  // they agree.
  EXPECT_EQ(diff.status, 1);
  EXPECT_NE(diff.out.find("ProgName Program 0 -> Erstes Programm"), std::string::npos) << diff.out;
  EXPECT_NE(diff.out.find("ProgName Program 2 -> Zwei, drei"), std::string::npos);
  // The apostrophe typed in the sheet only marks the cell as text, so it must not reach the name.
  EXPECT_NE(diff.out.find("ProgName Program 6 -> =Sechs"), std::string::npos);
  EXPECT_NE(diff.out.find("TV programs: 0 added, 0 removed, 3 changed, 1 moved"), std::string::npos);
  EXPECT_NE(diff.out.find("radio programs: 0 added, 0 removed, 0 changed, 0 moved"), std::string::npos);

  // Without --take the names stay; only the order is taken.
  const auto orderOnly = RunCli({"reorder", input, "--like", sheet, "-o", folder.File("o2.DBM")});
  ASSERT_EQ(orderOnly.status, 0) << orderOnly.err;
  EXPECT_NE(orderOnly.out.find("1 reordered, 0 renamed"), std::string::npos);
}

TEST(ReorderCommand, ASheetSavedByLibreOfficeComesBackTheSame) {
  if (std::system("command -v soffice >/dev/null") != 0) {
    GTEST_SKIP() << "soffice (LibreOffice) is not installed";
  }
  TempFolder folder;
  const std::string input = SaveDbmList(folder, "in.DBM", testing::BuildDatabase(2, 4, 12));
  const std::string sheet = EditedSheet(folder, input);
  // Through LibreOffice's own CSV dialect: open the sheet, save it as a spreadsheet, and save
  // that again as CSV.
  const std::string profile = "-env:UserInstallation=file://" + folder.File("profile");
  // The rounds depend on each other: the first turns edited.csv into lo/edited.xlsx, and the
  // second reads that file and writes lo2/edited.csv.
  for (const auto& [to, file] : {std::pair{"xlsx", sheet}, std::pair{"csv", folder.File("lo/edited.xlsx")}}) {
    const std::string outdir = folder.File(std::string(to) == "xlsx" ? "lo" : "lo2");
    // env finds soffice through PATH, so its folder need not be known.
    const auto converted = testing::RunProgram(
        "/usr/bin/env", {"soffice", profile, "--headless", "--convert-to", to, "--outdir", outdir, file});
    ASSERT_EQ(converted.status, 0) << converted.err;
  }
  const std::string out = folder.File("out.DBM");
  const auto run = RunCli(
      {"reorder", input, "--like", folder.File("lo2/edited.csv"), "--take", "names", "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "rows 12: 1 reordered, 3 renamed, 0 flagged, 0 favourites changed, 0 skipped\n");
  const auto direct = folder.File("direct.DBM");
  ASSERT_EQ(RunCli({"reorder", input, "--like", sheet, "--take", "names", "-o", direct}).status, 0);
  // The sheet that went through LibreOffice must give the same list as the one used directly.
  EXPECT_EQ(RunCli({"diff", direct, out}).status, 0);
}

TEST(ReorderCommand, SheetRowsThatCannotBeTakenAreNamedAndSkipped) {
  TempFolder folder;
  const std::string input = SaveDbmList(folder, "in.DBM", testing::BuildDatabase(1, 2, 4));
  const std::string sheet = folder.Write(
      "rows.csv",
      "position,frequency,polarisation,service id,name,fav 9\n"
      "0.0E,10700,H,2,Two,0\n"
      "45.0E,10700,H,1,Nowhere,0\n"
      "0.0E,10700,H,2,Again,0\n"
      "0.0E,10700,H,1,One,1\n");
  const std::string out = folder.File("out.DBM");
  const auto run = RunCli({"reorder", input, "--like", sheet, "--take", "names,favourites", "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "rows 4: 1 reordered, 1 renamed, 0 flagged, 0 favourites changed, 3 skipped\n"
            "line 3: matches no program\n"
            "line 4: names the same program as line 2\n"
            "line 5: favourite group 9: the receiver has groups 1 to 8\n");
  const ChannelDatabase result = LoadedDbm(out);
  // The good row must take effect although three others were skipped.
  EXPECT_EQ(result.TvPrograms().front().ProgName(), "Two");
}

TEST(ReorderCommand, UsageAndInputErrors) {
  TempFolder folder;
  const std::string input = SaveDbmList(folder, "in.DBM", testing::BuildDatabase(1, 2, 4));
  const std::string out = folder.File("out.DBM");
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // The only status 1 is for a reference file that does not exist. The --take names case is
  // refused because the reference is a DBM list and not a sheet.
  const Case cases[] = {
      {{"reorder", input, "-o", out}, 2},
      {{"reorder", input, "--like", input}, 2},
      {{"reorder", "--like", input, "-o", out}, 2},
      {{"reorder", input, input, "--like", input, "-o", out}, 2},
      {{"reorder", input, "--like", folder.File("none.DBM"), "-o", out}, 1},
      {{"reorder", input, "--like", input, "--take", "names", "-o", out}, 2},
      {{"reorder", input, "--like", input, "--take", "colours", "-o", out}, 2},
  };
  for (const Case& c : cases) {
    const auto run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    // All cases share one output path, so a file left behind by one would also fail the cases
    // after it.
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

}  // namespace
}  // namespace tivane
