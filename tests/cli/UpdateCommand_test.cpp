// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/CliFixture.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::RunCli;
using testing::SaveDbmList;
using testing::TempFolder;

// Runs the update command on a saved channel list and a satellites.xml, and checks the printed
// change list, the exit status and the list it writes. The one test does a dry run and then two
// real runs with different flags, each starting from the same old list, and reads the results back
// through the list command. Has is the substring check for output that is not compared whole.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A satellites.xml for 19.2E: 11494 H as it is, 12187 H now 12188 H 29700, 10729 V new; the
// clean list's third transponder of Astra is not there.
const char* kNewer =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n"
    "\t<sat name=\"19.2E Astra 1N\" flags=\"0\" position=\"192\">\n"
    "\t\t<transponder frequency=\"11494000\" symbol_rate=\"22000000\" polarization=\"0\" "
    "fec_inner=\"3\" system=\"0\" modulation=\"1\"/>\n"
    "\t\t<transponder frequency=\"12188000\" symbol_rate=\"29700000\" polarization=\"0\" "
    "fec_inner=\"3\" system=\"0\" modulation=\"1\"/>\n"
    "\t\t<transponder frequency=\"10729000\" symbol_rate=\"22000000\" polarization=\"1\" "
    "fec_inner=\"3\" system=\"0\" modulation=\"1\"/>\n"
    "\t</sat>\n</satellites>\n";

TEST(UpdateCommand, PrintsTheChangeListAndAppliesWhatIsAskedFor) {
  TempFolder folder;
  ChannelDatabase db = testing::BuildCleanList();
  // 11778 V27500 has no counterpart in kNewer, so it becomes the gone entry; Gone TV sits on it
  // and accounts for that entry's (1 programs).
  db.AppendTransponder(testing::MakeTransponder(0, 3, 11778000, 27500, 1));
  db.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(3, 0, "Gone TV", 7));
  const std::string list = SaveDbmList(folder, "KANAL.DBM", db);
  const std::string newer = folder.Write("satellites.xml", kNewer);
  const std::string out = folder.File("new.DBM");

  const auto dry = RunCli({"update", list, "--from", newer, "--dry-run"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  // 12187 H27500 and 12188 H29700 must pair up as one change, not as one gone and one new,
  // although frequency and symbol rate both differ.
  EXPECT_EQ(dry.out,
            "new: 19.2E Astra: 10729 V22000\n"
            "changed: 19.2E Astra: 12187 H27500 -> 12188 H29700 (1 programs)\n"
            "gone: 19.2E Astra: 11778 V27500 (1 programs) [not applied]\n"
            "1 new, 1 changed, 1 gone\n");

  const auto kept = RunCli({"update", list, "--from", newer, "-o", out});
  EXPECT_EQ(kept.status, 0) << kept.err;
  EXPECT_TRUE(Has(kept.out, "1 transponders added, 1 changed, 0 removed with 0 programs")) << kept.out;
  const auto tv = RunCli({"list", out, "--table", "tv"});
  EXPECT_TRUE(Has(tv.out, "Gone TV")) << tv.out;
  EXPECT_TRUE(Has(RunCli({"list", out, "--table", "tp"}).out, "12188\t29700")) << "changed";

  // Reads the old list again, not out, so 12187 still counts as changed; --no-add-new holds back
  // 10729, hence 0 added.
  const auto removed = RunCli({"update", list, "--from", newer, "--remove-gone", "--no-add-new",
                               "-o", out});
  EXPECT_EQ(removed.status, 0) << removed.err;
  EXPECT_TRUE(Has(removed.out, "0 transponders added, 1 changed, 1 removed with 1 programs\n"
                               "removed with its transponder: Gone TV\n"))
      << removed.out;
  EXPECT_FALSE(Has(RunCli({"list", out, "--table", "tv"}).out, "Gone TV"));

  // Status 2 stands for bad arguments: no --from, neither -o nor --dry-run, or contradicting
  // flags. A source file that does not exist gives 1.
  EXPECT_EQ(RunCli({"update", list, "-o", out}).status, 2);
  EXPECT_EQ(RunCli({"update", list, "--from", newer}).status, 2);
  EXPECT_EQ(RunCli({"update", list, "--from", newer, "--add-new", "--no-add-new", "--dry-run"}).status, 2);
  EXPECT_EQ(RunCli({"update", list, "--from", folder.File("none.xml"), "--dry-run"}).status, 1);
}

}  // namespace
}  // namespace tivane
