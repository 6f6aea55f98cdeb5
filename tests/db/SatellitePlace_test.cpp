// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/SatellitePlace.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

// Covers orbital positions as text and in records, and the bands an LNB can receive. A position is
// a signed number of tenths of a degree with west negative, so "0.8W" is -8; text without a side,
// with two decimals or beyond 180 degrees gives no value.
TEST(SatellitePlace, PositionsAsWritten) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"19.2E", 192},
      {"0.8W", -8},
      {"30W", -300},
      {"13e", 130},
      {"180.0W", -1800},
      {"180.1E", std::nullopt},
      {"19.25E", std::nullopt},
      {"E", std::nullopt},
      {"19.2", std::nullopt},
      {"-19.2E", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, position] : cases)
    EXPECT_EQ(ParseOrbitalPosition(text), position) << text;
  EXPECT_EQ(FormatOrbitalPosition(192), "19.2E");
  EXPECT_EQ(FormatOrbitalPosition(-8), "0.8W");
}

TEST(SatellitePlace, PositionInAFileName) {
  EXPECT_EQ(PositionInFileName("/tables/dvb-s/Hotbird-13.0E"), 130);
  EXPECT_EQ(PositionInFileName("Astra-28.2E.conf"), 282);
  EXPECT_EQ(PositionInFileName("Amazonas-61.0W"), -610);
  EXPECT_EQ(PositionInFileName("channels.conf"), std::nullopt);
  // Only the last path component counts, so a position in a folder name is not taken.
  EXPECT_EQ(PositionInFileName("/x/13.0E/list"), std::nullopt);
}

TEST(SatellitePlace, RecordsKeepPositionAndBand) {
  SatelliteRecord r;
  SetOrbitalPosition(r, -300);
  // The record stores the size and the side separately: -300 becomes angle 300 with direction 1.
  EXPECT_EQ(r.Angle(), 300);
  EXPECT_EQ(r.Direction(), 1u);
  EXPECT_EQ(OrbitalPosition(r), -300);
  SetBandLnb(r, true);
  EXPECT_EQ(r.LNBFreqLow(), 5150u);
  EXPECT_TRUE(IsCBandSatellite(r));
  SetBandLnb(r, false);
  EXPECT_EQ(r.LNBFreqLow(), 9750u);
  EXPECT_EQ(r.LNBFreqHigh(), 10600u);
  EXPECT_FALSE(IsCBandSatellite(r));
  EXPECT_TRUE(IsCBandFrequency(3999000));
  EXPECT_FALSE(IsCBandFrequency(10000000));
}

TEST(SatellitePlace, BandsAnLnbReceives) {
  struct Case {
    Oscillators oscillators;
    const char* bands;
  };
  // Oscillators are in MHz and the receivable range lies 950 to 2150 away from them. 9750 gives
  // 10700-11900 and 10600 gives 11550-12750, which overlap and are joined; with 11475 the second
  // range starts at 12425 and stays separate. For C band the distance is subtracted: 5150 - 2150 =
  // 3000.
  const Case cases[] = {
      {{9750, 10600}, "10700-12750 MHz"},  // universal
      {{5150, 0}, "3000-4200 MHz"},        // C band: the oscillator above the band
      {{5150, 5750}, "3000-4800 MHz"},
      {{10750, 0}, "11700-12900 MHz"},
      {{9750, 11475}, "10700-11900 MHz, 12425-13625 MHz"},
      {{0, 0}, ""},
  };
  for (const Case& c : cases) {
    SatelliteRecord r;
    r.SetOscillators(c.oscillators);
    EXPECT_EQ(DescribeBands(ReceivableBands(r)), c.bands) << c.oscillators.low;
  }
}

}  // namespace
}  // namespace tivane
