// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sdx/SdxImport.h"

#include "formats/sdx/SdxTexts.h"

namespace tivane {

// Offers the files to import and runs them in order against one database, each through
// ReadSdxFile. The add-or-replace question is settled once, before the first file, so later files
// add to what earlier ones merged.
FileDialogSpec SdxOpenDialogSpec() {
  FileDialogSpec spec;
  spec.filters = {{sdx_texts::kDialogFilterDescription, {"*.sdx"}},
                  {sdx_texts::kDialogAllFilesDescription, {"*"}}};
  spec.multiple = true;
  return spec;
}

SdxImportOutcome ImportSdxFiles(ChannelDatabase& db, const std::vector<std::string>& paths,
                                Reporter& reporter) {
  SdxImportOutcome outcome;
  if (paths.empty()) return outcome;
  db.SetModified(true);
  if (!db.Satellites().empty()) {
    const Answer answer =
        reporter.Message(sdx_texts::kAddOrReplace, Icon::Question, Buttons::YesNoCancel);
    if (answer == Answer::Cancel) {
      outcome.cancelled = true;
      return outcome;
    }
    if (answer == Answer::No) db.Clear();
  }
  for (const std::string& path : paths) {
    outcome.paths.push_back(path);
    outcome.results.push_back(ReadSdxFile(db, path, reporter));
    // A file that opened moves on without a question, even when its result reports a format error
    // or a capacity limit.
    if (outcome.results.back().opened) continue;
    if (reporter.Message(sdx_texts::kContinueWithNextFiles, Icon::Question, Buttons::YesNo) ==
        Answer::No) {
      break;
    }
  }
  return outcome;
}

}  // namespace tivane
