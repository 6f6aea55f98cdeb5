// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/CliFixture.h"
#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"

namespace tivane {
namespace {

using testing::RunCli;
using testing::SaveDbmList;
using testing::TempFolder;

// Runs the check command through RunCli on small DBM files built in a temporary folder and judges
// it by exit status, by text on stdout or stderr, and by the file it writes. The inputs are a list
// without findings, one with a single warning and one with a single error, the last built by
// ListWithAnOrphan. The repair test feeds the repaired file back into check and list, so the
// result is judged from disk and not from the first run's report alone.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A DBM file as a receiver list may come: a program whose transponder slot is empty.
std::string ListWithAnOrphan(const TempFolder& folder) {
  using namespace testing;
  DbmBuilder dbm;
  // Transponder slot 0 is filled, while "Lost" points at transponder 5, which is what makes it the
  // orphan. It is the second TV program, so reports call it TV 2 and row 2.
  dbm.Satellite(0, MakeSatelliteSlot("Astra"))
      .Transponder(0, MakeTransponderSlot(0, 11778))
      .Program(0, MakeProgramSlot("Das Erste", 0, 0, ProgramSlot::kServiceTv, 1))
      .Program(1, MakeProgramSlot("Lost", 0, 5, ProgramSlot::kServiceTv, 2));
  return testing::WriteBytes(folder, "orphan.DBM", dbm.Build());
}

TEST(CheckCommand, ExitStatusTellsErrorsFromTrouble) {
  TempFolder folder;
  const std::string clean = SaveDbmList(folder, "clean.DBM", testing::BuildCleanList());
  ChannelDatabase slow = testing::BuildCleanList();
  TransponderRecord t = slow.Transponders().front();
  // 500 lies below the accepted 1000-45000 kS/s, which gives one warning and no error. The record
  // is changed as a copy and put back with Replace.
  t.SetSymbolRate(500);
  slow.Replace(slow.Transponders().begin(), t);
  const std::string warned = SaveDbmList(folder, "warned.DBM", slow);
  const std::string orphan = ListWithAnOrphan(folder);

  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;  // a part of stdout, or of stderr for status 2
  };
  // Status 0 covers warnings too, unless --strict turns them into 1. An error gives 1 by itself,
  // and 2 stands for a run that could not check: a missing file, a wrong number of files, or bad
  // options. The two --fix cases give one half of the pair each.
  const Case cases[] = {
      {{"check", clean}, 0, "0 errors, 0 warnings, 0 notes"},
      {{"check", warned}, 0, "S.Rate: symbol rate 500 kS/s is outside 1000-45000"},
      {{"check", warned, "--strict"}, 1, "0 errors, 1 warning, 0 notes"},
      {{"check", orphan}, 1, "error: TV 2 \"Lost\", TpID: its transponder (TpID 5) is missing"},
      {{"check", folder.File("none.DBM")}, 2, "none.DBM"},
      {{"check"}, 2, "give one FILE"},
      {{"check", clean, warned}, 2, "give one FILE"},
      {{"check", orphan, "--fix"}, 2, "--fix and -o OUT.DBM go together"},
      {{"check", orphan, "-o", folder.File("x.DBM")}, 2, "--fix and -o OUT.DBM go together"},
      {{"check", clean, "--sat", "north"}, 2, "north"},
  };
  for (const Case& c : cases) {
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back() << "\n" << r.out << r.err;
    EXPECT_TRUE(Has(c.status == 2 ? r.err : r.out, c.out)) << c.out << "\n" << r.out << r.err;
  }
}

TEST(CheckCommand, FixWritesTheRepairedListAndChecksIt) {
  TempFolder folder;
  const std::string orphan = ListWithAnOrphan(folder);
  // The input's bytes are kept from before the run, so the later comparison shows that --fix wrote
  // to the -o path and left the source as it was.
  const std::string before = testing::ReadTestFile(orphan);
  const std::string fixed = folder.File("fixed.DBM");

  const auto r = RunCli({"check", orphan, "--fix", "-o", fixed});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(Has(r.out, "Removed 1 program whose transponder or satellite is missing.\n")) << r.out;
  EXPECT_FALSE(Has(r.out, "error:")) << r.out;
  EXPECT_EQ(testing::ReadTestFile(orphan), before);

  // A second run without --fix must find no error in the saved file.
  const auto again = RunCli({"check", fixed});
  EXPECT_EQ(again.status, 0) << again.out << again.err;
  const auto tv = RunCli({"list", fixed, "--table", "tv"});
  EXPECT_TRUE(Has(tv.out, "Das Erste")) << tv.out;
  EXPECT_FALSE(Has(tv.out, "Lost")) << tv.out;
}

TEST(CheckCommand, JsonHasTheCountsAndEveryFinding) {
  TempFolder folder;
  const std::string orphan = ListWithAnOrphan(folder);
  const auto r = RunCli({"check", orphan, "--json"});
  EXPECT_EQ(r.status, 1) << r.err;
  // The path is pasted in as it stands, so this exact match relies on the temporary path having no
  // character that JSON escapes. The row counts from 1: program slot 1 is row 2.
  const std::string expected = "{\n  \"file\": \"" + orphan +
                               "\",\n  \"errors\": 1,\n  \"warnings\": 0,\n  \"notes\": 0,\n"
                               "  \"findings\": [\n    {\n      \"severity\": \"error\",\n"
                               "      \"list\": \"tv\",\n      \"row\": 2,\n"
                               "      \"name\": \"Lost\",\n      \"field\": \"TpID\",\n"
                               "      \"text\": \"its transponder (TpID 5) is missing\"\n    }\n  ]\n}\n";
  EXPECT_EQ(r.out, expected);

  const auto fixed = RunCli({"check", orphan, "--json", "--fix", "-o", folder.File("fixed.DBM")});
  // Status and findings describe the list after the repair: the same input that gave 1 above now
  // gives 0 and an empty findings array.
  EXPECT_EQ(fixed.status, 0) << fixed.err;
  EXPECT_TRUE(Has(fixed.out, "\"repaired\": \"Removed 1 program whose transponder or satellite is "
                             "missing.\",\n  \"findings\": []"))
      << fixed.out;
}

}  // namespace
}  // namespace tivane
