// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ListDiff.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "db/CompareTexts.h"
#include "db/DvbText.h"
#include "db/FieldChanges.h"
#include "db/SameTransponder.h"
#include "db/SatellitePlace.h"

namespace tivane {
namespace {

namespace texts = compare_texts;

constexpr int kFullCircle = 3600;

// Tenths of a degree counted eastward, 0-3599: 180.0 W and 180.0 E are the same place.
int EastwardPosition(const SatelliteRecord& s) {
  return ((OrbitalPosition(s) % kFullCircle) + kFullCircle) % kFullCircle;
}

std::string PositionName(const SatelliteRecord& s) {
  return FormatOrbitalPosition(OrbitalPosition(s));
}

// The transponders of a database as carriers grouped by their satellite's position.
std::vector<Carrier> CarriersOf(const ChannelDatabase& db) {
  std::unordered_map<uint8_t, int> position;
  for (const SatelliteRecord& s : db.Satellites()) position.emplace(s.SatID(), EastwardPosition(s));
  std::vector<Carrier> carriers;
  for (const TransponderRecord& t : db.Transponders()) {
    Carrier c = CarrierOf(t);
    const auto at = position.find(t.SatID());
    c.group = at == position.end() ? -1 : at->second;
    carriers.push_back(c);
  }
  return carriers;
}

// What a record is, as numbers two lists can share: a satellite's eastward position; a
// transponder's satellite position, frequency, polarisation and symbol rate; a program's
// transponder key and service id.
struct RecordKey {
  static constexpr int32_t kUnknownSatellite = -1;    // a transponder of no satellite listed
  static constexpr int32_t kUnknownTransponder = -2;  // a program of no transponder listed
  int32_t satellite = kUnknownSatellite;
  uint32_t frequency = 0;
  uint32_t symbolRate = 0;
  int32_t polarisation = 0;
  int32_t service = -1;  // programs only

  friend bool operator<(const RecordKey& x, const RecordKey& y) {
    return std::tie(x.satellite, x.frequency, x.symbolRate, x.polarisation, x.service) <
           std::tie(y.satellite, y.frequency, y.symbolRate, y.polarisation, y.service);
  }
};

// What a database's records are, as keys that two lists can share, and how to name them.
class Keys {
 public:
  explicit Keys(const ChannelDatabase& db) { Build(db); }
  // The keys of `db` where a transponder that is the same carrier (`MatchCarriers`) as one of
  // `other` takes that one's key.
  Keys(const ChannelDatabase& db, const ChannelDatabase& other, const Keys& otherKeys) {
    Build(db, &other, &otherKeys);
  }

 private:
  void Build(const ChannelDatabase& db, const ChannelDatabase* other = nullptr,
             const Keys* otherKeys = nullptr) {
    for (const SatelliteRecord& s : db.Satellites()) m_satellites.emplace(s.SatID(), &s);
    if (other) AdoptTransponderKeys(db, *other, *otherKeys);
    for (const TransponderRecord& t : db.Transponders()) {
      m_transponderKey.emplace(t.TpID(), Key(t));
      m_transponders.emplace(t.TpID(), &t);
    }
  }

  RecordKey OwnKey(const TransponderRecord& t) const {
    RecordKey key;
    const auto satellite = m_satellites.find(t.SatID());
    if (satellite != m_satellites.end()) key.satellite = EastwardPosition(*satellite->second);
    key.frequency = t.Freq();
    key.symbolRate = t.SymbolRate();
    key.polarisation = t.Polarisation();
    return key;
  }

  void AdoptTransponderKeys(const ChannelDatabase& db, const ChannelDatabase& other,
                            const Keys& otherKeys) {
    const std::vector<int> match = MatchCarriers(CarriersOf(other), CarriersOf(db));
    std::vector<const TransponderRecord*> others;
    for (const TransponderRecord& t : other.Transponders()) others.push_back(&t);
    size_t i = 0;
    for (const TransponderRecord& t : db.Transponders()) {
      const int m = match[i++];
      if (m >= 0) m_adopted.emplace(OwnKey(t), otherKeys.Key(*others[static_cast<size_t>(m)]));
    }
  }

  // "(19.2E)" parts: the satellite's position, "?" for one not listed.
  std::string SatellitePlaceName(uint8_t satId) const {
    const auto it = m_satellites.find(satId);
    return it == m_satellites.end() ? std::string("?") : PositionName(*it->second);
  }
  std::string TransponderPlaceName(uint16_t tpId) const {
    const auto it = m_transponders.find(tpId);
    if (it == m_transponders.end()) return "?";
    return TransponderName(*it->second) + ", " + SatellitePlaceName(it->second->SatID());
  }

 public:
  RecordKey Key(const SatelliteRecord& s) const {
    RecordKey key;
    key.satellite = EastwardPosition(s);
    return key;
  }
  RecordKey Key(const TransponderRecord& t) const {
    const RecordKey own = OwnKey(t);
    const auto adopted = m_adopted.find(own);
    return adopted == m_adopted.end() ? own : adopted->second;
  }
  RecordKey Key(const ProgramRecord& p) const {
    const auto transponder = m_transponderKey.find(p.TpID());
    RecordKey key;
    if (transponder == m_transponderKey.end()) {
      key.satellite = RecordKey::kUnknownTransponder;
    } else {
      key = transponder->second;
    }
    key.service = p.ServiceID();
    return key;
  }

  std::string Name(const SatelliteRecord& s) const {
    return FormatText(TIVANE_TR("Tivane", "satellite \"%s\" (%s)"), DvbNameToUtf8(s.Name()).c_str(),
                      PositionName(s).c_str());
  }
  std::string Name(const TransponderRecord& t) const {
    return FormatText(TIVANE_TR("Tivane", "transponder %s on %s"), TransponderName(t).c_str(),
                      SatellitePlaceName(t.SatID()).c_str());
  }
  std::string Name(const ProgramRecord& p, const char* kind) const {
    return FormatText(TIVANE_TR("Tivane", "%s \"%s\" (service %u on %s)"),
                      TranslatedText(kind).c_str(), DvbNameToUtf8(p.ProgName()).c_str(),
                      static_cast<unsigned>(p.ServiceID()), TransponderPlaceName(p.TpID()).c_str());
  }

 private:
  // The first record of an identity wins, as the receiver's own lookups do.
  std::unordered_map<uint8_t, const SatelliteRecord*> m_satellites;
  std::unordered_map<uint16_t, const TransponderRecord*> m_transponders;
  std::unordered_map<uint16_t, RecordKey> m_transponderKey;
  std::map<RecordKey, RecordKey> m_adopted;  // own key: the other list's key
};

// For each place of `a`, the place of the same record in `b` or -1; records with the same key
// pair up in list order.
std::vector<int> Match(const std::vector<RecordKey>& a, const std::vector<RecordKey>& b) {
  // The places of `b` by key, those of one key in list order; `taken` counts, at the first
  // place of each key, how many of its places are matched already.
  std::vector<int> byKey(b.size());
  for (size_t j = 0; j < b.size(); ++j) byKey[j] = static_cast<int>(j);
  std::stable_sort(byKey.begin(), byKey.end(), [&b](int x, int y) { return b[x] < b[y]; });
  std::vector<int> taken(b.size(), 0);
  std::vector<int> match(a.size(), -1);
  for (size_t i = 0; i < a.size(); ++i) {
    const auto first = std::lower_bound(byKey.begin(), byKey.end(), a[i],
                                        [&b](int j, const RecordKey& key) { return b[j] < key; });
    if (first == byKey.end()) continue;
    const size_t start = static_cast<size_t>(first - byKey.begin());
    const size_t next = start + static_cast<size_t>(taken[start]);
    if (next >= byKey.size() || a[i] < b[byKey[next]] || b[byKey[next]] < a[i]) continue;
    match[i] = byKey[next];
    ++taken[start];
  }
  return match;
}

// The places of `a` whose records keep their order: a longest increasing run of matched places
// in `b`. Every other matched record counts as moved.
std::vector<bool> InOrder(const std::vector<int>& match) {
  std::vector<int> tails;  // index into `match` of the smallest tail of each run length
  std::vector<int> before(match.size(), -1);
  for (int i = 0; i < static_cast<int>(match.size()); ++i) {
    if (match[i] < 0) continue;
    const auto at = std::lower_bound(tails.begin(), tails.end(), match[i],
                                     [&](int t, int value) { return match[t] < value; });
    if (at != tails.begin()) before[i] = *(at - 1);
    if (at == tails.end()) {
      tails.push_back(i);
    } else {
      *at = i;
    }
  }
  std::vector<bool> kept(match.size(), false);
  for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[i]) kept[i] = true;
  return kept;
}

template <typename List>
std::vector<const typename List::value_type*> Places(const List& list) {
  std::vector<const typename List::value_type*> places;
  places.reserve(list.size());
  for (const auto& r : list) places.push_back(&r);
  return places;
}

class Differ {
 public:
  Differ(const ChannelDatabase& a, const ChannelDatabase& b, ListDiff& diff)
      : m_keysA(a), m_keysB(b, a, m_keysA), m_diff(diff) {}

  template <typename List, typename NameFn>
  void Compare(DiffList which, const List& a, const List& b, NameFn name) {
    // The records by place, without copying them.
    const std::vector<const typename List::value_type*> ra = Places(a);
    const std::vector<const typename List::value_type*> rb = Places(b);
    std::vector<RecordKey> keysA;
    std::vector<RecordKey> keysB;
    keysA.reserve(ra.size());
    keysB.reserve(rb.size());
    for (const auto* r : ra) keysA.push_back(m_keysA.Key(*r));
    for (const auto* r : rb) keysB.push_back(m_keysB.Key(*r));
    const std::vector<int> match = Match(keysA, keysB);
    const std::vector<bool> kept = InOrder(match);
    std::vector<bool> matchedB(rb.size(), false);
    DiffCounts& counts = m_diff.counts[static_cast<int>(which)];

    for (int i = 0; i < static_cast<int>(ra.size()); ++i) {
      const int j = match[i];
      if (j < 0) {
        const std::string removed = name(m_keysA, *ra[i]);
        Add({which,
             DiffEntry::Kind::Removed,
             i,
             -1,
             removed,
             {},
             FormatText(texts::kRemoved, removed.c_str())});
        ++counts.removed;
        continue;
      }
      matchedB[j] = true;
      std::vector<FieldChange> changes = ChangedFields(*ra[i], *rb[j], Identities::Ignored);
      if (changes.empty() && kept[i]) continue;
      const std::string matched = name(m_keysA, *ra[i]);  // named only when reported
      if (!changes.empty()) {
        std::string fields;
        for (const FieldChange& c : changes) {
          if (!fields.empty()) fields += "; ";
          fields +=
              FormatText(texts::kFieldChange, c.field.c_str(), c.before.c_str(), c.after.c_str());
        }
        Add({which, DiffEntry::Kind::Changed, i, j, matched, std::move(changes),
             FormatText(texts::kChanged, matched.c_str(), fields.c_str())});
        ++counts.changed;
      }
      if (!kept[i]) {
        Add({which,
             DiffEntry::Kind::Moved,
             i,
             j,
             matched,
             {},
             FormatText(texts::kMoved, matched.c_str(), i + 1, j + 1)});
        ++counts.moved;
      }
    }
    for (int j = 0; j < static_cast<int>(rb.size()); ++j) {
      if (matchedB[j]) continue;
      const std::string added = name(m_keysB, *rb[j]);
      Add({which,
           DiffEntry::Kind::Added,
           -1,
           j,
           added,
           {},
           FormatText(texts::kAdded, added.c_str())});
      ++counts.added;
    }
  }

 private:
  void Add(DiffEntry entry) { m_diff.entries.push_back(std::move(entry)); }

  Keys m_keysA;
  Keys m_keysB;
  ListDiff& m_diff;
};

const char* ListTitle(int which) {
  static const char* const titles[kDiffListCount] = {texts::kSatellites, texts::kTransponders,
                                                     texts::kTvPrograms, texts::kRadioPrograms};
  return titles[which];
}

}  // namespace

std::string ListDiff::Report(bool brief) const {
  std::string report;
  if (!brief) {
    for (const DiffEntry& e : entries) report += e.text + "\n";
  }
  for (int which = 0; which < kDiffListCount; ++which) {
    const DiffCounts& c = counts[which];
    report += FormatText(texts::kCounts, TranslatedText(ListTitle(which)).c_str(), c.added,
                         c.removed, c.changed, c.moved) +
              "\n";
  }
  if (Same()) report += std::string(texts::kSame) + "\n";
  return report;
}

ListDiff DiffLists(const ChannelDatabase& a, const ChannelDatabase& b) {
  ListDiff diff;
  Differ differ(a, b, diff);
  differ.Compare(DiffList::Satellites, a.Satellites(), b.Satellites(),
                 [](const Keys& k, const SatelliteRecord& r) { return k.Name(r); });
  differ.Compare(DiffList::Transponders, a.Transponders(), b.Transponders(),
                 [](const Keys& k, const TransponderRecord& r) { return k.Name(r); });
  differ.Compare(
      DiffList::TvPrograms, a.TvPrograms(), b.TvPrograms(),
      [](const Keys& k, const ProgramRecord& r) { return k.Name(r, texts::kTvProgram); });
  differ.Compare(
      DiffList::RadioPrograms, a.RadioPrograms(), b.RadioPrograms(),
      [](const Keys& k, const ProgramRecord& r) { return k.Name(r, texts::kRadioProgram); });
  return diff;
}

}  // namespace tivane
