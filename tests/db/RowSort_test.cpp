// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/RowSort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::MakeProgram;
using testing::MakeSatellite;
using testing::MakeTransponder;

// Exercises sorting of chosen rows in a channel database, where the chosen records trade places
// among themselves and the other rows stay put. Each sort takes a vector of list iterators, so the
// nodes must be collected from the same database that is then sorted. For programs, an empty row
// vector selects the whole TV list, and row numbers index the current order without a range check.
// The new order is read back by walking the list and joining names or ids.
std::vector<ProgramNode> TvNodes(const ChannelDatabase& db, const std::vector<int>& rows = {}) {
  std::vector<ProgramNode> all;
  for (auto it = db.TvPrograms().begin(); it != db.TvPrograms().end(); ++it) all.push_back(it);
  if (rows.empty()) return all;
  std::vector<ProgramNode> chosen;
  for (int row : rows) chosen.push_back(all[row]);
  return chosen;
}

std::string TvNames(const ChannelDatabase& db) {
  std::string names;
  for (const ProgramRecord& p : db.TvPrograms()) names += p.ProgName() + " ";
  return names;
}

// Programs on two satellites: the second satellite comes first in the list.
ChannelDatabase Programs() {
  ChannelDatabase db;
  // Satellite 1 takes the first place, so a sort that went by satellite id instead of list place
  // would put delta and alpha first.
  db.AppendSatellite(MakeSatellite(1, "B"));
  db.AppendSatellite(MakeSatellite(0, "A"));
  db.AppendTransponder(MakeTransponder(0, 10, 11000000));
  db.AppendTransponder(MakeTransponder(1, 11, 12000000));
  // Satellite 1 lists 12000000 before 10800000, so a sort by frequency has to turn these two
  // round.
  db.AppendTransponder(MakeTransponder(1, 12, 10800000));
  // There is a tie for each key: Bravo and bravo differ only in case, Bravo and echo share service
  // id 2, echo and bravo share transponder 12. The first of each pair stands earlier in the list
  // and must stay ahead.
  struct {
    const char* name;
    uint16_t sid;
    uint16_t tp;
  } programs[] = {
      {"delta", 4, 10}, {"Bravo", 2, 11}, {"echo", 2, 12}, {"alpha", 9, 10}, {"bravo", 1, 12},
  };
  for (const auto& p : programs) {
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(p.tp, p.tp == 10 ? 0 : 1, p.name, p.sid));
  }
  return db;
}

TEST(RowSort, ProgramKeysAreStableWithTies) {
  struct Case {
    ProgramSortKey key;
    std::vector<int> rows;  // empty: all
    const char* expected;
  };
  const Case cases[] = {
      {ProgramSortKey::Name, {}, "alpha Bravo bravo delta echo "},
      {ProgramSortKey::ServiceId, {}, "bravo Bravo echo delta alpha "},
      // Satellite 1 first (its list place), then frequency; ties keep their order.
      {ProgramSortKey::Transponder, {}, "echo bravo Bravo delta alpha "},
      // Only rows 0, 2 and 3 are sorted among those three places.
      {ProgramSortKey::Name, {0, 2, 3}, "alpha Bravo delta echo bravo "},
  };
  for (const Case& c : cases) {
    // A fresh list for each case, because ties keep the order they are found in and an earlier
    // sort would change the expected result.
    ChannelDatabase db = Programs();
    EXPECT_TRUE(SortPrograms(db, ProgramListKind::Tv, TvNodes(db, c.rows), c.key));
    EXPECT_EQ(TvNames(db), c.expected) << static_cast<int>(c.key);
    EXPECT_TRUE(db.Modified());
  }
}

TEST(RowSort, SortedListIsLeftAloneAndUnmodified) {
  ChannelDatabase db = Programs();
  ASSERT_TRUE(SortPrograms(db, ProgramListKind::Tv, TvNodes(db), ProgramSortKey::Name));
  // The first sort leaves the flag set, so it is cleared here to show that a sort without effect
  // does not set it again.
  db.SetModified(false);
  EXPECT_FALSE(SortPrograms(db, ProgramListKind::Tv, TvNodes(db), ProgramSortKey::Name));
  EXPECT_FALSE(db.Modified());
}

TEST(RowSort, TranspondersByFrequencyAmongTheirPlaces) {
  ChannelDatabase db = Programs();
  std::vector<TransponderNode> second;  // the transponders of satellite 1
  for (auto it = db.Transponders().begin(); it != db.Transponders().end(); ++it) {
    if (it->SatID() == 1) second.push_back(it);
  }
  EXPECT_TRUE(SortTranspondersByFrequency(db, second));
  std::vector<int> ids;
  for (const TransponderRecord& t : db.Transponders()) ids.push_back(t.TpID());
  // Transponder 10 keeps the first place although its 11000000 lies between the other two; only
  // the second and third places are exchanged.
  EXPECT_EQ(ids, (std::vector<int>{10, 12, 11}));
}

TEST(RowSort, SatellitesWestToEast) {
  ChannelDatabase db;
  struct {
    const char* name;
    int16_t angle;
    uint32_t west;
  } sats[] = {
      {"19.2E", 192, 0}, {"30W", 300, 1}, {"0.8W", 8, 1}, {"13E", 130, 0}, {"5W", 50, 1},
  };
  for (const auto& s : sats) {
    // The id is the number of satellites so far, giving 0 to 4 in the order of appending.
    SatelliteRecord r = MakeSatellite(static_cast<uint8_t>(db.SatelliteCount()), s.name, s.angle);
    r.SetDirection(s.west);
    db.AppendSatellite(r);
  }
  std::vector<SatelliteNode> all;
  for (auto it = db.Satellites().begin(); it != db.Satellites().end(); ++it) all.push_back(it);
  EXPECT_TRUE(SortSatellitesByPosition(db, all));
  std::string names;
  for (const SatelliteRecord& s : db.Satellites()) names += s.Name() + " ";
  // Angles are tenths of a degree and west counts as negative, so the order is -300, -50, -8, 130,
  // 192.
  EXPECT_EQ(names, "30W 5W 0.8W 13E 19.2E ");
}

}  // namespace
}  // namespace tivane
