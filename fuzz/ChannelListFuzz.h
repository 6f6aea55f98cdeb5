// SPDX-License-Identifier: GPL-3.0-or-later
// What the channel-list fuzz targets share: merging what a reader made of the input into an
// empty database, as an import does.
#pragma once

#include "SilentReporter.h"
#include "formats/ListMerge.h"

namespace tivane::fuzz {

inline ChannelDatabase MergeIntoEmptyDatabase(const ChannelListRead& read, bool includeDvbS2) {
  ChannelDatabase db;
  SilentReporter reporter;
  ImportOptions options;
  options.includeDvbS2 = includeDvbS2;
  (void)MergeChannelList(db, read.list, options, reporter);
  return db;
}

}  // namespace tivane::fuzz
