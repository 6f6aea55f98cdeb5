// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/SameTransponder.h"

#include <gtest/gtest.h>

#include <vector>

namespace tivane {
namespace {

// Pins down when two carriers are one transponder: a tolerant rule across lists, strict equality
// within one list, and the pairing of an input list with an existing one that builds on closeness.
// Frequencies are in kHz and symbol rates in kS/s. The group keeps carriers of different
// satellites apart, and CarrierOf fills it from the record's satellite id. The tables give the
// limits on both sides, so a changed tolerance shows up as a named case.
constexpr uint32_t kH = 0;
constexpr uint32_t kV = 1;
constexpr uint32_t kR = 3;

TEST(SameTransponder, AcrossListsPolarisationSymbolRateAndFrequencyDistance) {
  // The accepted distance shrinks with the symbol rate: at 22000 it is 2 MHz, at 1000 a distance
  // of 500 kHz still matches and 1000 does not. An unknown rate of 0 leaves no tolerance. Rates
  // may differ by 10 % of the larger one: 27500 allows 2750, so 24750 matches and 24749 does not.
  struct Case {
    const char* what;
    Carrier a;
    Carrier b;
    bool same;
  } cases[] = {
      {"identical", {11494000, 22000, kH}, {11494000, 22000, kH}, true},
      {"2 MHz apart at 22000", {11494000, 22000, kH}, {11496000, 22000, kH}, true},
      {"2.001 MHz apart", {11494000, 22000, kH}, {11496001, 22000, kH}, false},
      {"other polarisation", {11494000, 22000, kH}, {11494000, 22000, kV}, false},
      {"other group", {11494000, 22000, kH, 1}, {11494000, 22000, kH, 2}, false},
      {"symbol rates 10 % apart", {11494000, 27500, kH}, {11494000, 24750, kH}, true},
      {"symbol rates more than 10 % apart", {11494000, 27500, kH}, {11494000, 24749, kH}, false},
      {"SCPC 1 MHz apart at 1000", {11522000, 1000, kV}, {11523000, 1000, kV}, false},
      {"SCPC half the symbol rate apart", {11522000, 1000, kV}, {11522500, 1000, kV}, true},
      {"940 into 285 kS/s", {11694000, 940, kV}, {11695000, 285, kV}, false},
      {"257 kS/s carriers 500 kHz apart", {3816200, 257, kR}, {3816700, 257, kR}, false},
      {"unknown symbol rate only at the same frequency", {11494000, 0, kH}, {11494000, 0, kH},
       true},
      {"unknown symbol rate 1 kHz apart", {11494000, 0, kH}, {11494001, 0, kH}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameCarrier(c.a, c.b), c.same) << c.what;
    // The answer must not depend on the order of arguments. Measured from 24750, 10 % would be
    // only 2475 and the pair with 27500 would fail one way round.
    EXPECT_EQ(SameCarrier(c.b, c.a), c.same) << c.what << " (the other way round)";
  }
}

TEST(SameTransponder, WithinOneListOnlyIdenticalEntries) {
  const Carrier a{11494000, 22000, kH};
  EXPECT_TRUE(IdenticalCarriers(a, a));
  // One field differs per call, by a single unit for frequency and symbol rate, so the tolerance
  // of SameCarrier must not leak in here.
  EXPECT_FALSE(IdenticalCarriers(a, {11494001, 22000, kH}));
  EXPECT_FALSE(IdenticalCarriers(a, {11494000, 22001, kH}));
  EXPECT_FALSE(IdenticalCarriers(a, {11494000, 22000, kV}));
  EXPECT_FALSE(IdenticalCarriers(a, {11494000, 22000, kH, 1}));
}

TEST(SameTransponder, MatchTakesTheNearestOnceAndNeverChains) {
  struct Case {
    const char* what;
    std::vector<Carrier> existing;
    std::vector<Carrier> input;
    // One entry per input, in input order: the index of the existing carrier, or -1 for an input
    // that matches none and is new.
    std::vector<int> match;
  } cases[] = {
      {"nearest of two existing",
       {{11493000, 22000, kH}, {11494500, 22000, kH}},
       {{11494000, 22000, kH}},
       {1}},
      {"the nearer input wins, the other is new",
       {{11494000, 22000, kH}},
       {{11495500, 22000, kH}, {11494200, 22000, kH}},
       {-1, 0}},
      {"identical inputs share one match",
       {{11494000, 22000, kH}},
       {{11495000, 22000, kH}, {11495000, 22000, kH}},
       {0, 0}},
      {"no chain: A near B near C are three",
       {{11494000, 22000, kH}},
       {{11492500, 22000, kH}, {11495800, 22000, kH}, {11497600, 22000, kH}},
       {0, -1, -1}},
      {"six SCPC carriers stay six",
       {},
       {{11522000, 1000, kV}, {11523000, 1000, kV}, {11524000, 1000, kV},
        {11525500, 1000, kV}, {11526500, 1000, kV}, {11527500, 1000, kV}},
       {-1, -1, -1, -1, -1, -1}},
      {"SCPC carriers each find their own",
       {{11522000, 1000, kV}, {11523000, 1000, kV}},
       {{11523100, 1000, kV}, {11522100, 1000, kV}},
       {1, 0}},
      {"equal distance: the earlier existing one",
       {{11493000, 22000, kH}, {11495000, 22000, kH}},
       {{11494000, 22000, kH}},
       {0}},
  };
  // In the chain case the inputs lie 1500, 1800 and 3600 kHz from the existing carrier. The first
  // is nearest and takes it; the second is within 2 MHz but comes too late, and the third is not
  // joined to the second although they are 1800 apart.
  for (const Case& c : cases) EXPECT_EQ(MatchCarriers(c.existing, c.input), c.match) << c.what;
}

TEST(SameTransponder, CarrierOfARecordIsGroupedBySatellite) {
  TransponderRecord t;
  t.SetSatID(7);
  t.SetFreq(12188000);
  t.SetSymbolRate(27500);
  t.SetPolarisation(kV);
  const Carrier c = CarrierOf(t);
  EXPECT_EQ(c.frequency, 12188000u);
  EXPECT_EQ(c.symbolRate, 27500u);
  EXPECT_EQ(c.polarisation, kV);
  // The satellite id becomes the group, so equal tuning on two satellites never compares as the
  // same carrier.
  EXPECT_EQ(c.group, 7);
}

}  // namespace
}  // namespace tivane
