// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DevExports.h"

#include <array>

#include "common/AtomicFile.h"
#include "common/TextFormat.h"
#include "export/ByteList.h"
#include "export/ExportTexts.h"

namespace tivane {
namespace {

// Dumps the satellite, transponder, TV and radio lists into four files that share one time stamp.
// RunDevExport normalises the database where that applies and picks the form by key; both forms
// then go through ExportLists, which builds all contents in memory, stages each file and commits
// the set. An empty result means that nothing was exported, either because a step failed or
// because the key asks for no files.
enum class DumpForm { Text, Binary };

template <typename List>
std::string Dump(const List& list, DumpForm form) {
  std::string out;
  // Starts at 0 for each list but runs on across its records, so lines of 16 bytes may span two
  // records.
  int counter = 0;
  for (const auto& record : list) {
    const auto& bytes = record.Bytes();
    if (form == DumpForm::Text) {
      WriteByteList(out, bytes.data(), bytes.size(), counter);
    } else {
      out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
  }
  return out;
}

std::vector<std::string> ExportLists(const ChannelDatabase& db, const std::string& folder,
                                     const Clock& clock, DumpForm form, std::string* error) {
  // The clock is read once, so the four names cannot differ when the minute changes.
  const std::string prefix = PathInFolder(folder, DevExportPrefix(clock()));
  const char* extension = form == DumpForm::Text ? ".txt" : ".bin";
  const std::array<std::pair<const char*, std::string>, 4> files = {{
      {"sat", Dump(db.Satellites(), form)},
      {"tp", Dump(db.Transponders(), form)},
      {"tv", Dump(db.TvPrograms(), form)},
      {"radio", Dump(db.RadioPrograms(), form)},
  }};
  // The four replace older ones together once all are written.
  AtomicFileSet set;
  std::vector<std::string> paths;
  for (const auto& [name, content] : files) {
    paths.push_back(prefix + name + extension);
    if (!set.Stage(paths.back(), content, error)) return {};
  }
  if (!set.Commit(error)) return {};
  return paths;
}

}  // namespace

std::string DevExportPrefix(const LocalTime& t) {
  // 5 March 2024, 09:07 gives "24_03_05_09_07_", and the satellite text list becomes
  // "24_03_05_09_07_sat.txt".
  return FormatText(export_texts::kDumpPrefix, t.year % 2000, t.month, t.day, t.hour, t.minute);
}

std::vector<std::string> ExportTextLists(const ChannelDatabase& db, const std::string& folder,
                                         const Clock& clock, std::string* error) {
  return ExportLists(db, folder, clock, DumpForm::Text, error);
}

std::vector<std::string> ExportBinaryLists(const ChannelDatabase& db, const std::string& folder,
                                           const Clock& clock, std::string* error) {
  return ExportLists(db, folder, clock, DumpForm::Binary, error);
}

std::vector<std::string> RunDevExport(ChannelDatabase& db, DevExportKey key,
                                      const std::string& folder, const Clock& clock,
                                      TransponderOrder order, std::string* error) {
  // A programs-only image has no transponders to check its programs against: it goes out as is.
  if (!db.UnlinkedImage()) db.Normalize(order);
  switch (key) {
    case DevExportKey::T:
      return ExportTextLists(db, folder, clock, error);
    case DevExportKey::B:
      return ExportBinaryLists(db, folder, clock, error);
    // Writes no file, but a linked database has been normalised by now.
    case DevExportKey::A:
      break;
  }
  return {};
}

}  // namespace tivane
