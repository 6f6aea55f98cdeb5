// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PositionCode.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

// Tests the satellite position code: the angle in tenths of a degree, counted eastwards, times
// ten, plus a last digit of 1 for C band and 0 otherwise.
TEST(PositionCode, PositionAndBandDigit) {
  struct Case {
    const char* what;
    int16_t angle;
    uint32_t west, type, low, high;
    int code;
  };
  // 30.0W is 3600 - 300 = 3300, which gives 33000. Types 0 and 2 count as C band. Types 1 and 3 do
  // so only when both frequencies are low; 0xFFFFFFFF passes as low because it is read as -1.
  const Case cases[] = {
      {"13.0E universal", 130, 0, 1, 9750, 10600, 1300},
      {"13.0E C band", 130, 0, 0, 5150, 0, 1301},
      {"30.0W universal", 300, 1, 1, 9750, 10600, 33000},
      {"180.0W", 1800, 1, 1, 9750, 10600, 18000},
      {"180.0E", 1800, 0, 1, 9750, 10600, 18000},
      {"type 2 counts as C band", 192, 0, 2, 9750, 10600, 1921},
      {"universal type with C-band frequencies", 192, 0, 1, 5150, 5750, 1921},
      {"type 3 with Ku frequencies", 192, 0, 3, 9750, 10600, 1920},
      {"type 3 with C-band frequencies", 192, 0, 3, 5150, 5750, 1921},
      {"only the low frequency below 9750", 192, 0, 1, 9749, 10600, 1920},
      {"frequencies compared as signed numbers", 192, 0, 1, 5150, 0xFFFFFFFF, 1921},
  };
  for (const Case& c : cases) {
    SatelliteRecord s;
    s.SetAngle(c.angle);
    s.SetDirection(c.west);
    s.SetLNBType(c.type);
    s.SetLNBFreqLow(c.low);
    s.SetLNBFreqHigh(c.high);
    EXPECT_EQ(PositionCode(s), c.code) << c.what;
  }
}

}  // namespace
}  // namespace tivane
