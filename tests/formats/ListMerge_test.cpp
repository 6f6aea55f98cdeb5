// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ListMerge.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "db/SatellitePlace.h"
#include "formats/sdx/SdxTexts.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"

namespace tivane {
namespace {

using testing::MakeProgram;
using testing::MakeSatellite;
using testing::MakeTransponder;
using testing::ScriptedReporter;

// Frequencies are in kHz and symbol rates in kS/s, so 11494000 with 22000 is 11494 MHz at 22000
// kS/s. Polarisation 0 is the horizontal one of the Kestrel database below.
ListTransponder Transponder(uint32_t frequency, uint8_t polarisation = 0,
                            uint32_t symbolRate = 27500, bool dvbS2 = false) {
  ListTransponder t;
  t.frequency = frequency;
  t.symbolRate = symbolRate;
  t.polarisation = polarisation;
  t.dvbS2 = dvbS2;
  return t;
}

// Gives every service both a video and an audio PID; the tests below look for the resulting
// programs in the TV list.
ListService Service(uint16_t serviceId, const std::string& name) {
  ListService s;
  s.serviceId = serviceId;
  s.name = name;
  s.videoPid = 101;
  s.audioPid = 102;
  s.pcrPid = 101;
  return s;
}

// The position is in tenths of a degree, east positive and west negative: 192 is 19.2E and -451 is
// 45.1W.
ChannelList OneSatellite(int position, std::vector<ListTransponder> transponders) {
  ChannelList list;
  ListSatellite sat;
  sat.position = position;
  sat.name = "Kestrel";
  sat.transponders = std::move(transponders);
  list.satellites.push_back(sat);
  return list;
}

// A database holding Kestrel at 19.2E: transponder 7 on 11494 MHz H with one program, and a
// second satellite at 19.2E on C band.
ChannelDatabase KestrelDatabase() {
  ChannelDatabase db;
  // Both satellites stand at position 192, so only the band set by SetBandLnb tells them apart:
  // false for the Ku satellite 3, true for the C band satellite 4.
  SatelliteRecord ku = MakeSatellite(3, "Kestrel old", 192);
  SetBandLnb(ku, false);
  db.AppendSatellite(ku);
  SatelliteRecord c = MakeSatellite(4, "Kestrel C", 192);
  SetBandLnb(c, true);
  db.AppendSatellite(c);
  db.AppendTransponder(MakeTransponder(3, 7, 11494000, 22000, 0));
  ProgramRecord program = MakeProgram(7, 3, "Kept", 55);
  // The favourite mark is data that no channel list carries. A later test checks that an update
  // from a list leaves it alone.
  program.SetFavourite(1);
  db.AppendProgram(ProgramListKind::Tv, program);
  return db;
}

// A list for a satellite already there updates the transponders it matches, keeping their
// identities, so that the programs on them stay linked. Transponder 7 is 11494 MHz H, 22000 kS/s.
TEST(ListMerge, MatchingTranspondersAreUpdatedInPlace) {
  struct Case {
    const char* what;
    ListTransponder transponder;
    int added, updated;
    uint32_t frequencyOfTp7;
  };
  // The cases lie on both sides of each limit. A distance of 2000 kHz still matches and 2001 kHz
  // does not; a symbol rate of 24200 is 10 % above 22000 and matches, while 27500 is 25 % above
  // and does not. An entry that does not match is added beside transponder 7, which then keeps
  // 11494000.
  const Case cases[] = {
      {"1.5 MHz higher", Transponder(11495500, 0, 22000), 0, 1, 11495500},
      {"2 MHz lower, symbol rate 10 % higher", Transponder(11492000, 0, 24200), 0, 1, 11492000},
      {"2.001 MHz away", Transponder(11496001, 0, 22000), 1, 0, 11494000},
      {"symbol rate 25 % higher", Transponder(11494000, 0, 27500), 1, 0, 11494000},
      {"other polarisation", Transponder(11494000, 1, 22000), 1, 0, 11494000},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh database, since the merge changes it in place.
    ChannelDatabase db = KestrelDatabase();
    ScriptedReporter reporter;
    const ImportSummary s = MergeChannelList(db, OneSatellite(192, {c.transponder}), {}, reporter);
    EXPECT_EQ(s.satellites.updated, 1) << c.what;
    EXPECT_EQ(s.satellites.added, 0) << c.what;
    EXPECT_EQ(s.transponders.added, c.added) << c.what;
    EXPECT_EQ(s.transponders.updated, c.updated) << c.what;
    const TransponderNode tp7 = db.FindTransponder(7);
    // The iterator must be checked before the lines below dereference it.
    ASSERT_NE(tp7, db.Transponders().end());
    EXPECT_EQ(tp7->Freq(), c.frequencyOfTp7) << c.what;
    EXPECT_EQ(tp7->SatID(), 3) << c.what;
    // The program refers to its transponder by identity, so an update that gave the transponder a
    // new one would leave the program without it.
    EXPECT_EQ(db.TvPrograms().front().TpID(), 7) << c.what;
    EXPECT_EQ(db.SatelliteCount(), 2) << c.what;
  }
}

// Entries of one list are one transponder only when identical: narrow carriers close together,
// and a row of wide ones each within 2 MHz of the next, all stay apart.
TEST(ListMerge, EntriesOfOneListMergeOnlyWhenIdentical) {
  struct Case {
    const char* what;
    int position;
    std::vector<ListTransponder> transponders;
    int kept;
  };
  // Builds a row of evenly spaced entries: a start of 11522000 with a step of 1100 and a count of
  // 6 ends at 11522000 + 5 * 1100 = 11527500.
  auto carriers = [](uint32_t from, uint32_t step, int count, uint8_t polarisation,
                     uint32_t symbolRate) {
    std::vector<ListTransponder> row;
    for (int i = 0; i < count; ++i)
      row.push_back(Transponder(from + static_cast<uint32_t>(i) * step, polarisation, symbolRate));
    return row;
  };
  // In the chain of wide carriers, 11494000, 11495500 and 11497000, each neighbour lies within 2
  // MHz while the ends are 3 MHz apart. The tolerance used against the database would join some of
  // them, so it must not be applied within one list.
  const Case cases[] = {
      {"six SCPC carriers 1.1 MHz apart", 420, carriers(11522000, 1100, 6, 1, 2000), 6},
      {"ten 257 kS/s carriers 500 kHz apart", -220, carriers(3816200, 500, 10, 3, 257), 10},
      {"940 kS/s beside 285 kS/s",
       192,
       {Transponder(11694000, 1, 940), Transponder(11695000, 1, 285)},
       2},
      {"a chain of wide carriers 1.5 MHz apart", 192, carriers(11494000, 1500, 3, 0, 27500), 3},
      {"the same frequency at two symbol rates",
       192,
       {Transponder(11494000, 0, 27500), Transponder(11494000, 0, 22000)},
       2},
      {"one entry twice", 192, {Transponder(11494000, 0, 27500), Transponder(11494000, 0, 27500)},
       1},
  };
  for (const Case& c : cases) {
    // The database starts empty, so every entry kept must count as added. The repeated entry must
    // not show up as an update of its twin.
    ChannelDatabase db;
    ScriptedReporter reporter;
    const ImportSummary s = MergeChannelList(db, OneSatellite(c.position, c.transponders), {}, reporter);
    EXPECT_EQ(db.TransponderCount(), c.kept) << c.what;
    EXPECT_EQ(s.transponders.added, c.kept) << c.what;
    EXPECT_EQ(s.transponders.updated, 0) << c.what;
  }
}

// Across lists each transponder of the database is taken by the nearest entry only; the other
// entries are added, and no entry reaches a transponder through another.
TEST(ListMerge, AcrossListsTheNearestEntryTakesATransponder) {
  ChannelDatabase db = KestrelDatabase();  // 11494 MHz H, 22000 kS/s
  ScriptedReporter reporter;
  // The entries lie 1500, 300 and 3000 kHz from the transponder in the database. The second one
  // takes it although the first is also in reach and comes earlier in the list. The third is only
  // 1500 kHz from the first entry, but that does not bring it within reach.
  const ImportSummary s = MergeChannelList(
      db,
      OneSatellite(192, {Transponder(11495500, 0, 22000), Transponder(11494300, 0, 22000),
                         Transponder(11497000, 0, 22000)}),
      {}, reporter);
  EXPECT_EQ(s.transponders.updated, 1);
  EXPECT_EQ(s.transponders.added, 2);
  EXPECT_EQ(db.FindTransponder(7)->Freq(), 11494300u);
  // One transponder updated in place and two added make three.
  EXPECT_EQ(db.TransponderCount(), 3);
}

TEST(ListMerge, SatellitesAreTheSameByPositionAndBand) {
  ChannelDatabase db = KestrelDatabase();
  ScriptedReporter reporter;
  // One satellite of the list carries a transponder in each band, and the database keeps a
  // separate satellite for each band, so this single entry has to be split between two records.
  ChannelList list = OneSatellite(192, {Transponder(3800000), Transponder(12000000)});
  // The copy is made before push_back, which may move the vector's elements and would leave a
  // reference to the first one dangling.
  ListSatellite west = list.satellites[0];
  west.position = -192;
  list.satellites.push_back(west);
  const ImportSummary s = MergeChannelList(db, list, {}, reporter);
  EXPECT_EQ(s.satellites.updated, 2);  // Ku and C band at 19.2E
  EXPECT_EQ(s.satellites.added, 2);    // 19.2W, C and Ku band
  ASSERT_EQ(db.SatelliteCount(), 4);
  // New satellites are appended, so the third record is the first one added. It is the C band one,
  // as the 3800000 kHz transponder comes first in the list.
  const SatelliteRecord& added = *std::next(db.Satellites().begin(), 2);
  // Identities 3 and 4 are taken, so the two new satellites get 0 and 1.
  EXPECT_EQ(added.SatID(), 0);  // the first free identity
  EXPECT_TRUE(IsCBandSatellite(added));
  EXPECT_EQ(OrbitalPosition(added), -192);
  EXPECT_EQ(added.Name(), "Kestrel");
  EXPECT_EQ(db.Transponders().back().SatID(), 1);
  // The C-band transponder went to the C-band satellite.
  const auto cBand = std::find_if(db.Transponders().begin(), db.Transponders().end(),
                                  [](const TransponderRecord& t) { return t.Freq() == 3800000; });
  // The search stops at the first transponder on 3800000 kHz, which belongs to 19.2E because that
  // satellite stands before the western one in the list.
  EXPECT_EQ(cBand->SatID(), 4);
}

TEST(ListMerge, ProgramsAreTheSameByTransponderAndServiceId) {
  ChannelDatabase db = KestrelDatabase();
  ScriptedReporter reporter;
  ListTransponder t = Transponder(11494000, 0, 22000);
  // Service 55 is already on transponder 7 and is updated, taking the new name; service 56 is not
  // there and is added behind it.
  t.services = {Service(55, "Renamed"), Service(56, "New")};
  const ImportSummary s = MergeChannelList(db, OneSatellite(192, {t}), {}, reporter);
  EXPECT_EQ(s.programs.updated, 1);
  EXPECT_EQ(s.programs.added, 1);
  ASSERT_EQ(db.TvCount(), 2);
  const ProgramRecord& renamed = db.TvPrograms().front();
  EXPECT_EQ(renamed.ProgName(), "Renamed");
  EXPECT_EQ(renamed.Favourite(), 1);  // what the person set stays
  EXPECT_EQ(renamed.TpID(), 7);
  EXPECT_EQ(db.TvPrograms().back().ServiceID(), 56);
}

TEST(ListMerge, DvbS2AndSatellitesNotChosenAreSkipped) {
  struct Case {
    const char* what;
    // Positions to import; an empty list lets every satellite through.
    std::vector<int> positions;
    bool includeDvbS2;
    int transponders, dvbS2, otherSatellites;
  };
  const Case cases[] = {
      // A transponder counts as one record, or as its programs when it has some.
      {"DVB-S only", {}, false, 1, 1, 0},
      {"with DVB-S2", {}, true, 2, 0, 0},
      {"another satellite chosen", {130}, true, 0, 0, 2},
      {"this satellite chosen", {130, 192}, false, 1, 1, 0},
  };
  for (const Case& c : cases) {
    // The list holds one plain DVB-S transponder without programs and one DVB-S2 transponder with
    // a single program. When the satellite is not chosen, otherSatellites is therefore 1 for the
    // first and 1 for the program of the second.
    ListTransponder s2 = Transponder(11700000, 0, 27500, true);
    s2.services = {Service(1, "HD")};
    ChannelDatabase db;
    ScriptedReporter reporter;
    ImportOptions options;
    options.positions = c.positions;
    options.includeDvbS2 = c.includeDvbS2;
    const ImportSummary s =
        MergeChannelList(db, OneSatellite(192, {Transponder(11000000), s2}), options, reporter);
    EXPECT_EQ(db.TransponderCount(), c.transponders) << c.what;
    EXPECT_EQ(s.dvbS2, c.dvbS2) << c.what;
    EXPECT_EQ(s.otherSatellites, c.otherSatellites) << c.what;
    // Skipped transponders are counted alike whatever the reason, so the two in the list less
    // those kept is what remains.
    EXPECT_EQ(s.transponders.skipped, 2 - c.transponders) << c.what;
  }
}

TEST(ListMerge, LimitsStopTheImportAndKeepWhatCameBefore) {
  struct Case {
    const char* what;
    // Each case owns its database, and the loop takes the case by reference, because the merge
    // writes to it.
    ChannelDatabase db;
    const char* warning;
  };
  ChannelDatabase fullOfPrograms = testing::BuildDatabase(1, 1, kMaxPrograms);
  Case cases[] = {
      {"satellites", testing::BuildDatabase(kMaxSatellites, kMaxSatellites, 0),
       sdx_texts::kTooManySatellites},
      {"transponders", testing::BuildDatabase(1, kMaxTransponders, 0),
       sdx_texts::kTooManyTransponders},
      {"programs", fullOfPrograms, sdx_texts::kTooManyPrograms},
  };
  for (Case& c : cases) {
    // One satellite, one transponder and one program are offered together, so whichever list is
    // full, the import runs into it.
    ListTransponder t = Transponder(12345000);
    t.services = {Service(9, "One more")};
    ChannelList list = OneSatellite(-451, {t});
    ScriptedReporter reporter;
    const int before = c.db.SatelliteCount();
    ImportOptions options;
    const ImportSummary s = MergeChannelList(c.db, list, options, reporter);
    EXPECT_TRUE(s.limitReached) << c.what;
    // Comparing the whole vector also checks that the warning is given once and that no other
    // message comes with it.
    EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{c.warning}) << c.what;
    // Only a loss is ruled out here: when transponders or programs are what is full, the new
    // satellite may already have been added before the import stops.
    EXPECT_GE(c.db.SatelliteCount(), before) << c.what;
  }
}

TEST(ListMerge, NamesArriveAsTheReceiverShowsThem) {
  ListTransponder t = Transponder(11000000);
  // The first name begins with U+015E in UTF-8. It is stored as the single byte 0xDE of ISO
  // 8859-9, after the byte 0x05 with which DVB text selects that table. The second name is U+2122,
  // which ends up as "?" and is the one replaced character counted.
  t.services = {Service(1, "\xc5\x9eOW TV"), Service(2, "\xe2\x84\xa2")};
  ChannelDatabase db;
  ScriptedReporter reporter;
  const ImportSummary s = MergeChannelList(db, OneSatellite(420, {t}), {}, reporter);
  EXPECT_EQ(db.TvPrograms().front().ProgName(), "\x05\xdeOW TV");
  EXPECT_EQ(db.TvPrograms().back().ProgName(), "?");
  EXPECT_EQ(s.replacedCharacters, 1);

  // A named encoding holds for the satellites' names too.
  ChannelList list = OneSatellite(420, {Transponder(11000000)});
  // The byte 0xFC is not valid UTF-8 here; it is a letter only under the encoding named in the
  // options below.
  list.satellites[0].name = "T\xfcrksat";
  ChannelDatabase latin;
  ImportOptions options;
  options.encoding = *ParseNameEncoding("iso-8859-9");
  (void)MergeChannelList(latin, list, options, reporter);
  // The letter keeps its byte, as the encoding is already ISO 8859-9; only the table byte 0x05 is
  // put in front.
  EXPECT_EQ(latin.Satellites().front().Name(), "\x05T\xfcrksat");
}

}  // namespace
}  // namespace tivane
