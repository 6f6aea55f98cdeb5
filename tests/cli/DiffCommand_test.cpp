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

TEST(DiffCommand, ExitsZeroForTheSameChannelsOneForADifferenceAndTwoForTrouble) {
  TempFolder folder;
  const ChannelDatabase db = testing::BuildDatabase(2, 6, 20);
  const std::string a = SaveDbmList(folder, "A.DBM", db);
  const std::string same = SaveDbmList(folder, "same.DBM", db);
  ChannelDatabase changed = db;
  ProgramRecord p = changed.TvPrograms().front();
  p.SetLock(1);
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

  EXPECT_EQ(RunCli({"diff", a}).status, 2);
  EXPECT_EQ(RunCli({"diff", a, b, "--fast"}).status, 2);
  const auto missing = RunCli({"diff", a, folder.File("none.DBM")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.DBM"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace tivane
