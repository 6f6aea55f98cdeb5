// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ImportedRecords.h"

#include <gtest/gtest.h>

#include "db/SatellitePlace.h"

namespace tivane {
namespace {

// Checks how imported values become satellite and transponder records. A signed position splits
// into an angle and a direction and must come back unchanged through OrbitalPosition, and the band
// flag must come back through IsCBandSatellite.
TEST(ImportedRecords, SatellitesTakeTheirPlaceAndTheLnbOfTheirBand) {
  struct Case {
    int position;
    bool cBand;
    int angle, direction;
  };
  // Positions are in tenths of a degree: -300 is stored as angle 300 with direction 1, while zero
  // and positive values get direction 0.
  const Case cases[] = {{192, false, 192, 0}, {-300, true, 300, 1}, {0, false, 0, 0}};
  for (const Case& c : cases) {
    const SatelliteRecord r = ImportedSatelliteRecord(7, c.position, "Kestrel", c.cBand);
    EXPECT_EQ(r.SatID(), 7);
    EXPECT_EQ(r.Angle(), c.angle) << c.position;
    EXPECT_EQ(r.Direction(), c.direction) << c.position;
    EXPECT_EQ(OrbitalPosition(r), c.position);
    EXPECT_EQ(IsCBandSatellite(r), c.cBand);
    EXPECT_EQ(r.Name(), "Kestrel");
    EXPECT_EQ(r.Spare(), 0xFF);
  }
}

TEST(ImportedRecords, TranspondersKeepTheirTuningAndATwoBitPolarisation) {
  const TransponderRecord r = ImportedTransponderRecord(3, 1201, {11494000, 22000, 5, 1101, 1});
  EXPECT_EQ(r.SatID(), 3);
  EXPECT_EQ(r.TpID(), 1201);
  EXPECT_EQ(r.Freq(), 11494000u);
  EXPECT_EQ(r.SymbolRate(), 22000u);
  EXPECT_EQ(r.Polarisation(), 1);  // 5 & 3
  EXPECT_EQ(r.TsID(), 1101);
  EXPECT_EQ(r.NetID(), 1);
  EXPECT_EQ(r.Spare(), 0xFF);
}

}  // namespace
}  // namespace tivane
