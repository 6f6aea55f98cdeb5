// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ImportSummary.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

// Sets the counters by hand and compares the complete line, so the wording, the order and the
// parts left out at zero are all pinned.
TEST(ImportSummary, OneLineWithTheReasons) {
  ImportSummary s;
  s.recordsRead = 3141;
  s.satellites.added = 2;
  // The braces fill added, updated and skipped in that order; the satellites above have nothing
  // skipped, and their part of the line does not mention it.
  s.transponders = {142, 0, 68};
  s.programs = {2454, 3, 687};
  s.dvbS2 = 687;
  s.replacedCharacters = 2;
  EXPECT_EQ(s.Describe("channels.conf"),
            "channels.conf: 3141 records read; satellites 2 added, 0 updated; transponders 142 "
            "added, 0 updated, 68 skipped; programs 2454 added, 3 updated, 687 skipped (687 "
            "DVB-S2, 2 characters of names replaced by \"?\")");

  // With nothing skipped the transponder part drops its count, but the program part still says "0
  // skipped". The capacity note comes last, after a semicolon.
  ImportSummary limited;
  limited.withoutPids = 4;
  limited.otherSatellites = 5;
  limited.otherServices = 6;
  limited.limitReached = true;
  EXPECT_EQ(limited.Describe("a"),
            "a: 0 records read; satellites 0 added, 0 updated; transponders 0 added, 0 updated; "
            "programs 0 added, 0 updated, 0 skipped (4 without PIDs, 5 on satellites not chosen, "
            "6 of other services; stopped at a capacity limit)");
}

}  // namespace
}  // namespace tivane
