// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy of unsaved work: the whole database, the DBM template it will be saved into
// and where the work came from, so that a crash loses nothing.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "db/ChannelDatabase.h"
#include "files/DbmLayout.h"
#include "files/DbmTemplate.h"

namespace tivane {

struct RecoveryData {
  ChannelDatabase db;                      // records as they were, flags included
  std::optional<DbmTemplate> dbmTemplate;  // the bytes Save writes the records into
  std::string fileName;                    // the current file, empty when there is none
  bool fileIsDbm = false;                  // whether Save may write over it
  int undoPosition = 0;                    // steps of the history at the time of the copy
  std::time_t writtenAt = 0;
};

// The most a copy holds, as much as the editor can: the satellites of one-byte identities, and
// in each other list what a database image's 16-bit counts give; the template of the largest
// DBM file; a file name of a path's length.
constexpr uint32_t kRecoverySatellites = 255;
constexpr uint32_t kRecoveryListRecords = 32767;
constexpr uint32_t kRecoveryTemplate = dbm::kLargestFile;
constexpr uint32_t kMaxFileName = 4096;
// The largest whole copy: header, name, the four lists at their most, the template.
constexpr uint64_t kLargestRecoveryCopy =
    64 + kMaxFileName + uint64_t{SatelliteRecord::kSize} * kRecoverySatellites +
    uint64_t{kRecoveryListRecords} * (TransponderRecord::kSize + 2 * ProgramRecord::kSize) +
    kRecoveryTemplate;

std::vector<uint8_t> EncodeRecovery(const RecoveryData& data);
// Nothing, with the reason in `why`, unless the bytes are a whole recovery copy: its body's
// CRC-32 matches and its counts are within the editor's (checked before anything is allocated).
[[nodiscard]] std::optional<RecoveryData> DecodeRecovery(const std::vector<uint8_t>& bytes,
                                                         std::string* why = nullptr);

}  // namespace tivane
