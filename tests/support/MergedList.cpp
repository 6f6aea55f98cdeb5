// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MergedList.h"

#include "formats/ListMerge.h"
#include "support/ScriptedReporter.h"

namespace tivane::testing {

// Runs MergeChannelList on an empty database, with default import options apart from the DVB-S2
// choice, and returns whatever the merge put there.
ChannelDatabase MergedList(const ChannelList& list, bool includeDvbS2) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  ImportOptions options;
  options.includeDvbS2 = includeDvbS2;
  (void)MergeChannelList(db, list, options, reporter);
  return db;
}

}  // namespace tivane::testing
