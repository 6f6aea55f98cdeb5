// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ImportedRecords.h"

#include "db/SatellitePlace.h"

namespace tivane {
namespace {

// What the receiver's own records hold in their spare byte.
constexpr uint8_t kSpare = 0xFF;

}  // namespace

// The name is stored as given, so the caller has to bring it into the receiver's form first.
SatelliteRecord ImportedSatelliteRecord(uint8_t satId, int position, const std::string& name,
                                        bool cBand) {
  SatelliteRecord r;
  r.SetSpare(kSpare);
  r.SetSatID(satId);
  SetOrbitalPosition(r, position);
  r.SetName(name);
  SetBandLnb(r, cBand);
  return r;
}

// Neither identity is checked here, so a duplicate tpId or a satId without a record goes through.
TransponderRecord ImportedTransponderRecord(uint8_t satId, uint16_t tpId,
                                            const ImportedTuning& tuning) {
  TransponderRecord r;
  r.SetSpare(kSpare);
  r.SetSatID(satId);
  // Keeps the two low bits, so a value above 3 folds back into the range: 5 becomes 1.
  r.SetPolarisation(tuning.polarisation & 3u);
  r.SetTpID(tpId);
  r.SetTsID(tuning.transportStreamId);
  r.SetNetID(tuning.networkId);
  r.SetFreq(tuning.frequency);
  r.SetSymbolRate(tuning.symbolRate);
  return r;
}

}  // namespace tivane
