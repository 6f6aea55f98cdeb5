// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sdx/SdxMerge.h"

#include "db/FreeIdentities.h"
#include "db/ImportedRecords.h"
#include "db/SatellitePlace.h"
#include "formats/sdx/SdxTexts.h"

namespace tivane {
namespace {

// Turns parsed entries into satellite, transponder and program records and appends them to the
// database. The constructor indexes the satellites and transponders already there. Merge then
// settles the satellite first, because its identity is part of the transponder key, and the
// transponder next, because the program carries both identities. Each satellite or transponder it
// appends enters the index too, so later entries reuse it.
constexpr int kWestFrom = 1800;  // positions above this are west of Greenwich
constexpr int kFullCircle = 3600;

}  // namespace

SatelliteRecord SdxSatelliteRecord(const SdxEntry& entry, uint8_t satId) {
  // Turns the 0 to 3600 eastward scale into a signed one: 3550 becomes -50, while 192 and 1800
  // itself stay as they are.
  const int position = entry.orbitalPosition > kWestFrom ? entry.orbitalPosition - kFullCircle
                                                         : entry.orbitalPosition;
  return ImportedSatelliteRecord(satId, position, entry.satelliteName,
                                 entry.frequency < static_cast<int32_t>(kKuBandFrom));
}

TransponderRecord SdxTransponderRecord(const SdxEntry& entry, uint8_t satId, uint16_t tpId) {
  return ImportedTransponderRecord(
      satId, tpId,
      {static_cast<uint32_t>(entry.frequency), static_cast<uint32_t>(entry.symbolRate),
       entry.polarisation, entry.transportStreamId, entry.networkId});
}

ProgramRecord SdxProgramRecord(const SdxEntry& entry, uint16_t tpId, uint8_t satId) {
  ProgramRecord r;
  r.SetServiceID(entry.serviceId);
  r.SetTpID(tpId);
  r.SetPmtPid(entry.pmtPid);
  // A radio entry gets kSdxNoPid here even when its record carries a video PID.
  r.SetVidPid(entry.radio ? kSdxNoPid : entry.videoPid);
  r.SetAudPid(entry.audioPid);
  r.SetPcrPid(entry.pcrPid);
  r.SetTtxPid(entry.teletextPid);
  r.SetSubtPid(entry.subtitlePid);
  r.SetAC3Pid(entry.ac3Pid);
  r.SetSlotWord22(entry.transportStreamId);
  r.SetSlotWord24(entry.networkId);
  r.SetSatID(satId);
  r.SetFreeCA(entry.scrambled ? 1 : 0);
  // Without the Radio flag an imported radio program would come back as TV after a save or an
  // upload.
  r.SetListKind(entry.radio ? ProgramListKind::Radio : ProgramListKind::Tv);
  r.SetEncryptSystem(0);
  r.SetProgName(entry.programName);
  return r;
}

SdxMerger::SdxMerger(ChannelDatabase& db)
    : m_db(db),
      m_satIds(FreeSatelliteIds(db, kMaxSatellites)),
      m_tpIds(FreeTransponderIds(db, kMaxTransponders)) {
  // emplace keeps the entry already present, so when two records share a key the first in the list
  // wins, here and for the transponders below.
  for (const SatelliteRecord& s : db.Satellites()) m_satellites.emplace(KeyOf(s), s.SatID());
  for (const TransponderRecord& t : db.Transponders()) {
    m_transponders.emplace(TransponderKey{t.SatID(), t.Freq(), t.SymbolRate()}, t.TpID());
  }
}

size_t SdxMerger::TransponderKeyHash::operator()(const TransponderKey& key) const {
  // Frequency and symbol rate fill separate halves of the 64 bits, so neither disturbs the other
  // before the multiplication; the shift then brings high bits down into the low ones.
  const uint64_t mixed = (uint64_t{key.freq} << 32 | key.symbolRate) * 0x9E3779B97F4A7C15u;
  return static_cast<size_t>(mixed ^ (mixed >> 29) ^ key.satId);
}

SdxMerger::SatelliteKey SdxMerger::KeyOf(const SatelliteRecord& satellite) {
  const auto* name =
      reinterpret_cast<const char*>(satellite.Bytes().data()) + SatelliteRecord::kNameOffset;
  // The explicit length takes the whole fixed-size field, including whatever follows a NUL, so
  // names that differ only there give different keys.
  SatelliteKey key(name, SatelliteRecord::kNameSize);
  const uint32_t lnbLow = satellite.LNBFreqLow();
  key.append(reinterpret_cast<const char*>(&lnbLow), sizeof lnbLow);
  return key;
}

SdxMergeResult SdxMerger::Merge(const SdxEntry& entry, Reporter& reporter, bool withProgram,
                                ImportSummary* counts) {
  // The identity 0 is a placeholder: KeyOf reads only the name and LNBFreqLow. Going through the
  // same record conversion as stored satellites makes the keys comparable. The orbital position is
  // not part of the key.
  const SatelliteKey satKey = KeyOf(SdxSatelliteRecord(entry, 0));
  const auto sat = m_satellites.find(satKey);
  uint8_t satId;
  if (sat != m_satellites.end()) {
    satId = sat->second;
  } else if (m_db.SatelliteCount() >= kMaxSatellites) {
    reporter.Message(sdx_texts::kTooManySatellites, Icon::Warning, Buttons::Ok);
    return SdxMergeResult::SatelliteLimit;
  } else {
    satId = static_cast<uint8_t>(m_satIds.Take().value_or(kNoFreeSatID));
    m_db.AppendSatellite(SdxSatelliteRecord(entry, satId));
    m_satellites.emplace(satKey, satId);
    if (counts) ++counts->satellites.added;
  }

  const TransponderKey tpKey{satId, static_cast<uint32_t>(entry.frequency),
                             static_cast<uint32_t>(entry.symbolRate)};
  const auto tp = m_transponders.find(tpKey);
  uint16_t tpId;
  if (tp != m_transponders.end()) {
    tpId = tp->second;
  } else if (m_db.TransponderCount() >= kMaxTransponders) {
    reporter.Message(sdx_texts::kTooManyTransponders, Icon::Warning, Buttons::Ok);
    return SdxMergeResult::TransponderLimit;
  } else {
    tpId = static_cast<uint16_t>(m_tpIds.Take().value_or(kNoFreeTpID));
    m_db.AppendTransponder(SdxTransponderRecord(entry, satId, tpId));
    m_transponders.emplace(tpKey, tpId);
    if (counts) ++counts->transponders.added;
  }
  if (!withProgram) return SdxMergeResult::Merged;

  // TV and radio programs share one limit. An entry merged without its program has already
  // returned, so a full program list does not stop it.
  if (m_db.TvCount() + m_db.RadioCount() >= kMaxPrograms) {
    reporter.Message(sdx_texts::kTooManyPrograms, Icon::Warning, Buttons::Ok);
    return SdxMergeResult::ProgramLimit;
  }
  const ProgramRecord program = SdxProgramRecord(entry, tpId, satId);
  // No lookup comes before this, so merging the same entry twice gives two programs.
  m_db.AppendProgram(program.ListKind(), program);
  return SdxMergeResult::Merged;
}

}  // namespace tivane
