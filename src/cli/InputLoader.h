// Loading the command line's input files by their content, the way the window opens them.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "db/ChannelDatabase.h"
#include "files/DbmTemplate.h"
#include "files/FileKind.h"

namespace tivane::cli {

// What loading one input did.
struct InputResult {
  bool loaded = false;  // the file's records are in the database
  FileKind kind = FileKind::Unknown;
  bool checksumMatched = false;  // the file's own checksum (DBM, or the image's body checksum)
  std::string message;           // the editor's text for what went wrong, if anything
  std::string detail;            // what exactly was wrong; a line of its own without a message

  // "PATH: message (detail)", or the detail alone, as one line for `err`; empty when there is
  // nothing to say.
  std::string Describe(const std::string& path) const;
};

// The database the inputs are loaded into, with the template of the DBM file last loaded.
struct LoadedData {
  ChannelDatabase db;
  std::optional<DbmTemplate> dbmTemplate;
  std::optional<std::string> programsOnlyInput;  // the first programs-only image loaded
};

// Loads one file into `data` as Open DBM File ("Yes, add") or Open Bin File does: a DBM file's
// records are appended without normalising; an image's records are appended after the image was
// normalised on its own (unless it holds programs only). A DBM file becomes the template. A
// SatcoDX list is merged as the window's import adds it: its messages and a line with the
// records read, imported and skipped go to `err`. A list counts as loaded when a capacity limit
// ended it early (what came before stays merged), not when a record of another version ended it
// or when none of its records could be imported. A file that cannot be read says why.
[[nodiscard]] InputResult AppendInput(const std::string& path, LoadedData& data,
                                      std::FILE* err);

// Loads every input in order into `data`. An input that is unreadable, refused or gave nothing,
// or a DBM file whose checksum is wrong (nothing of it loads), stops the loading: its line is
// printed on `err` and false is returned. Other warnings (an image's checksum) are printed and loading goes on.
[[nodiscard]] bool AppendInputs(const std::vector<std::string>& paths, LoadedData& data,
                                std::FILE* err);

}  // namespace tivane::cli
