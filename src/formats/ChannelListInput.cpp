// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ChannelListInput.h"

#include "formats/FormatTexts.h"
#include "formats/ListMerge.h"

namespace tivane {

// Reads a channel-list file by path and merges it into the target database. Read loads the bytes,
// has the format's Parse make a list of them, clears the database if asked and merges;
// ImportedAnything then decides whether the result counts as loaded.
bool ImportedAnything(const ImportSummary& s) {
  return s.satellites.added + s.satellites.updated + s.transponders.added + s.transponders.updated +
             s.programs.added + s.programs.updated >
         0;
}

InputResult ChannelListInput::Read(const std::string& path, InputTarget& target,
                                   const InputRequest& request, Reporter& reporter) const {
  std::vector<uint8_t> bytes;
  if (std::optional<InputResult> failed = ReadInputBytes(*this, path, bytes)) return *failed;
  // The view borrows from `bytes`, which must stay unchanged while Parse runs.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const ChannelListRead read = Parse(text, path, request.import);
  InputResult r;
  r.checksumMatched = true;
  if (!read.ok) {
    r.detail = read.error;
    return r;
  }
  if (request.replace) target.db.Clear();
  r.summary = MergeChannelList(target.db, read.list, request.import, reporter);
  r.loaded = ImportedAnything(*r.summary);
  if (!r.loaded) r.detail = format_texts::kNothingFromList;
  return r;
}

}  // namespace tivane
