// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sdx/SdxMerge.h"

#include "db/SatellitePlace.h"
#include "formats/sdx/SdxTexts.h"

namespace tivane {
namespace {

constexpr uint8_t kSpare = 0xFF;
constexpr int kWestFrom = 1800;  // positions above this are written as west angles
constexpr int kFullCircle = 3600;

}  // namespace

SatelliteRecord SdxSatelliteRecord(const SdxEntry& entry, uint8_t satId) {
  SatelliteRecord r;
  r.SetSpare(kSpare);
  r.SetSatID(satId);
  if (entry.orbitalPosition > kWestFrom) {
    r.SetAngle(static_cast<int16_t>(kFullCircle - entry.orbitalPosition));
    r.SetDirection(1);
  } else {
    r.SetAngle(entry.orbitalPosition);
  }
  r.SetName(entry.satelliteName);
  SetBandLnb(r, entry.frequency < static_cast<int32_t>(kKuBandFrom));
  return r;
}

TransponderRecord SdxTransponderRecord(const SdxEntry& entry, uint8_t satId, uint16_t tpId) {
  TransponderRecord r;
  r.SetSpare(kSpare);
  r.SetSatID(satId);
  r.SetPolarisation(entry.polarisation & 3u);
  r.SetTpID(tpId);
  r.SetTsID(entry.transportStreamId);
  r.SetNetID(entry.networkId);
  r.SetFreq(static_cast<uint32_t>(entry.frequency));
  r.SetSymbolRate(static_cast<uint32_t>(entry.symbolRate));
  return r;
}

ProgramRecord SdxProgramRecord(const SdxEntry& entry, uint16_t tpId, uint8_t satId) {
  ProgramRecord r;
  r.SetServiceID(entry.serviceId);
  r.SetTpID(tpId);
  r.SetPmtPid(entry.pmtPid);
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

SdxMerger::SdxMerger(ChannelDatabase& db) : m_db(db), m_usedTpIds(65536) {
  for (const SatelliteRecord& s : db.Satellites()) m_satellites.emplace(KeyOf(s), s.SatID());
  for (const TransponderRecord& t : db.Transponders()) {
    m_transponders.emplace(TransponderKey{t.SatID(), t.Freq(), t.SymbolRate()}, t.TpID());
    m_usedTpIds[t.TpID()] = true;
  }
}

size_t SdxMerger::TransponderKeyHash::operator()(const TransponderKey& key) const {
  const uint64_t mixed = (uint64_t{key.freq} << 32 | key.symbolRate) * 0x9E3779B97F4A7C15u;
  return static_cast<size_t>(mixed ^ (mixed >> 29) ^ key.satId);
}

SdxMerger::SatelliteKey SdxMerger::KeyOf(const SatelliteRecord& satellite) {
  const auto* name =
      reinterpret_cast<const char*>(satellite.Bytes().data()) + SatelliteRecord::kNameOffset;
  SatelliteKey key(name, SatelliteRecord::kNameSize);
  const uint32_t lnbLow = satellite.LNBFreqLow();
  key.append(reinterpret_cast<const char*>(&lnbLow), sizeof lnbLow);
  return key;
}

// The identities in use only grow while the merger works, so the search for the smallest free
// one goes on from where it stopped last time.
uint16_t SdxMerger::TakeFreeTpID() {
  while (m_freeTpIdFrom < kMaxTransponders && m_usedTpIds[m_freeTpIdFrom]) ++m_freeTpIdFrom;
  if (m_freeTpIdFrom == kMaxTransponders) return kNoFreeTpID;
  m_usedTpIds[m_freeTpIdFrom] = true;
  return m_freeTpIdFrom;
}

SdxMergeResult SdxMerger::Merge(const SdxEntry& entry, Reporter& reporter, bool withProgram,
                                ImportSummary* counts) {
  const SatelliteKey satKey = KeyOf(SdxSatelliteRecord(entry, 0));
  const auto sat = m_satellites.find(satKey);
  uint8_t satId;
  if (sat != m_satellites.end()) {
    satId = sat->second;
  } else if (m_db.SatelliteCount() >= kMaxSatellites) {
    reporter.Message(sdx_texts::kTooManySatellites, Icon::Warning, Buttons::Ok);
    return SdxMergeResult::SatelliteLimit;
  } else {
    satId = m_db.NextFreeSatID();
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
    tpId = TakeFreeTpID();
    m_db.AppendTransponder(SdxTransponderRecord(entry, satId, tpId));
    m_transponders.emplace(tpKey, tpId);
    if (counts) ++counts->transponders.added;
  }
  if (!withProgram) return SdxMergeResult::Merged;

  if (m_db.TvCount() + m_db.RadioCount() >= kMaxPrograms) {
    reporter.Message(sdx_texts::kTooManyPrograms, Icon::Warning, Buttons::Ok);
    return SdxMergeResult::ProgramLimit;
  }
  const ProgramRecord program = SdxProgramRecord(entry, tpId, satId);
  m_db.AppendProgram(program.ListKind(), program);
  return SdxMergeResult::Merged;
}

}  // namespace tivane
