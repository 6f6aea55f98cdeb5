// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ListCheck.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "db/CheckTexts.h"
#include "db/DvbText.h"
#include "db/Editing.h"
#include "db/NameDisplayCheck.h"
#include "db/SameTransponder.h"
#include "db/SatellitePlace.h"

namespace tivane {
namespace {

namespace texts = check_texts;

// Both bounds are accepted: a rate of exactly 1000 or 45000 gives no finding.
constexpr uint32_t kLowestSymbolRate = 1000;
constexpr uint32_t kHighestSymbolRate = 45000;
// The largest value of a 13-bit PID. It equals kNoStreamPid, so the marker for an absent stream
// passes the range test.
constexpr uint32_t kHighestPid = 8191;
// The null PID: a program without that stream (radio programs have no video).
constexpr uint16_t kNoStreamPid = 8191;
// AC3Pid keeps the PID in its low 15 bits.
constexpr uint16_t kAc3PidBits = 0x7FFF;
// How far below a limit the warning starts, in percent of that limit.
constexpr int kNearLimitPercent = 5;

CheckedList ListOf(ProgramListKind kind) {
  return kind == ProgramListKind::Tv ? CheckedList::Tv : CheckedList::Radio;
}

// A name with no visible character after its character-table byte.
bool IsEmptyName(const std::string& stored) {
  const std::string text = DvbNameToUtf8(stored);
  // Also true for a text of length zero, as the search then finds nothing.
  return text.find_first_not_of(' ') == std::string::npos;
}

// The DiSEqC input and 22 kHz tone the receiver selects a satellite with; nothing for a
// satellite on a positioner, which the receiver tells apart by its position.
struct SwitchInput {
  // The fields form a map key, so two satellites clash only when all four are equal; the same port
  // in another mode is a different input.
  uint32_t mode, committedPort, uncommittedPort;
  bool tone;
  bool operator<(const SwitchInput& o) const {
    return std::tie(mode, committedPort, uncommittedPort, tone) <
           std::tie(o.mode, o.committedPort, o.uncommittedPort, o.tone);
  }
};
constexpr uint32_t kDiSEqC10 = 1;
constexpr uint32_t kDiSEqC11 = 2;
// The lowest mode value treated as a positioner; SwitchInputOf tests for this value or above.
constexpr uint32_t kDiSEqC12Mode = 5;

// Ports that the mode does not use are set to 0, so leftover values in them cannot make two equal
// inputs look different. Mode 1 with committed port 2 and a leftover uncommitted port 7 gives {1,
// 2, 0, tone}; in mode 0 only the tone tells satellites apart.
std::optional<SwitchInput> SwitchInputOf(const SatelliteRecord& s) {
  const uint32_t mode = s.DiSEqCMode();
  if (mode >= kDiSEqC12Mode || s.DiSEqC12()) return std::nullopt;
  const bool committed = mode == kDiSEqC10 || mode == kDiSEqC11;
  return SwitchInput{mode, committed ? s.DiSEqC10Port() : 0,
                     mode == kDiSEqC11 ? s.DiSEqC11Port() : 0, s.Tone22k() != 0};
}

// One pass over the four lists, remembering the first record of each identity and of each
// value two records must not share.
class Checker {
 public:
  // Fills the lookups before any check runs, because the satellite checks need transponder counts
  // and the transponder checks need program counts. The checker keeps pointers into the lists of
  // db, so db must stay alive and unchanged until Run returns.
  explicit Checker(const ChannelDatabase& db) : m_db(db) {
    int row = 0;
    // emplace keeps the row already stored for a repeated SatID, while row++ still counts the
    // record, so later rows stay right.
    for (const SatelliteRecord& s : db.Satellites()) m_satelliteRow.emplace(s.SatID(), row++);
    row = 0;
    for (const TransponderRecord& t : db.Transponders()) {
      m_transponderRow.emplace(t.TpID(), row++);
      ++m_transpondersOf[t.SatID()];
    }
    // TV and radio add to the same counts: a transponder with only radio programs is not reported
    // as empty.
    for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
      for (const ProgramRecord& p : db.Programs(kind)) ++m_programsOf[p.TpID()];
    }
    for (const SatelliteRecord& s : db.Satellites()) m_satellites.push_back(&s);
    for (const TransponderRecord& t : db.Transponders()) m_transponders.push_back(&t);
  }

  // Each check appends its findings in row order, and the sort then groups them by severity. TV
  // has to come before radio, because a service found in both lists is reported at the later one.
  // The report is moved out and the lookups stay filled, so a checker serves for one run.
  CheckReport Run() {
    CheckSatellites();
    CheckTransponders();
    CheckPrograms(ProgramListKind::Tv);
    CheckPrograms(ProgramListKind::Radio);
    CheckCounts();
    // Relies on the order of the enumerators in Severity, Error being the smallest. The sort must
    // be stable to keep list order within a severity.
    std::stable_sort(m_report.findings.begin(), m_report.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.severity < b.severity; });
    return std::move(m_report);
  }

 private:
  void Add(Severity severity, FindingKind kind, CheckedList list, int row, std::string name,
           const char* field, std::string text) {
    m_report.findings.push_back(
        {severity, kind, list, row, std::move(name), field, std::move(text)});
  }

  std::string SatelliteName(const SatelliteRecord& s) const { return DvbNameToUtf8(s.Name()); }
  // A transponder whose satellite is missing still gets a name, with "?" for the satellite, since
  // CheckTransponders builds the name before it tests the link.
  std::string TransponderName(const TransponderRecord& t) const {
    const auto satellite = m_satelliteRow.find(t.SatID());
    const std::string on = satellite == m_satelliteRow.end()
                               ? std::string("?")
                               : SatelliteName(*m_satellites[satellite->second]);
    return FormatText(texts::kTransponderName, TransponderLabel(t).c_str(), on.c_str());
  }

  void CheckName(CheckedList list, int row, const std::string& stored, const std::string& name,
                 const char* field) {
    if (IsEmptyName(stored)) {
      Add(Severity::Warning, FindingKind::EmptyName, list, row, name, field, texts::kEmptyName);
    }
    // An empty reason means that the name shows as typed. This test runs even after an empty-name
    // warning.
    const std::string why = WhyNameShowsOtherwise(stored);
    if (!why.empty()) Add(Severity::Note, FindingKind::NameNotShown, list, row, name, field, why);
  }

  void CheckSatellites() {
    std::map<SwitchInput, int> firstOnInput;
    std::map<std::pair<int, bool>, int> firstAtPlace;
    int row = 0;
    for (const SatelliteRecord* s : m_satellites) {
      const std::string name = SatelliteName(*s);
      const CheckedList list = CheckedList::Satellites;
      if (const auto input = SwitchInputOf(*s)) {
        // The first satellite on an input stays in the map, so every later one is compared with
        // it: with rows 0, 3 and 5 on one input, rows 3 and 5 each give an error that names row 1,
        // counted from 1.
        const auto [first, isFirst] = firstOnInput.emplace(*input, row);
        if (!isFirst) {
          Add(Severity::Error, FindingKind::SameSwitchInput, list, row, name, "DiSEqC",
              FormatText(texts::kSameSwitchInput, first->second + 1,
                         SatelliteName(*m_satellites[first->second]).c_str()));
        }
      }
      const int position = OrbitalPosition(*s);
      // The band is part of the key, so a C-band satellite may share its position with one of
      // another band without a warning.
      const auto [first, isFirst] = firstAtPlace.emplace(std::pair(position, IsCBandSatellite(*s)), row);
      if (!isFirst) {
        Add(Severity::Warning, FindingKind::SamePositionAndBand, list, row, name, "Angle",
            FormatText(texts::kSamePositionAndBand, FormatOrbitalPosition(position).c_str(),
                       first->second + 1, SatelliteName(*m_satellites[first->second]).c_str()));
      }
      // Reading with [] adds a zero entry for an unknown SatID; that does no harm, as the counts
      // are only looked up by key.
      if (m_transpondersOf[s->SatID()] == 0) {
        Add(Severity::Warning, FindingKind::NoTransponders, list, row, name, "",
            texts::kNoTransponders);
      }
      CheckName(list, row, s->Name(), name, "Name");
      ++row;
    }
  }

  void CheckTransponders() {
    int row = 0;
    for (const TransponderRecord* t : m_transponders) {
      const std::string name = TransponderName(*t);
      const CheckedList list = CheckedList::Transponders;
      const auto satellite = m_satelliteRow.find(t->SatID());
      if (satellite == m_satelliteRow.end()) {
        Add(Severity::Error, FindingKind::MissingSatellite, list, row, name, "SatID",
            FormatText(texts::kMissingSatellite, t->SatID()));
      } else {
        // Needs the satellite's LNB data, so a transponder without a satellite gets only the
        // missing-link error and no band error.
        CheckBand(*m_satellites[satellite->second], *t, row, name);
      }
      CheckCarrier(*t, row, name);
      const uint32_t rate = t->SymbolRate();
      if (rate < kLowestSymbolRate || rate > kHighestSymbolRate) {
        Add(Severity::Warning, FindingKind::SymbolRateRange, list, row, name, "S.Rate",
            FormatText(texts::kSymbolRateRange, rate));
      }
      if (m_programsOf[t->TpID()] == 0) {
        Add(Severity::Warning, FindingKind::NoPrograms, list, row, name, "", texts::kNoPrograms);
      }
      ++row;
    }
  }

  // Against the earlier transponders of its satellite, by the rule the imports match with.
  void CheckCarrier(const TransponderRecord& t, int row, const std::string& name) {
    const Carrier carrier = CarrierOf(t);
    // Holds only the rows visited so far, so this method has to be called once per transponder, in
    // list order.
    std::vector<int>& earlier = m_rowsOfSatellite[t.SatID()];
    for (int other : earlier) {
      if (!SameCarrier(CarrierOf(*m_transponders[other]), carrier)) continue;
      Add(Severity::Error, FindingKind::SameCarrier, CheckedList::Transponders, row, name,
          "Freq.",
          FormatText(texts::kSameCarrier, other + 1,
                     TransponderName(*m_transponders[other]).c_str()));
      // One finding per transponder is enough, naming the earliest match.
      break;
    }
    // Added after the loop, so that a row never matches itself, and also after a match, so that
    // later rows are compared with this one too.
    earlier.push_back(row);
  }

  void CheckBand(const SatelliteRecord& s, const TransponderRecord& t, int row,
                 const std::string& name) {
    const std::vector<FrequencyBand> bands = ReceivableBands(s);
    // Whole MHz, rounded down from kHz: 12750999 becomes 12750 and still fits a band that ends at
    // 12750, as both band edges count as inside.
    const uint32_t mhz = t.Freq() / 1000;
    // False when the satellite has no bands at all; the finding then says so with a text of its
    // own instead of listing bands.
    const bool received = std::any_of(bands.begin(), bands.end(), [&](const FrequencyBand& b) {
      return mhz >= b.lowMHz && mhz <= b.highMHz;
    });
    if (received) return;
    Add(Severity::Error, FindingKind::OutsideLnbBand, CheckedList::Transponders, row, name,
        "Freq.",
        bands.empty() ? std::string(texts::kNoOscillator)
                      : FormatText(texts::kOutsideLnbBand, mhz, DescribeBands(bands).c_str()));
  }

  void CheckPrograms(ProgramListKind kind) {
    const CheckedList list = ListOf(kind);
    int row = 0;
    for (const ProgramRecord& p : m_db.Programs(kind)) {
      const std::string name = DvbNameToUtf8(p.ProgName());
      // Only the link test is left out for such an image; duplicates, PIDs and names are still
      // checked.
      if (!m_db.UnlinkedImage()) CheckLinks(p, list, row, name);
      // The map is not cleared between the two calls, so a radio program can clash with a TV
      // program. That is why the entry holds the list as well as the row.
      const auto [first, isFirst] = m_firstService.emplace(std::pair(p.TpID(), p.ServiceID()),
                                                           FirstProgram{list, row, name});
      if (!isFirst) {
        const FirstProgram& other = first->second;
        Add(Severity::Error, FindingKind::DuplicateService, list, row, name, "Service ID",
            FormatText(texts::kDuplicateService, p.ServiceID(),
                       TranslatedText(CheckedListName(other.list)).c_str(), other.row + 1,
                       other.name.c_str()));
      }
      CheckPids(p, list, row, name);
      CheckName(list, row, p.ProgName(), name, "ProgName");
      ++row;
    }
  }

  void CheckLinks(const ProgramRecord& p, CheckedList list, int row, const std::string& name) {
    const auto transponder = m_transponderRow.find(p.TpID());
    if (transponder == m_transponderRow.end()) {
      Add(Severity::Error, FindingKind::MissingTransponder, list, row, name, "TpID",
          FormatText(texts::kMissingTransponder, p.TpID()));
      // The satellite is reached through the transponder, so there is nothing further to follow,
      // and one broken link gives one finding.
      return;
    }
    const uint8_t satId = m_transponders[transponder->second]->SatID();
    if (m_satelliteRow.count(satId) == 0) {
      Add(Severity::Error, FindingKind::MissingSatellite, list, row, name, "SatID",
          FormatText(texts::kMissingSatellite, satId));
    }
  }

  void CheckPids(const ProgramRecord& p, CheckedList list, int row, const std::string& name) {
    // Equal values of 0 or 8191 are no clash: 101 for both is an error, 8191 for both means that
    // neither stream exists.
    if (p.VidPid() == p.AudPid() && p.VidPid() != 0 && p.VidPid() != kNoStreamPid) {
      Add(Severity::Error, FindingKind::VideoIsAudio, list, row, name, "VidPid",
          FormatText(texts::kVideoIsAudio, p.VidPid()));
    }
    // AC3Pid is masked because its top bit is not part of the PID: 0x8065 is PID 101, but unmasked
    // it would read as 32869 and be reported as too large.
    std::vector<std::pair<const char*, uint32_t>> pids = {
        {"PmtPid", p.PmtPid()},   {"VidPid", p.VidPid()},
        {"AudPid", p.AudPid()},   {"PcrPid", p.PcrPid()},
        {"AC3Pid", p.AC3Pid() & kAc3PidBits}, {"TTX Pid", p.TtxPid()},
        {"Subt pid", p.SubtPid()}};
    if (p.FreeCA()) {
      // ECM and EMM count only for a scrambled program.
      pids.insert(pids.end(), {{"ECM", p.EcmPid()}, {"EMM", p.EmmPid()}});
    }
    // Each field above the limit gives its own finding, so one program can appear several times.
    for (const auto& [field, pid] : pids) {
      if (pid > kHighestPid) {
        Add(Severity::Error, FindingKind::PidTooLarge, list, row, name, field,
            FormatText(texts::kPidTooLarge, pid));
      }
    }
  }

  void CheckCount(int count, int limit, const char* what, CheckedList list) {
    // Multiplied out to stay in whole numbers without rounding. For a limit of 1000, 949 gives
    // 94900 < 95000 and passes, while 950 is reported; 1000 still counts as near, and 1001 as
    // over.
    if (count * 100 < limit * (100 - kNearLimitPercent)) return;
    Add(Severity::Warning, FindingKind::NearLimit, list, -1, "", "",
        FormatText(count > limit ? texts::kOverLimit : texts::kNearLimit, count,
                   TranslatedText(what).c_str(), limit));
  }

  void CheckCounts() {
    CheckCount(m_db.SatelliteCount(), kMaxSatellites, texts::kSatellites, CheckedList::Satellites);
    CheckCount(m_db.TransponderCount(), kMaxTransponders, texts::kTransponders,
               CheckedList::Transponders);
    // Both program lists share one limit, so their sum is tested, and the finding is filed under
    // TV.
    CheckCount(m_db.TvCount() + m_db.RadioCount(), kMaxPrograms, texts::kPrograms,
               CheckedList::Tv);
  }

  const ChannelDatabase& m_db;
  // The index in this vector and the next is the 0-based row, which is what the row maps store.
  std::vector<const SatelliteRecord*> m_satellites;
  std::vector<const TransponderRecord*> m_transponders;
  // The first record of each identity, as the receiver's lookups find it.
  std::unordered_map<uint8_t, int> m_satelliteRow;
  std::unordered_map<uint16_t, int> m_transponderRow;
  std::unordered_map<uint8_t, int> m_transpondersOf;
  // Filled by CheckCarrier as it goes, unlike the other maps keyed by SatID, which the constructor
  // completes.
  std::unordered_map<uint8_t, std::vector<int>> m_rowsOfSatellite;
  std::unordered_map<uint16_t, int> m_programsOf;
  struct FirstProgram {
    CheckedList list;
    int row;
    std::string name;
  };
  // Keyed by TpID and service ID, across both program lists.
  std::map<std::pair<uint16_t, uint16_t>, FirstProgram> m_firstService;
  CheckReport m_report;
};

}  // namespace

int CheckReport::Count(Severity severity) const {
  return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                        [&](const Finding& f) { return f.severity == severity; }));
}

// Notes never count, even when strict.
int CheckReport::Errors(bool strict) const {
  return Count(Severity::Error) + (strict ? Count(Severity::Warning) : 0);
}

// All three severities are listed even at zero, and zero takes the plural words: "0 errors, 1
// warning, 0 notes".
std::string CheckReport::Summary() const {
  std::string text;
  for (const auto& [severity, words] : {std::pair(Severity::Error, texts::kErrors),
                                        std::pair(Severity::Warning, texts::kWarnings),
                                        std::pair(Severity::Note, texts::kNotes)}) {
    const int count = Count(severity);
    if (!text.empty()) text += texts::kJoin;
    text += FormatText(count == 1 ? words.one : words.more, count);
  }
  return text;
}

CheckReport CheckList(const ChannelDatabase& db) { return Checker(db).Run(); }

const char* SeverityName(Severity severity) {
  switch (severity) {
    case Severity::Error:
      return texts::kError;
    case Severity::Warning:
      return texts::kWarning;
    case Severity::Note:
      break;
  }
  return texts::kNote;
}

// The text is not translated here: CheckPrograms passes it through TranslatedText, while
// DescribeFinding uses it as it is.
const char* CheckedListName(CheckedList list) {
  switch (list) {
    case CheckedList::Satellites:
      return texts::kSatelliteList;
    case CheckedList::Transponders:
      return texts::kTransponderList;
    case CheckedList::Tv:
      return texts::kTvList;
    case CheckedList::Radio:
      break;
  }
  return texts::kRadioList;
}

std::string DescribeFinding(const Finding& f) {
  // A finding about a whole list, such as a count near its limit, has no record to name, so its
  // line carries only severity and text.
  if (f.row < 0) return FormatText(texts::kListLine, SeverityName(f.severity), f.text.c_str());
  return FormatText(texts::kFindingLine, SeverityName(f.severity), CheckedListName(f.list),
                    f.row + 1, f.name.c_str(), f.field.empty() ? "" : texts::kFieldSeparator,
                    f.field.c_str(), f.text.c_str());
}

}  // namespace tivane
