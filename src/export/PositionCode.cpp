// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PositionCode.h"

#include <cstdint>

namespace tivane {

// Combines position and band in one number: a westward angle of 50 gives 3600 - 50 = 3550, so
// 35500, or 35501 for C band.
int PositionCode(const SatelliteRecord& satellite) {
  constexpr int kFullCircle = 3600;
  constexpr auto kKuBandLow = static_cast<int32_t>(kKuBandFromOscillator);
  const int angle = satellite.Angle();
  const int eastward = satellite.Direction() ? kFullCircle - angle : angle;
  const uint32_t type = satellite.LNBType();
  const bool belowKu = static_cast<int32_t>(satellite.LNBFreqHigh()) < kKuBandLow &&
                       static_cast<int32_t>(satellite.LNBFreqLow()) < kKuBandLow;
  // Types 0 and 2 count whatever their oscillator frequencies are.
  const bool cBand = type == 0 || type == 2 || belowKu;
  return 10 * eastward + (cBand ? 1 : 0);
}

}  // namespace tivane
