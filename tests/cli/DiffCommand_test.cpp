// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/CliFixture.h"
#include "files/DbmSave.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::RunCli;
using testing::SaveDbmList;
using testing::TempFolder;

// Compares saved lists with the diff command and checks exit status, readable text and JSON. Each
// test saves a database, edits a copy of it and saves that under another name, so the expected
// differences are exactly the edits made. Status 0 means the same channels, 1 a difference and 2 a
// run that could not compare, which lets a caller tell a difference from a failure. The --brief
// option leaves out the single differences but not the verdict.
TEST(DiffCommand, ExitsZeroForTheSameChannelsOneForADifferenceAndTwoForTrouble) {
  TempFolder folder;
  const ChannelDatabase db = testing::BuildDatabase(2, 6, 20);
  const std::string a = SaveDbmList(folder, "A.DBM", db);
  const std::string same = SaveDbmList(folder, "same.DBM", db);
  ChannelDatabase changed = db;
  ProgramRecord p = changed.TvPrograms().front();
  p.SetLock(1);
  // The edited record replaces the first TV program, leaving db itself unlocked. That one field is
  // why the report reads "Lock No -> Yes" and counts 1 changed, with nothing added, removed or
  // moved.
  changed.Replace(ProgramListKind::Tv, changed.TvPrograms().begin(), p);
  const std::string b = SaveDbmList(folder, "B.DBM", changed);

  const auto identical = RunCli({"diff", a, same});
  EXPECT_EQ(identical.status, 0) << identical.out << identical.err;
  EXPECT_NE(identical.out.find("The two lists hold the same channels."), std::string::npos);

  const auto differ = RunCli({"diff", a, b});
  EXPECT_EQ(differ.status, 1);
  EXPECT_NE(differ.out.find("changed: TV program \"Program 0\""), std::string::npos) << differ.out;
  EXPECT_NE(differ.out.find(": Lock No -> Yes"), std::string::npos) << differ.out;
  EXPECT_NE(differ.out.find("TV programs: 0 added, 0 removed, 1 changed, 0 moved"),
            std::string::npos);

  const auto brief = RunCli({"diff", "--brief", a, b});
  EXPECT_EQ(brief.status, 1);
  EXPECT_EQ(brief.out.find("changed:"), std::string::npos) << brief.out;

  // One file, an unknown option and an unreadable file all give 2, never the 1 that means a
  // difference.
  EXPECT_EQ(RunCli({"diff", a}).status, 2);
  EXPECT_EQ(RunCli({"diff", a, b, "--fast"}).status, 2);
  const auto missing = RunCli({"diff", a, folder.File("none.DBM")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.DBM"), std::string::npos) << missing.err;
}

TEST(DiffCommand, JsonCountsEveryListAndGivesTheFieldChanges) {
  TempFolder folder;
  const ChannelDatabase db = testing::BuildDatabase(2, 6, 20);
  const std::string a = SaveDbmList(folder, "A.DBM", db);
  ChannelDatabase changed = db;
  ProgramRecord p = changed.TvPrograms().front();
  p.SetLock(1);
  changed.Replace(ProgramListKind::Tv, changed.TvPrograms().begin(), p);
  // Taking the first radio program out of the copy gives the second kind of difference. It has a
  // row in A but none in B, hence the null rowB below.
  changed.Remove(ProgramListKind::Radio, changed.RadioPrograms().begin());
  const std::string b = SaveDbmList(folder, "B.DBM", changed);

  const auto r = RunCli({"diff", "--json", a, b});
  EXPECT_EQ(r.status, 1) << r.err;
  // A counts block with all four values at 0, as expected for a list that was not edited. The
  // spaces are part of the match, so it also fixes the indentation.
  const std::string zero = "\"added\": 0,\n      \"removed\": 0,\n      \"changed\": 0,\n"
                           "      \"moved\": 0\n    }";
  const char* const expected[] = {
      "{\n  \"a\": \"",
      "\",\n  \"same\": false,\n  \"counts\": {\n    \"satellites\": {\n      ",
      "\"tv\": {\n      \"added\": 0,\n      \"removed\": 0,\n      \"changed\": 1,\n",
      "\"radio\": {\n      \"added\": 0,\n      \"removed\": 1,\n",
      "      \"list\": \"tv\",\n      \"kind\": \"changed\",\n"
      "      \"name\": \"TV program \\\"Program 0\\\"",
      "      \"rowA\": 1,\n      \"rowB\": 1,\n      \"changes\": [\n        {\n"
      "          \"field\": \"Lock\",\n          \"before\": \"No\",\n"
      "          \"after\": \"Yes\"\n        }\n      ]\n    }",
      "      \"list\": \"radio\",\n      \"kind\": \"removed\",\n",
      "\"rowB\": null\n",
  };
  // Each fragment is looked up separately, so their order in the output is not checked.
  for (const char* part : expected) EXPECT_NE(r.out.find(part), std::string::npos) << part;
  EXPECT_NE(r.out.find(zero), std::string::npos) << r.out;

  // Comparing a file with itself must give "same": true and status 0, and --brief drops the
  // "differences" key altogether.
  const auto brief = RunCli({"diff", "--json", "--brief", a, a});
  EXPECT_EQ(brief.status, 0);
  EXPECT_NE(brief.out.find("\"same\": true,"), std::string::npos) << brief.out;
  EXPECT_EQ(brief.out.find("differences"), std::string::npos) << brief.out;
}

}  // namespace
}  // namespace tivane
