// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ReadBackCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::BuildDatabase;

TEST(ReadBackCheck, TheSameDatabaseIsVerified) {
  const ChannelDatabase db = BuildDatabase(2, 4, 12);
  const ReadBackResult r = CompareReadBack(db, db);
  EXPECT_TRUE(r.same);
  EXPECT_EQ(r.Report(), "Verified: the receiver holds exactly what was sent.");
}

// Each change touches one record or one list and must give one difference, however many fields are
// involved. The report is the heading line followed by that text.
TEST(ReadBackCheck, NamesTheRecordAndFieldThatDiffer) {
  const ChannelDatabase sent = BuildDatabase(2, 4, 12);
  struct Case {
    const char* what;
    std::function<void(ChannelDatabase&)> change;
    std::string expected;
  };
  const Case cases[] = {
      {"a program field",
       [](ChannelDatabase& db) {
         // Position 4 is reported as TV program 5, counted from 1, under the name that was sent.
         // Two fields of the same record are joined by a semicolon into a single difference.
         auto node = std::next(db.TvPrograms().begin(), 4);
         ProgramRecord p = *node;
         p.SetAudPid(6121);
         p.SetProgName("ZDF HD");
         db.Replace(ProgramListKind::Tv, node, p);
       },
       "TV program 5 \"Program 4\": ProgName Program 4 sent, ZDF HD received; AudPid 102 sent, "
       "6121 received"},
      {"an identity only",
       [](ChannelDatabase& db) {
         TransponderRecord t = *db.Transponders().begin();
         // 77 is 0x4D, and identities are shown as four hex digits, hence 004D. Unlike DiffLists,
         // this comparison must report a change of number alone, since the receiver should hold
         // the very same records.
         t.SetTpID(77);
         db.Replace(db.Transponders().begin(), t);
       },
       "transponder 1 \"10700 Hor\": TpID 0000 sent, 004D received"},
      {"a missing radio program",
       [](ChannelDatabase& db) {
         // When the list lengths differ, the counts are reported.
         db.Remove(ProgramListKind::Radio, std::prev(db.RadioPrograms().end()));
       },
       "radio programs: 1 sent, 0 received"},
  };
  for (const Case& c : cases) {
    ChannelDatabase received = sent;
    c.change(received);
    const ReadBackResult r = CompareReadBack(sent, received);
    EXPECT_FALSE(r.same) << c.what;
    // Stops the test before differences[0] is read from an empty list.
    ASSERT_EQ(r.differences.size(), 1u) << c.what;
    EXPECT_EQ(r.differences[0], c.expected) << c.what;
    EXPECT_EQ(r.Report(), "The receiver does not hold what was sent:\n" + c.expected) << c.what;
  }
}

TEST(ReadBackCheck, ListsTheFirstDifferencesAndCountsTheRest) {
  const ChannelDatabase sent = BuildDatabase(1, 2, 30);
  ChannelDatabase received = sent;
  for (auto node = received.TvPrograms().begin(); node != received.TvPrograms().end(); ++node) {
    ProgramRecord p = *node;
    p.SetLock(1);
    // The loop goes on from node after replacing its record, so Replace must leave that iterator
    // valid.
    received.Replace(ProgramListKind::Tv, node, p);
  }
  const ReadBackResult r = CompareReadBack(sent, received);
  EXPECT_EQ(r.differences.size(), static_cast<size_t>(kReadBackDifferencesListed));
  // Every TV program differs in its lock, so the total is the TV count. Those beyond the listed
  // limit are only counted, 17 of them here.
  EXPECT_EQ(r.moreDifferences, received.TvCount() - kReadBackDifferencesListed);
  EXPECT_EQ(r.differences[0], "TV program 1 \"Program 0\": Lock No sent, Yes received");
  EXPECT_NE(r.Report().find("... and 17 more differences."), std::string::npos) << r.Report();
}

}  // namespace
}  // namespace tivane
