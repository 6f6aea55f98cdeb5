// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ListMerge.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "db/CaSystems.h"
#include "db/FreeIdentities.h"
#include "db/ImportedRecords.h"
#include "db/SameTransponder.h"
#include "db/SatellitePlace.h"
#include "formats/sdx/SdxTexts.h"

namespace tivane {
namespace {

// The group of a transponder whose satellite is not in the database yet: it matches nothing.
constexpr int kNewSatellite = -1;
// The stream type a DBM file gives an AC3 stream: without it the file would not keep the PID.
constexpr uint8_t kAc3StreamType = 2;

// The record's VideoType for an MPEG video stream type: 0 MPEG-2 (also when not given),
// 1 MPEG-4, 2 H.264, 3 any other (HEVC, ...).
uint32_t VideoTypeOf(uint16_t streamType) {
  switch (streamType) {
    case 0:
    case 1:
    case 2:
      return 0;
    case 16:
      return 1;
    case 27:
      return 2;
    default:
      return 3;
  }
}

// How many records of the file a transponder stands for: its services, or itself.
int RecordsOf(const ListTransponder& t) {
  return t.services.empty() ? 1 : static_cast<int>(t.services.size());
}

// One merge of one list. The constructor records what the database holds, Merge pairs the list's
// transponders with those records before changing anything, and the walk then goes satellite by
// satellite, transponder by transponder, service by service. A false from any of the Merge methods
// means a capacity limit was met and ends the whole walk.
class ListMerger {
 public:
  ListMerger(ChannelDatabase& db, const ImportOptions& options, Reporter& reporter)
      : m_db(db),
        m_options(options),
        m_reporter(reporter),
        m_satIds(FreeSatelliteIds(db, kMaxSatellites)),
        m_tpIds(FreeTransponderIds(db, kMaxTransponders)) {
    // Taken before anything is appended: the numbers in m_matches index this vector. The nodes are
    // used again after appends and replacements, so they must stay valid through both.
    for (auto t = db.Transponders().begin(); t != db.Transponders().end(); ++t) {
      m_existing.push_back(t);
    }
    // TV and radio programs share one map. emplace keeps the first entry for a key, so where both
    // lists hold the same transponder and service id, the TV program is the one found.
    for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
      const ProgramList& list = db.Programs(kind);
      for (auto p = list.begin(); p != list.end(); ++p) {
        m_programs.emplace(ProgramKey(p->TpID(), p->ServiceID()), ProgramPlace{kind, p});
      }
    }
  }

  ImportSummary Merge(const ChannelList& list) {
    m_summary.recordsRead = list.recordsRead;
    m_summary.otherServices = list.otherServices;
    m_summary.impossibleTuning = list.impossibleTuning;
    // Must come before the loop, which appends satellites and rewrites frequencies and symbol
    // rates that the matching compares.
    m_matches = MatchWithExisting(list);
    for (const ListSatellite& satellite : list.satellites) {
      if (!MergeSatellite(satellite)) {
        m_summary.limitReached = true;
        break;
      }
    }
    return m_summary;
  }

 private:
  // The kind is kept with the node because Replace needs the list, and because a program counts as
  // found only in the list its service belongs to.
  struct ProgramPlace {
    ProgramListKind kind;
    ProgramNode node;
  };

  // The transponder id fills the high 16 bits: transponder 5 with service 1000 gives 5 * 65536 +
  // 1000 = 328680. It is widened before the shift, since a uint16_t would become a signed int and
  // could overflow.
  static uint32_t ProgramKey(uint16_t tpId, uint16_t serviceId) {
    return (uint32_t{tpId} << 16) | serviceId;
  }

  // No positions given means every satellite is wanted; otherwise the position must be equal to
  // one of them.
  bool Chosen(const ListSatellite& satellite) const {
    const auto& wanted = m_options.positions;
    return wanted.empty() ||
           std::find(wanted.begin(), wanted.end(), satellite.position) != wanted.end();
  }

  // MatchWithExisting and MergeSatellite both decide by this test. They have to agree, or m_taken
  // would read the match of another transponder.
  bool Taken(const ListSatellite& satellite, const ListTransponder& t) const {
    return Chosen(satellite) && (!t.dvbS2 || m_options.includeDvbS2);
  }

  // The SatID of the satellite at that position in that band, when the database has it.
  int ExistingSatellite(int position, bool cBand) const {
    const SatelliteRecord* s = SatelliteAtPlace(m_db, position, cBand);
    return s ? s->SatID() : kNewSatellite;
  }

  // For each transponder the merge takes, in list order, the existing transponder it is, or -1.
  std::vector<int> MatchWithExisting(const ChannelList& list) const {
    // Built in the order of m_existing, so a match number is also an index into it.
    std::vector<Carrier> existing;
    for (TransponderNode n : m_existing) existing.push_back(CarrierOf(*n));
    std::vector<Carrier> input;
    for (const ListSatellite& satellite : list.satellites) {
      for (const ListTransponder& t : satellite.transponders) {
        if (!Taken(satellite, t)) continue;
        input.push_back(Carrier{t.frequency, t.symbolRate, t.polarisation & 3u,
                                ExistingSatellite(satellite.position,
                                                  IsCBandFrequency(t.frequency))});
      }
    }
    return MatchCarriers(existing, input);
  }

  // The reason is counted in records, not transponders: one with 3 services adds 1 to the skipped
  // transponders, 3 to the skipped programs and 3 to the reason; one without services adds 1, 0
  // and 1.
  void Skip(const ListTransponder& t, int& reason) {
    ++m_summary.transponders.skipped;
    m_summary.programs.skipped += static_cast<int>(t.services.size());
    reason += RecordsOf(t);
  }

  // The position is tested first, so a DVB-S2 transponder of a satellite not chosen counts under
  // otherSatellites. When the second test fails, DVB-S2 is the only cause left.
  bool MergeSatellite(const ListSatellite& satellite) {
    for (const ListTransponder& t : satellite.transponders) {
      if (!Chosen(satellite)) {
        Skip(t, m_summary.otherSatellites);
      } else if (!Taken(satellite, t)) {
        Skip(t, m_summary.dvbS2);
      } else if (!MergeTransponder(satellite, t)) {
        return false;
      }
    }
    return true;
  }

  // The SatID of the satellite at that position in that band, appended when missing; -1 at the
  // limit.
  int SatelliteFor(const ListSatellite& satellite, bool cBand) {
    // Asked for each transponder, since the band comes from its frequency: one list satellite with
    // C and Ku band transponders becomes two in the database. m_found keeps each from being
    // counted again.
    if (const SatelliteRecord* s = SatelliteAtPlace(m_db, satellite.position, cBand)) {
      if (std::find(m_found.begin(), m_found.end(), s->SatID()) == m_found.end()) {
        m_found.push_back(s->SatID());
        ++m_summary.satellites.updated;
      }
      return s->SatID();
    }
    // An identity is taken only while the count is below the limit; a full table and a lack of
    // free identities end in the same warning.
    const std::optional<size_t> satId =
        m_db.SatelliteCount() < kMaxSatellites ? m_satIds.Take() : std::nullopt;
    if (!satId) {
      m_reporter.Message(sdx_texts::kTooManySatellites, Icon::Warning, Buttons::Ok);
      return -1;
    }
    m_db.AppendSatellite(
        ListSatelliteRecord(satellite, cBand, static_cast<uint8_t>(*satId), m_options.encoding));
    // From here on the lookup above finds this satellite; without this note its next transponder
    // would count it as updated too.
    m_found.push_back(static_cast<uint8_t>(*satId));
    ++m_summary.satellites.added;
    return static_cast<int>(*satId);
  }

  // The transponder found again (updated), an identical one of this list, or appended; nothing
  // at the limit.
  std::optional<TransponderNode> TransponderFor(const ListTransponder& t, uint8_t satId) {
    // Steps on for every transponder taken, before any return, to stay in line with the order
    // MatchWithExisting used.
    const int match = m_matches[m_taken++];
    if (match >= 0) {
      const TransponderNode found = m_existing[static_cast<size_t>(match)];
      // Starts from a copy so that the identities and whatever else the list does not give are
      // kept.
      TransponderRecord updated = *found;
      updated.SetFreq(t.frequency);
      updated.SetSymbolRate(t.symbolRate);
      // With both ids 0 the list says nothing about them, and the stored ones stay. If either is
      // set, both are written.
      if (t.transportStreamId || t.networkId) {
        updated.SetTsID(t.transportStreamId);
        updated.SetNetID(t.networkId);
      }
      m_db.Replace(found, updated);
      ++m_summary.transponders.updated;
      return found;
    }
    const AddedKey key{satId, t.polarisation & 3u, t.frequency, t.symbolRate};
    // A repeated entry shares the transponder appended for the first one, so the services of both
    // end up under it and it is counted once.
    if (const auto added = m_added.find(key); added != m_added.end()) return added->second;
    const std::optional<size_t> tpId =
        m_db.TransponderCount() < kMaxTransponders ? m_tpIds.Take() : std::nullopt;
    if (!tpId) {
      m_reporter.Message(sdx_texts::kTooManyTransponders, Icon::Warning, Buttons::Ok);
      return std::nullopt;
    }
    const TransponderNode node =
        m_db.AppendTransponder(ListTransponderRecord(t, satId, static_cast<uint16_t>(*tpId)));
    m_added.emplace(key, node);
    ++m_summary.transponders.added;
    return node;
  }

  // The satellite comes first because a new transponder record needs its SatID, and the
  // transponder before its programs because they carry its TpID.
  bool MergeTransponder(const ListSatellite& satellite, const ListTransponder& t) {
    const int satId = SatelliteFor(satellite, IsCBandFrequency(t.frequency));
    if (satId < 0) return false;
    const std::optional<TransponderNode> tp = TransponderFor(t, static_cast<uint8_t>(satId));
    if (!tp) return false;
    // Noted after the record was updated or appended, so the details go with the new frequency and
    // symbol rate.
    m_db.MutableDetails().Note(satellite.position, **tp,
                               TransponderDetails{t.dvbS2, t.modulation, t.rollOff});
    for (const ListService& service : t.services) {
      if (!MergeProgram(satellite.position, service, t, **tp)) return false;
    }
    return true;
  }

  bool MergeProgram(int position, const ListService& service, const ListTransponder& t,
                    const TransponderRecord& tp) {
    const ReceiverName name = ToReceiverName(service.name, m_options.encoding);
    m_summary.replacedCharacters += name.replaced;
    ProgramRecord record = ListProgramRecord(service, t, name.bytes, tp.TpID(), tp.SatID());
    const ProgramListKind kind = service.radio ? ProgramListKind::Radio : ProgramListKind::Tv;
    const auto found = m_programs.find(ProgramKey(tp.TpID(), service.serviceId));
    // A service that changed between TV and radio is not an update: it is appended to its new list
    // and the old program stays.
    if (found != m_programs.end() && found->second.kind == kind) {
      const ProgramRecord& old = *found->second.node;
      // The new record is built from the list alone, which has no favourite, skip or lock, so
      // these are carried over. They are read before Replace, as `old` refers to the stored
      // record.
      record.SetFavourite(old.Favourite());
      record.SetSkip(old.Skip());
      record.SetLock(old.Lock());
      m_db.Replace(kind, found->second.node, record);
      NoteDetails(position, tp, record, service);
      ++m_summary.programs.updated;
      return true;
    }
    // TV and radio share this limit. It is tested after the update path, so a full database still
    // takes updates until the first new program.
    if (m_db.TvCount() + m_db.RadioCount() >= kMaxPrograms) {
      m_reporter.Message(sdx_texts::kTooManyPrograms, Icon::Warning, Buttons::Ok);
      return false;
    }
    const ProgramNode node = m_db.AppendProgram(kind, record);
    NoteDetails(position, tp, record, service);
    // Lets a repeat of this service later in the list update the program instead of appending a
    // second one, provided the key was still free.
    m_programs.emplace(ProgramKey(tp.TpID(), service.serviceId), ProgramPlace{kind, node});
    ++m_summary.programs.added;
    return true;
  }

  // Keeps the CA ids and the stream type as the list gave them; the record itself holds only the
  // encryption system and VideoType derived from them.
  void NoteDetails(int position, const TransponderRecord& tp, const ProgramRecord& record,
                   const ListService& service) {
    m_db.MutableDetails().Note(
        position, tp, record,
        ProgramDetails{service.caIds, service.videoStreamType, service.shortName, service.provider});
  }

  // The database, options and reporter are only referred to and must outlive the merger.
  ChannelDatabase& m_db;
  const ImportOptions& m_options;
  Reporter& m_reporter;
  ImportSummary m_summary;
  FreeIdentities m_satIds;
  FreeIdentities m_tpIds;
  std::vector<uint8_t> m_found;  // satellites counted already
  std::vector<TransponderNode> m_existing;  // the database's transponders before the merge
  std::vector<int> m_matches;               // see MatchWithExisting
  size_t m_taken = 0;                       // transponders of the list taken so far
  using AddedKey = std::tuple<uint8_t, uint32_t, uint32_t, uint32_t>;
  std::map<AddedKey, TransponderNode> m_added;  // appended by this merge
  std::unordered_map<uint32_t, ProgramPlace> m_programs;
};

}  // namespace

// The name is cut after its conversion, so the limit counts receiver bytes, and the last byte of
// the field stays free.
SatelliteRecord ListSatelliteRecord(const ListSatellite& satellite, bool cBand, uint8_t satId,
                                    NameEncodingChoice encoding) {
  return ImportedSatelliteRecord(
      satId, satellite.position,
      ToReceiverName(satellite.name, encoding).bytes.substr(0, SatelliteRecord::kNameSize - 1),
      cBand);
}

TransponderRecord ListTransponderRecord(const ListTransponder& t, uint8_t satId, uint16_t tpId) {
  return ImportedTransponderRecord(
      satId, tpId,
      {t.frequency, t.symbolRate, t.polarisation, t.transportStreamId, t.networkId});
}

// PIDs the list has no value for, the PMT and subtitle ones, are set to kNoPid, as is the video
// PID of a radio service.
ProgramRecord ListProgramRecord(const ListService& s, const ListTransponder& t,
                                const std::string& name, uint16_t tpId, uint8_t satId) {
  ProgramRecord r;
  r.SetServiceID(s.serviceId);
  r.SetTpID(tpId);
  r.SetPmtPid(kNoPid);
  r.SetVidPid(s.radio ? kNoPid : s.videoPid);
  r.SetAudPid(s.audioPid);
  r.SetPcrPid(s.pcrPid);
  r.SetTtxPid(s.teletextPid);
  r.SetSubtPid(kNoPid);
  r.SetAC3Pid(s.ac3Pid);
  if (s.ac3Pid != kNoPid) r.SetAC3StreamType(kAc3StreamType);
  r.SetSlotWord22(t.transportStreamId);
  r.SetSlotWord24(t.networkId);
  r.SetSatID(satId);
  r.SetFreeCA(s.scrambled ? 1 : 0);
  // CA ids count only for a scrambled service; a free one gets 0 even if it lists some.
  r.SetEncryptSystem(s.scrambled ? EncryptSystemOf(s.caIds) : 0);
  if (!s.radio) r.SetVideoType(VideoTypeOf(s.videoStreamType));
  r.SetRadio(s.radio ? 1 : 0);
  r.SetProgName(name.substr(0, ProgramRecord::kNameSize - 1));
  return r;
}

// Each call uses a fresh merger, so counts, matches and free identities start from the database as
// it is now.
ImportSummary MergeChannelList(ChannelDatabase& db, const ChannelList& list,
                               const ImportOptions& options, Reporter& reporter) {
  return ListMerger(db, options, reporter).Merge(list);
}

}  // namespace tivane
