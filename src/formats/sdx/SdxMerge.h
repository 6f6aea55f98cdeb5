// SPDX-License-Identifier: GPL-3.0-or-later
// Adds one parsed SatcoDX entry to the database: its satellite and transponder when missing,
// its program always.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "db/FreeIdentities.h"
#include "formats/ImportSummary.h"
#include "formats/sdx/SdxRecord.h"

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

// Merges the entries of a list into one database. The satellites and transponders already there
// are looked up in tables built once, so each entry costs the same however long the lists are.
// While a merger is in use, the database changes only through it.
class SdxMerger {
 public:
  explicit SdxMerger(ChannelDatabase& db);

  // Finds or appends the entry's satellite (the first with the same Name field and LNBFreqLow)
  // and transponder (the first with the same SatID, Freq and SymbolRate), then appends its
  // program (unless `withProgram` is false) to the radio or the TV list. New records take the
  // smallest free identity. At a capacity limit the reporter shows the warning and nothing more
  // of the entry is added; a satellite or transponder appended before the limit stays.
  // `counts`, when given, counts the satellites and transponders added.
  [[nodiscard]] SdxMergeResult Merge(const SdxEntry& entry, Reporter& reporter,
                                     bool withProgram = true, ImportSummary* counts = nullptr);

 private:
  // The Name field's bytes followed by LNBFreqLow.
  using SatelliteKey = std::string;
  struct TransponderKey {
    uint8_t satId;
    uint32_t freq;
    uint32_t symbolRate;
    bool operator==(const TransponderKey& other) const {
      return satId == other.satId && freq == other.freq && symbolRate == other.symbolRate;
    }
  };
  struct TransponderKeyHash {
    size_t operator()(const TransponderKey& key) const;
  };

  static SatelliteKey KeyOf(const SatelliteRecord& satellite);

  ChannelDatabase& m_db;
  std::unordered_map<SatelliteKey, uint8_t> m_satellites;
  std::unordered_map<TransponderKey, uint16_t, TransponderKeyHash> m_transponders;
  FreeIdentities m_satIds;
  FreeIdentities m_tpIds;
};

}  // namespace tivane
