// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ApplyOrder.h"

#include <gtest/gtest.h>

#include <string>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::MakeProgram;
using testing::MakeTransponder;

// The symbol rate is the same for all transponders made here, so only frequency, polarization and
// ids can tell them apart.
TransponderRecord Transponder(uint16_t tpId, uint32_t freq, uint32_t pol, uint16_t ts,
                              uint16_t net) {
  TransponderRecord t = MakeTransponder(0, tpId, freq, 27500, pol);
  t.SetTsID(ts);
  t.SetNetID(net);
  return t;
}

std::string Names(const ProgramList& list) {
  std::string names;
  // A space follows the last name too, which is why the expected strings end in one.
  for (const ProgramRecord& p : list) names += p.ProgName() + " ";
  return names;
}

TEST(ApplyOrder, EachRuleInTurnThenTheUnmatchedInTheirOrder) {
  // The current list: ids from a new scan.
  ChannelDatabase db;
  // TpIDs differ between the two lists, so they cannot be compared directly; a program's TpID only
  // leads to the transponder in its own list.
  db.AppendTransponder(Transponder(0, 11000000, 0, 1, 1));
  db.AppendTransponder(Transponder(1, 12001000, 1, 0, 0));  // no stream ids
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "Stream", 100));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "Fresh", 200));  // no match
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "Freq", 300));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "by NAME", 400));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "Also new", 500));  // no match
  db.AppendProgram(ProgramListKind::Radio, MakeProgram(0, 0, "Radio", 600));

  // The reference: the user's order, with its own TpIDs and a frequency 1 MHz off.
  ChannelDatabase ref;
  ref.AppendTransponder(Transponder(7, 11000000, 0, 1, 1));
  ref.AppendTransponder(Transponder(8, 12000000, 1, 0, 0));
  ref.AppendTransponder(Transponder(9, 12000000, 0, 0, 0));
  ref.AppendProgram(ProgramListKind::Tv, MakeProgram(8, 0, "by name", 999));
  // Service id 200 and the frequency would fit Fresh, but the polarization differs, and so does
  // the name, so no rule joins them.
  ref.AppendProgram(ProgramListKind::Tv, MakeProgram(9, 0, "Other pol", 200));
  ref.AppendProgram(ProgramListKind::Tv, MakeProgram(8, 0, "Freq renamed", 300));
  ref.AppendProgram(ProgramListKind::Tv, MakeProgram(7, 0, "Stream renamed", 100));

  const OrderSummary summary = ApplyOrder(db, ref);
  // The matched programs follow the reference: by NAME (matched without regard to case), Freq,
  // Stream. Fresh and Also new come after them in their old order.
  EXPECT_EQ(Names(db.TvPrograms()), "by NAME Freq Stream Fresh Also new ");
  EXPECT_EQ(Names(db.RadioPrograms()), "Radio ");
  EXPECT_EQ(summary.byStreamIds, 1);
  EXPECT_EQ(summary.byTransponder, 1);
  EXPECT_EQ(summary.byName, 1);
  // Radio counts here too, beside Fresh and Also new, as the reference has no radio programs.
  EXPECT_EQ(summary.unmatched, 3);
  EXPECT_TRUE(db.Modified());
  EXPECT_EQ(OrderSummaryText(summary),
            "3 programs took the order of the other list: 1 by service id with stream and network "
            "id, 1 by service id and transponder, 1 by name. 3 without a match follow in their "
            "own order.");
}

// The transponder rule takes the same carrier only: narrow carriers 1.1 MHz apart are two, each
// program takes the nearest, and a symbol rate far off is another transponder.
TEST(ApplyOrder, TheTransponderRuleTakesTheNearestSameCarrier) {
  ChannelDatabase db;
  db.AppendTransponder(MakeTransponder(0, 1, 11522000, 2000, 1));
  db.AppendTransponder(MakeTransponder(0, 2, 11523100, 2000, 1));
  db.AppendTransponder(MakeTransponder(0, 3, 12188000, 27500, 0));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "one", 10));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(2, 0, "two", 10));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(3, 0, "wide", 20));

  ChannelDatabase ref;
  // Frequencies are in kHz. Program one at 11522000 is 50 from A and 1000 from B; two at 11523100
  // is 100 from B and 1050 from A. Both share service id 10, so taking the first reference program
  // within 1 MHz would wrongly give B to one.
  ref.AppendTransponder(MakeTransponder(0, 7, 11523000, 2000, 1));
  ref.AppendTransponder(MakeTransponder(0, 8, 11522050, 2000, 1));
  // Same frequency, polarization and service id as wide, but a symbol rate of 22000 against 27500.
  // The names differ as well, so the name rule cannot join them afterwards.
  ref.AppendTransponder(MakeTransponder(0, 9, 12188000, 22000, 0));
  ref.AppendProgram(ProgramListKind::Tv, MakeProgram(9, 0, "W", 20));
  ref.AppendProgram(ProgramListKind::Tv, MakeProgram(7, 0, "B", 10));
  ref.AppendProgram(ProgramListKind::Tv, MakeProgram(8, 0, "A", 10));

  const OrderSummary summary = ApplyOrder(db, ref);
  EXPECT_EQ(Names(db.TvPrograms()), "two one wide ");
  EXPECT_EQ(summary.byTransponder, 2);
  EXPECT_EQ(summary.unmatched, 1);
}

TEST(ApplyOrder, EachReferenceProgramMatchesOnce) {
  ChannelDatabase db;
  // Neither list has transponders and the service ids are all alike, which leaves only the names
  // to match by. Both a and A fit the reference's single a; the first takes it, and A goes to the
  // end as unmatched.
  for (const char* name : {"b", "a", "A", "c"}) {
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, name, 1));
  }
  ChannelDatabase ref;
  for (const char* name : {"c", "a", "b"}) {
    ref.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, name, 1));
  }
  const OrderSummary summary = ApplyOrder(db, ref);
  EXPECT_EQ(Names(db.TvPrograms()), "c a b A ");
  EXPECT_EQ(summary.byName, 3);
  EXPECT_EQ(summary.unmatched, 1);
}

TEST(ApplyOrder, SameOrderIsNoChange) {
  ChannelDatabase db = testing::BuildDatabase(2, 10, 40);
  const ChannelDatabase ref = testing::BuildDatabase(2, 10, 40);
  const OrderSummary summary = ApplyOrder(db, ref);
  EXPECT_EQ(summary.unmatched, 0);
  // Matching alone is no change: the flag stays down when the resulting order equals the old one.
  EXPECT_FALSE(db.Modified());
}

}  // namespace
}  // namespace tivane
