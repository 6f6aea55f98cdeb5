// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/MakeDefault.h"

#include "common/AtomicFile.h"
#include "common/TextFormat.h"
#include "export/DefaultSources.h"
#include "export/ExportTexts.h"
#include "files/Backups.h"
#include "files/DatabaseImage.h"

namespace tivane {

MakeDefaultFiles MakeDefaultFileNames(const LocalTime& t) {
  const int year = t.year % 2000;
  return {FormatText(export_texts::kSatTpSourceName, year, t.month, t.day, t.hour, t.minute),
          FormatText(export_texts::kProgSourceName, year, t.month, t.day, t.hour, t.minute),
          FormatText(export_texts::kProgImageName, year, t.month, t.day, t.hour, t.minute)};
}

MakeDefaultResult ExportDefaultDatabase(ChannelDatabase& db, const std::string& folder,
                                        const Clock& clock, Reporter& reporter,
                                        TransponderOrder order, Backup backup) {
  const MakeDefaultFiles names = MakeDefaultFileNames(clock());
  // A programs-only image has no transponders to check its programs against: it goes out as is.
  if (!db.UnlinkedImage()) db.Normalize(order);
  const std::vector<uint8_t> image = BuildProgramsImage(db);
  const std::pair<std::string, std::string> files[] = {
      {PathInFolder(folder, names.satTpSource), SatTpSourceText(db)},
      {PathInFolder(folder, names.progSource), ProgSourceText(db)},
      {PathInFolder(folder, names.progImage), std::string(image.begin(), image.end())},
  };
  MakeDefaultResult result;
  // All three are written before any replaces an older one, so a failure keeps the old set.
  AtomicFileSet set;
  for (const auto& [path, content] : files) {
    if (!set.Stage(path, content, &result.error)) {
      reporter.Message(FormatText(export_texts::kCannotCreateFile, path.c_str()), Icon::Error,
                       Buttons::Ok);
      return result;
    }
  }
  // Files of the same minute are written over: the old ones are kept among the backups first.
  if (backup == Backup::Take && !BackUpReplacedFiles(set, &result.error)) {
    reporter.Message(result.error, Icon::Error, Buttons::Ok);
    return result;
  }
  if (!set.Commit(&result.error)) {
    reporter.Message(FormatText(export_texts::kCannotCreateFile, folder.c_str()), Icon::Error,
                     Buttons::Ok);
    return result;
  }
  for (const auto& file : files) result.written.push_back(file.first);
  result.succeeded = true;
  reporter.Message(export_texts::kCreatedSuccessfully, Icon::None, Buttons::Ok);
  return result;
}

}  // namespace tivane
