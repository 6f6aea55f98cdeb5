// Adds one parsed SatcoDX entry to the database: its satellite and transponder when missing,
// its program always.
#pragma once

#include <cstdint>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "formats/ImportSummary.h"
#include "sdx/SdxRecord.h"

namespace tivane {

enum class SdxMergeResult {
  Merged = 0,
  SatelliteLimit = 1,
  TransponderLimit = 2,
  ProgramLimit = 3
};

// The records an entry stands for (the identities are given by the merge).
[[nodiscard]] SatelliteRecord SdxSatelliteRecord(const SdxEntry& entry, uint8_t satId);
[[nodiscard]] TransponderRecord SdxTransponderRecord(const SdxEntry& entry, uint8_t satId,
                                                     uint16_t tpId);
[[nodiscard]] ProgramRecord SdxProgramRecord(const SdxEntry& entry, uint16_t tpId, uint8_t satId);

// Finds or appends the entry's satellite (same Name field and LNBFreqLow) and transponder (same
// SatID, Freq and SymbolRate), then appends its program (unless `withProgram` is false) to the
// radio or the TV list. At a capacity limit the reporter shows the warning and nothing more of
// the entry is added; a satellite or transponder appended before the limit stays. `counts`, when
// given, counts the satellites and transponders added.
[[nodiscard]] SdxMergeResult MergeSdxEntry(ChannelDatabase& db, const SdxEntry& entry,
                                           Reporter& reporter, bool withProgram = true,
                                           ImportSummary* counts = nullptr);

}  // namespace tivane
