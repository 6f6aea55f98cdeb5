// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ListDiff.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::MakeProgram;
using testing::MakeSatellite;
using testing::MakeTransponder;

// One satellite at 19.2E with two transponders and three TV programs and one radio program.
ChannelDatabase SmallList() {
  // MakeTransponder takes the satellite number first, then the TpID, the frequency in kHz, the
  // symbol rate and the polarisation; the texts expected further down show polarisation 0 as Hor
  // and 1 as Ver. TpID 0 is therefore 11494 Hor and TpID 1 is 11953 Ver.
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "ASTRA", 192));
  db.AppendTransponder(MakeTransponder(0, 0, 11494000, 22000, 0));
  db.AppendTransponder(MakeTransponder(0, 1, 11953000, 27500, 1));
  // The list order matters to the cases below, which address TV programs by position: 0 is Das
  // Erste, 1 is ZDF HD, 2 is 3sat. Changing it changes the positions in the expected texts.
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "Das Erste", 10301));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "ZDF HD", 28006));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "3sat", 28007));
  ProgramRecord radio = MakeProgram(0, 0, "Bayern 3", 28403);
  radio.SetRadio(1);
  db.AppendProgram(ProgramListKind::Radio, radio);
  return db;
}

// Steps n places on from begin(), so n counts from 0 and must not be greater than the list's size;
// n equal to the size gives end(), which may not be dereferenced.
template <typename List>
auto Nth(const List& list, int n) {
  return std::next(list.begin(), n);
}

// Builds b by hand with satellite 7 in place of 0 and TpIDs 40 and 41 in place of 0 and 1, then
// points each program at the new numbers. The links lead to the same carriers as in a, so the
// comparison has to pair records by what they describe and not by SatID or TpID.
TEST(ListDiff, ListsThatHoldTheSameChannelsAreTheSameWhateverTheirIdentities) {
  const ChannelDatabase a = SmallList();
  ChannelDatabase b;
  // The same channels, numbered differently.
  b.AppendSatellite(MakeSatellite(7, "ASTRA", 192));
  b.AppendTransponder(MakeTransponder(7, 40, 11494000, 22000, 0));
  b.AppendTransponder(MakeTransponder(7, 41, 11953000, 27500, 1));
  for (const ProgramRecord& p : a.TvPrograms()) {
    ProgramRecord q = p;
    q.SetSatID(7);
    // TpID 0 becomes 40 and 1 becomes 41, matching the transponders appended above. The cast is
    // there because the sum is an int.
    q.SetTpID(static_cast<uint16_t>(p.TpID() + 40));
    b.AppendProgram(ProgramListKind::Tv, q);
  }
  ProgramRecord radio = a.RadioPrograms().front();
  radio.SetSatID(7);
  radio.SetTpID(40);
  b.AppendProgram(ProgramListKind::Radio, radio);
  const ListDiff diff = DiffLists(a, b);
  EXPECT_TRUE(diff.Same()) << diff.Report(false);
  // Report(true) is the brief form, and it must say in words that nothing differs.
  EXPECT_NE(diff.Report(true).find("The two lists hold the same channels."), std::string::npos);
}

// A DBM file stores each transponder's satellite number a second time (TpAux); a satellite
// that moved to another place therefore changes that copy too, which is no change of a channel.
TEST(ListDiff, TheSatelliteNumberATransponderCarriesIsNoChange) {
  const ChannelDatabase a = SmallList();
  ChannelDatabase b;
  for (const SatelliteRecord& s : a.Satellites()) b.AppendSatellite(s);
  // The loop variable is a copy, so setting TpAux leaves the records of a as they were and only b
  // gets the value 3.
  for (TransponderRecord t : a.Transponders()) {
    t.SetTpAux(3);
    b.AppendTransponder(t);
  }
  for (const ProgramRecord& p : a.TvPrograms()) b.AppendProgram(ProgramListKind::Tv, p);
  for (const ProgramRecord& p : a.RadioPrograms()) b.AppendProgram(ProgramListKind::Radio, p);
  const ListDiff diff = DiffLists(a, b);
  EXPECT_TRUE(diff.Same()) << diff.Report(false);
}

// Each case makes one edit to a copy of the small list and must yield exactly one entry, with its
// list, kind and full text. The comparison is then run with the arguments swapped to check that it
// mirrors.
TEST(ListDiff, NamesWhatWasAddedRemovedChangedAndMoved) {
  struct Case {
    const char* what;
    std::function<void(ChannelDatabase&)> change;
    DiffList list;
    DiffEntry::Kind kind;
    std::string text;
  };
  const Case cases[] = {
      {"a field changed",
       [](ChannelDatabase& db) {
         // Position 1 is ZDF HD. The record is copied, altered and put back in the same place, so
         // only the field differs and no move may be reported.
         ProgramRecord p = *Nth(db.TvPrograms(), 1);
         p.SetAudPid(6121);
         db.Replace(ProgramListKind::Tv, Nth(db.TvPrograms(), 1), p);
       },
       DiffList::TvPrograms, DiffEntry::Kind::Changed,
       "changed: TV program \"ZDF HD\" (service 28006 on 11953 Ver, 19.2E): AudPid 102 -> 6121"},
      {"a program moved",
       [](ChannelDatabase& db) {
         // Moving the first program before end() puts it last. Positions in the text count from 1,
         // so it goes from 1 to 3; the other two each slip forward one place and must not be
         // reported for it.
         db.MoveBefore(ProgramListKind::Tv, Nth(db.TvPrograms(), 0), db.TvPrograms().end());
       },
       DiffList::TvPrograms, DiffEntry::Kind::Moved,
       "moved: TV program \"Das Erste\" (service 10301 on 11494 Hor, 19.2E) from 1 to 3"},
      {"a program added",
       [](ChannelDatabase& db) {
         db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "ZDFneo", 28014));
       },
       DiffList::TvPrograms, DiffEntry::Kind::Added,
       "added: TV program \"ZDFneo\" (service 28014 on 11953 Ver, 19.2E)"},
      {"a radio program removed",
       [](ChannelDatabase& db) { db.Remove(ProgramListKind::Radio, db.RadioPrograms().begin()); },
       DiffList::RadioPrograms, DiffEntry::Kind::Removed,
       "removed: radio program \"Bayern 3\" (service 28403 on 11494 Hor, 19.2E)"},
      {"a transponder moved in frequency is another transponder",
       [](ChannelDatabase& db) {
         // 12551500 kHz appears as 12551 in the text: the part below one MHz is cut off, not
         // rounded. The existing transponders are untouched, so this is a plain addition.
         db.AppendTransponder(MakeTransponder(0, 2, 12551500, 22000, 1));
       },
       DiffList::Transponders, DiffEntry::Kind::Added, "added: transponder 12551 Ver on 19.2E"},
      {"a transponder 1 MHz off is the same carrier, its programs too",
       [](ChannelDatabase& db) {
         // The first transponder carries Das Erste and Bayern 3. If 11494 and 11495 MHz were not
         // taken as the same carrier, those two programs would show up as further entries and
         // break the expected count of one.
         TransponderRecord t = db.Transponders().front();
         t.SetFreq(11495000);
         db.Replace(db.Transponders().begin(), t);
       },
       DiffList::Transponders, DiffEntry::Kind::Changed,
       "changed: transponder 11494 Hor on 19.2E: Freq. 11494 -> 11495"},
      {"a satellite renamed",
       [](ChannelDatabase& db) {
         // The satellite must still be paired with its old self although the name differs; the
         // entry quotes the old name and then shows both.
         SatelliteRecord s = db.Satellites().front();
         s.SetName("Astra 1");
         db.Replace(db.Satellites().begin(), s);
       },
       DiffList::Satellites, DiffEntry::Kind::Changed,
       "changed: satellite \"ASTRA\" (19.2E): Name ASTRA -> Astra 1"},
  };
  for (const Case& c : cases) {
    const ChannelDatabase a = SmallList();
    // b starts as a full copy, so whatever the comparison finds comes from c.change alone.
    ChannelDatabase b = a;
    c.change(b);
    const ListDiff diff = DiffLists(a, b);
    // This has to be an ASSERT: entries[0] is read next, and with no entries that would be out of
    // bounds.
    ASSERT_EQ(diff.entries.size(), 1u) << c.what << "\n" << diff.Report(false);
    const DiffEntry& e = diff.entries[0];
    EXPECT_EQ(e.list, c.list) << c.what;
    EXPECT_EQ(e.kind, c.kind) << c.what;
    EXPECT_EQ(e.text, c.text) << c.what;
    EXPECT_FALSE(diff.Same());
    // The other way round, an addition is a removal.
    const ListDiff back = DiffLists(b, a);
    ASSERT_EQ(back.entries.size(), 1u) << c.what;
    // Added and Removed swap, while Changed and Moved stay what they are. Only the kind is
    // compared on the way back, since the old and new values in the text change places.
    const DiffEntry::Kind mirrored = c.kind == DiffEntry::Kind::Added     ? DiffEntry::Kind::Removed
                                     : c.kind == DiffEntry::Kind::Removed ? DiffEntry::Kind::Added
                                                                          : c.kind;
    EXPECT_EQ(back.entries[0].kind, mirrored) << c.what;
  }
}

TEST(ListDiff, OneMovedProgramAmongManyIsOneMoveAndTheCountsSayIt) {
  ChannelDatabase a = SmallList();
  // The 20 programs get service ids 100 to 119, all different, so each can be told apart from the
  // others; with the three already there the TV list holds 23.
  for (int i = 0; i < 20; ++i) {
    a.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "P" + std::to_string(i),
                                                     static_cast<uint16_t>(100 + i)));
  }
  ChannelDatabase b = a;
  // Index 15 is P12 (3 + 12), and it goes before 3sat at index 2. That pushes 3sat and P0 to P11,
  // 13 programs, down by one place each, yet only P12 counts as moved.
  b.MoveBefore(ProgramListKind::Tv, Nth(b.TvPrograms(), 15), Nth(b.TvPrograms(), 2));
  const ListDiff diff = DiffLists(a, b);
  // counts is indexed by the numeric value of DiffList, so the enum's order and the array must
  // stay in step.
  const DiffCounts& tv = diff.counts[static_cast<int>(DiffList::TvPrograms)];
  EXPECT_EQ(tv.moved, 1);
  EXPECT_EQ(tv.added + tv.removed + tv.changed, 0);
  EXPECT_NE(diff.Report(true).find("TV programs: 0 added, 0 removed, 0 changed, 1 moved"),
            std::string::npos)
      << diff.Report(true);
  EXPECT_EQ(diff.Report(true).find("moved: "), std::string::npos);  // brief: counts only
}

}  // namespace
}  // namespace tivane
