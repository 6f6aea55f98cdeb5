// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the command line's input files through the input-format registry, the way the window
// opens them.
#pragma once

#include "formats/FileFormats.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/Console.h"
#include "db/ChannelDatabase.h"
#include "files/AppendRecords.h"
#include "files/DbmTemplate.h"
#include "formats/FileFormat.h"

namespace tivane::cli {

// "PATH: message (detail)", "PATH: detail", or the reason an unreadable file names itself, as
// one line for stderr; empty when there is nothing to say.
[[nodiscard]] std::string DescribeInput(const InputResult& r, const std::string& path);

// The database the inputs are loaded into, with the template of the DBM file last loaded.
struct LoadedData {
  ChannelDatabase db;
  std::optional<DbmTemplate> dbmTemplate;
  std::optional<std::string> programsOnlyInput;  // the first programs-only image loaded
  LeftOutRecords leftOut;  // records of appended inputs that found no free identity
};

// Loads one file into `data` as Open DBM File ("Yes, add") or Open Bin File does: a DBM file's
// records are appended without normalising; an image's records are appended after the image was
// normalised on its own (unless it holds programs only). A DBM file becomes the template. A
// channel list (SatcoDX, satellites.xml, VDR, scan table) is merged as the window's import adds
// it, with `options`: its messages go to stderr, its summary line too unless -q was given. A list counts as loaded
// when something of it came into the database and no record of another version ended it; a
// capacity limit keeps what came before. A file that cannot be read says why.
[[nodiscard]] InputResult AppendInput(const std::string& path, LoadedData& data,
                                      const Console& io, const ImportOptions& options = {});
// The same for an input already read and recognised.
[[nodiscard]] InputResult AppendInput(RecognisedInput input, const std::string& path,
                                      LoadedData& data, const Console& io,
                                      const ImportOptions& options = {});
// Prints what the load of `path` said after "tivane-cli: "; true when it loaded.
[[nodiscard]] bool ReportInput(const InputResult& r, const std::string& path, const Console& io);

// Loads every input in order into `data`. An input that is unreadable, refused or gave nothing,
// or a DBM file whose checksum is wrong (nothing of it loads), stops the loading: its line is
// printed on stderr after "tivane-cli: " and false is returned. Other warnings (an image's checksum) are printed and
// loading goes on.
[[nodiscard]] bool AppendInputs(const std::vector<std::string>& paths, LoadedData& data,
                                const Console& io, const ImportOptions& options = {});

}  // namespace tivane::cli
