// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ChannelListFormat.h"

#include "formats/FormatTexts.h"
#include "formats/ListMerge.h"

namespace tivane {

// Turns a channel-list file into database records in two steps: ParseList makes a ChannelList
// through the format's own Parse, and ReadList merges it. ReadBytes runs both in one go, while a
// caller that wants to offer a choice of satellites can call ParseList, pass the outcome to
// SatelliteChoices and then hand the same list to ReadList. A list counts as loaded by what the
// merge added or updated.
bool ImportedAnything(const ImportSummary& s) {
  return s.satellites.added + s.satellites.updated + s.transponders.added + s.transponders.updated +
             s.programs.added + s.programs.updated >
         0;
}

std::optional<std::vector<ListSatelliteChoice>> SatelliteChoices(const ChannelListRead& read) {
  if (!read.ok) return std::nullopt;
  std::vector<ListSatelliteChoice> choices;
  for (const ListSatellite& s : read.list.satellites) {
    ListSatelliteChoice c{s.position, s.name, 0, 0};
    // The conditional picks which of the two counters goes up, so each transponder counts once, as
    // DVB-S2 or as DVB-S.
    for (const ListTransponder& t : s.transponders) ++(t.dvbS2 ? c.dvbS2 : c.dvbS);
    choices.push_back(c);
  }
  return choices;
}

InputResult ChannelListFormat::ReadBytes(FileBytes bytes, const std::string& path,
                                         InputTarget& target, const InputRequest& request,
                                         Reporter& reporter) const {
  return ReadList(ParseList(std::move(bytes), path, request.import), target, request, reporter);
}

ChannelListRead ChannelListFormat::ParseList(FileBytes bytes, const std::string& path,
                                             const ImportOptions& options) const {
  // The bytes are read once, here: what the parse has passed need not stay in memory beside the
  // list it makes, and the rest goes when it is made.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return Parse(text, path, options, PassedText(bytes));
}

InputResult ChannelListFormat::ReadList(const ChannelListRead& read, InputTarget& target,
                                       const InputRequest& request, Reporter& reporter) const {
  InputResult r;
  r.checksumMatched = true;
  if (!read.ok) {
    r.detail = read.error;
    return r;
  }
  // Clearing waits until the list is known to be readable, so a file that fails to parse does not
  // cost the user the present lists.
  if (request.replace) target.db.Clear();
  r.summary = MergeChannelList(target.db, read.list, request.import, reporter);
  r.loaded = ImportedAnything(*r.summary);
  if (!r.loaded) r.detail = format_texts::kNothingFromList;
  return r;
}

}  // namespace tivane
