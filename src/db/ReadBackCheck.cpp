// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ReadBackCheck.h"

#include <algorithm>
#include <iterator>

#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "db/CompareTexts.h"
#include "db/DvbText.h"
#include "db/FieldChanges.h"

namespace tivane {
namespace {

namespace texts = compare_texts;

// Compares two databases list by list and collects the differences as lines of text.
// CompareReadBack runs the satellite, transponder, TV and radio lists through one Collector, which
// writes into the result that is returned. All four lists therefore share one limit on listed
// lines, and differences in the later lists may only be counted. Report turns the collected state
// into the final message.
std::string Label(const char* kind, int number, const std::string& name) {
  return FormatText("%s %d \"%s\"", kind, number, name.c_str());
}

std::string NameOf(const SatelliteRecord& r) { return DvbNameForReport(r.Name()); }
std::string NameOf(const TransponderRecord& r) { return TransponderName(r); }
std::string NameOf(const ProgramRecord& r) { return DvbNameForReport(r.ProgName()); }

class Collector {
 public:
  explicit Collector(ReadBackResult& result) : m_result(result) {}

  void Add(std::string line) { m_result.Add(std::move(line)); }

  template <typename List>
  void CompareList(const List& sent, const List& received, const char* plural,
                   const char* singular) {
    if (sent.size() != received.size()) {
      Add(FormatText(texts::kCountDiffers, TranslatedText(plural).c_str(),
                     static_cast<int>(sent.size()), static_cast<int>(received.size())));
    }
    // Records pair up by position, not by identity. If the third of five is absent from the
    // received list, the fourth is compared with the third and so on, so one gap can give many
    // lines; the unpaired tail shows only in the count line above.
    auto s = sent.begin();
    auto r = received.begin();
    for (int number = 1; s != sent.end() && r != received.end(); ++s, ++r, ++number) {
      const std::vector<FieldChange> changes = ChangedFields(*s, *r, Identities::Compared);
      if (changes.empty()) continue;
      std::string line = Label(singular, number, NameOf(*s)) + ": ";
      // All changed fields of a record share one line, so a record takes one place in the listing
      // however many fields differ.
      for (size_t i = 0; i < changes.size(); ++i) {
        if (i > 0) line += "; ";
        line += FormatText(texts::kFieldDiffers, changes[i].field.c_str(),
                           changes[i].before.c_str(), changes[i].after.c_str());
      }
      Add(std::move(line));
    }
  }

 private:
  ReadBackResult& m_result;
};

}  // namespace

void ReadBackResult::Add(std::string line) {
  same = false;
  // Past the limit only the counter grows: 13 differences leave 10 lines and moreDifferences at 3.
  if (static_cast<int>(differences.size()) < kReadBackDifferencesListed) {
    differences.push_back(std::move(line));
  } else {
    ++moreDifferences;
  }
}

std::string ReadBackResult::Report() const {
  if (same) return texts::kVerified;
  std::string report = texts::kNotVerified;
  for (const std::string& line : differences) report += "\n" + line;
  if (moreDifferences > 0) report += "\n" + FormatText(texts::kMoreDifferences, moreDifferences);
  return report;
}

ReadBackResult CompareReadBack(const ChannelDatabase& sent, const ChannelDatabase& received) {
  ReadBackResult result;
  Collector collect(result);
  collect.CompareList(sent.Satellites(), received.Satellites(), texts::kSatellites,
                      texts::kSatellite);
  collect.CompareList(sent.Transponders(), received.Transponders(), texts::kTransponders,
                      texts::kTransponder);
  collect.CompareList(sent.TvPrograms(), received.TvPrograms(), texts::kTvPrograms,
                      texts::kTvProgram);
  collect.CompareList(sent.RadioPrograms(), received.RadioPrograms(), texts::kRadioPrograms,
                      texts::kRadioProgram);
  return result;
}

}  // namespace tivane
