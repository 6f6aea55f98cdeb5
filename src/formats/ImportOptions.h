// SPDX-License-Identifier: GPL-3.0-or-later
// What the person chose for reading an outside list into the database.
#pragma once

#include <vector>

#include "db/DvbText.h"

namespace tivane {

struct ImportOptions {
  // Orbital positions to keep, in tenths of a degree (west negative); empty keeps every
  // satellite. A scan table, which names no satellite, takes the first one as its position.
  std::vector<int> positions;
  // SatcoDX programs that carry no PIDs are imported with PIDs 8191 (the receiver finds them by
  // their service id) instead of being left out.
  bool servicesWithoutPids = false;
  // DVB-S2 transponders and their programs are imported too (the receiver itself is DVB-S).
  bool includeDvbS2 = false;
  NameEncodingChoice encoding;  // how the list's names are written
  // The caller shows the import's summary (the window's File > Import): a SatcoDX file that gave
  // no program leaves the telling to it instead of warning on its own.
  bool summaryShown = false;
};

// Every program a list names, DVB-S2 and those without PIDs too: a list read for its order.
inline ImportOptions EveryProgram() {
  ImportOptions options;
  options.servicesWithoutPids = true;
  options.includeDvbS2 = true;
  return options;
}

}  // namespace tivane
