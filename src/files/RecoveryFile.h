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

std::vector<uint8_t> EncodeRecovery(const RecoveryData& data);
// Nothing, with the reason in `why`, unless the bytes are a whole recovery copy.
[[nodiscard]] std::optional<RecoveryData> DecodeRecovery(const std::vector<uint8_t>& bytes,
                                                         std::string* why = nullptr);

}  // namespace tivane
