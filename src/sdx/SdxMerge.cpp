/*
 * Turns a parsed SDX entry into satellite, transponder and program records and adds to the
 * database what it lacks. MergeSdxEntry works in that order because each record carries the ID of
 * the one before it. Satellites and transponders are looked up first and reused, while a program
 * is appended without a search for an equal one. The builder functions only fill records and leave
 * the database alone. A full list stops the merge with a message, and records added earlier for
 * the same entry stay.
 */
#include "sdx/SdxMerge.h"

#include <algorithm>
#include <cstring>

#include "sdx/SdxTexts.h"

namespace tivane {
namespace {

constexpr uint8_t kSpare = 0xFF;
constexpr int kWestFrom = 1800;  // positions above this are written as west angles
constexpr int kFullCircle = 3600;
constexpr int32_t kKuBandFrom = 10000000;  // kHz
constexpr uint32_t kUniversalLow = 9750;
constexpr uint32_t kUniversalHigh = 10600;
constexpr uint32_t kCBandLow = 5150;
constexpr uint32_t kLnbUniversal = 1;
constexpr uint32_t kLnbCBand = 0;

// Compares the whole fixed-size field, including what follows the end of the name. The new name
// has to go through SetName first, so that it is laid out as a stored field.
bool SameNameField(const SatelliteRecord& a, const SatelliteRecord& b) {
  constexpr size_t kNameOffset = 4;
  return std::memcmp(a.Bytes().data() + kNameOffset, b.Bytes().data() + kNameOffset,
                     SatelliteRecord::kNameSize) == 0;
}

}  // namespace

SatelliteRecord SdxSatelliteRecord(const SdxEntry& entry, uint8_t satId) {
  SatelliteRecord r;
  r.SetSpare(kSpare);
  r.SetSatID(satId);
  // A position of 3550 becomes angle 50 with direction 1; 192 stays 192 and leaves the direction
  // at its default, as does exactly 1800.
  if (entry.orbitalPosition > kWestFrom) {
    r.SetAngle(static_cast<int16_t>(kFullCircle - entry.orbitalPosition));
    r.SetDirection(1);
  } else {
    r.SetAngle(entry.orbitalPosition);
  }
  r.SetName(entry.satelliteName);
  // The entry's frequency alone picks the LNB values: 11778000 gets 9750/10600, 3840000 gets 5150
  // and no high value.
  if (entry.frequency >= kKuBandFrom) {
    r.SetLNBFreqLow(kUniversalLow);
    r.SetLNBFreqHigh(kUniversalHigh);
    r.SetLNBType(kLnbUniversal);
  } else {
    r.SetLNBFreqLow(kCBandLow);
    r.SetLNBFreqHigh(0);
    r.SetLNBType(kLnbCBand);
  }
  return r;
}

TransponderRecord SdxTransponderRecord(const SdxEntry& entry, uint8_t satId, uint16_t tpId) {
  TransponderRecord r;
  r.SetSpare(kSpare);
  r.SetSatID(satId);
  // Keeps the two low bits, so the stored value is within 0 to 3.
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
  // A radio entry loses its video PID even when the parsed record holds one.
  r.SetVidPid(entry.radio ? kSdxNoPid : entry.videoPid);
  r.SetAudPid(entry.audioPid);
  r.SetPcrPid(entry.pcrPid);
  r.SetTtxPid(entry.teletextPid);
  r.SetSubtPid(entry.subtitlePid);
  r.SetAC3Pid(entry.ac3Pid);
  // The same two IDs also go into the transponder record.
  r.SetSlotWord22(entry.transportStreamId);
  r.SetSlotWord24(entry.networkId);
  r.SetSatID(satId);
  r.SetFreeCA(entry.scrambled ? 1 : 0);
  // Files, images and the receiver tell radio from TV by this flag: without it an imported radio
  // program would come back as TV after a save or an upload.
  r.SetRadio(entry.radio ? 1 : 0);
  r.SetEncryptSystem(0);
  r.SetProgName(entry.programName);
  return r;
}

// Counts may be null and receives only added satellites and transponders; a program shows only in
// the return value.
SdxMergeResult MergeSdxEntry(ChannelDatabase& db, const SdxEntry& entry, Reporter& reporter,
                             bool withProgram, ImportSummary* counts) {
  // Serves for comparison only, so its ID of 0 is never stored; the record to append is built
  // again with the real ID.
  const SatelliteRecord newSatellite = SdxSatelliteRecord(entry, 0);
  const auto& sats = db.Satellites();
  const auto sat = std::find_if(sats.begin(), sats.end(), [&](const SatelliteRecord& s) {
    // The low LNB frequency is part of the match, so one name used in both bands gives two
    // satellites, one with 9750 and one with 5150.
    return s.LNBFreqLow() == newSatellite.LNBFreqLow() && SameNameField(s, newSatellite);
  });
  uint8_t satId;
  if (sat != sats.end()) {
    satId = sat->SatID();
  } else if (db.SatelliteCount() >= kMaxSatellites) {
    reporter.Message(sdx_texts::kTooManySatellites, Icon::Warning, Buttons::Ok);
    return SdxMergeResult::SatelliteLimit;
  } else {
    satId = db.NextFreeSatID();
    db.AppendSatellite(SdxSatelliteRecord(entry, satId));
    if (counts) ++counts->satellites.added;
  }

  const auto freq = static_cast<uint32_t>(entry.frequency);
  const auto symbolRate = static_cast<uint32_t>(entry.symbolRate);
  const auto& tps = db.Transponders();
  const auto tp = std::find_if(tps.begin(), tps.end(), [&](const TransponderRecord& t) {
    // All three values must be equal. A reused transponder keeps its stored fields, as nothing
    // from the entry is written to it.
    return t.SatID() == satId && t.Freq() == freq && t.SymbolRate() == symbolRate;
  });
  uint16_t tpId;
  if (tp != tps.end()) {
    tpId = tp->TpID();
  } else if (db.TransponderCount() >= kMaxTransponders) {
    reporter.Message(sdx_texts::kTooManyTransponders, Icon::Warning, Buttons::Ok);
    return SdxMergeResult::TransponderLimit;
  } else {
    tpId = db.NextFreeTpID();
    db.AppendTransponder(SdxTransponderRecord(entry, satId, tpId));
    if (counts) ++counts->transponders.added;
  }
  // Callers that pass false get the satellite and transponder without the program, and the program
  // limit is not checked.
  if (!withProgram) return SdxMergeResult::Merged;

  // TV and radio programs share one limit, although they are kept in separate lists.
  if (db.TvCount() + db.RadioCount() >= kMaxPrograms) {
    reporter.Message(sdx_texts::kTooManyPrograms, Icon::Warning, Buttons::Ok);
    return SdxMergeResult::ProgramLimit;
  }
  db.AppendProgram(entry.radio ? ProgramListKind::Radio : ProgramListKind::Tv,
                   SdxProgramRecord(entry, tpId, satId));
  return SdxMergeResult::Merged;
}

}  // namespace tivane
