// SPDX-License-Identifier: GPL-3.0-or-later
// The developer dumps of the four lists, as byte-list text or as raw records.
#pragma once

#include <string>
#include <vector>

#include "common/LocalTime.h"
#include "db/ChannelDatabase.h"
#include "export/DevKeyHook.h"

namespace tivane {

// "%02d_%02d_%02d_%02d_%02d_" of year % 2000, month, day, hour and minute.
[[nodiscard]] std::string DevExportPrefix(const LocalTime& time);

// Writes prefix + "sat.txt", "tp.txt", "tv.txt", "radio.txt" into `folder`: each list's records
// as one byte list. The four replace older ones together once all are written. Returns the paths
// written: all four, or none with `error` (when given) saying why.
std::vector<std::string> ExportTextLists(const ChannelDatabase& db, const std::string& folder,
                                         const Clock& clock, std::string* error = nullptr);

// The same with "sat.bin", "tp.bin", "tv.bin", "radio.bin": the records as held, no header.
std::vector<std::string> ExportBinaryLists(const ChannelDatabase& db, const std::string& folder,
                                           const Clock& clock, std::string* error = nullptr);

// What the completed key sequence runs: normalise the database (transponders in `order`; not a
// programs-only image, whose programs go out as they are), then T writes the text lists, B the
// binary lists and A nothing. The caller rebuilds its views afterwards.
std::vector<std::string> RunDevExport(ChannelDatabase& db, DevExportKey key,
                                      const std::string& folder, const Clock& clock,
                                      TransponderOrder order = TransponderOrder::AsListed,
                                      std::string* error = nullptr);

}  // namespace tivane
