// SPDX-License-Identifier: GPL-3.0-or-later
// One kind of input file: how it is recognised by its content and how it is read into the
// database. Every format the window and the command line open is one InputFormat in the
// registry (InputFormats.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "files/AppendRecords.h"
#include "files/DbmTemplate.h"
#include "formats/ImportOptions.h"
#include "formats/ImportSummary.h"

namespace tivane {

// Where a file is read into.
struct InputTarget {
  ChannelDatabase& db;
  std::optional<DbmTemplate>& dbmTemplate;  // a DBM file's bytes become the template
};

// How a file is read.
struct InputRequest {
  // The file's records replace the lists (Open, a replacing import) instead of being added.
  bool replace = false;
  std::string logFolder;              // where a DBM file's import log goes; empty: no log
  std::function<void(int)> progress;  // a DBM file's progress, 5 to 89
  // How an image's transponders are ordered when it is normalised after its load.
  TransponderOrder order = TransponderOrder::AsListed;
  ImportOptions import;  // for channel lists
};

// What reading one file did.
struct InputResult {
  bool readable = true;          // false: the file could not be read (`detail` says why)
  bool loaded = false;           // records of the file are in the database
  bool checksumMatched = false;  // the file's own checksum held (DBM, image body)
  std::string message;  // the editor's text to show with an OK button and no icon; may be empty
  std::string detail;   // what exactly was wrong, for the command line
  std::optional<ImportSummary> summary;  // a channel list's counts
  bool programsOnly = false;             // a programs-only image: its programs are unlinked
  LeftOutRecords leftOut;  // added records that found no free identity (see AppendRecords)
};

// One satellite of a list, as the satellite chooser offers it.
struct ListSatelliteChoice {
  int position = 0;  // tenths of a degree, west negative
  std::string name;
  int dvbS = 0;  // transponders
  int dvbS2 = 0;
};

// Far more than any channel list holds (the full satellites.xml is 420 KB).
constexpr uint64_t kLargestList = uint64_t{64} << 20;

class InputFormat {
 public:
  virtual ~InputFormat() = default;

  // The short name the command line shows and takes: "dbm", "sdx", "vdr", ...
  virtual const char* Name() const = 0;
  // How surely a file of `size` bytes starting with `head` is of this format: 0 not, 1 it
  // looks like one (text lists), 2 it is (its binary layout holds).
  virtual int Recognise(std::string_view head, uint64_t size) const = 0;
  // The largest file of the format that is read whole, so that a huge or endless input (a
  // device) is refused before it fills the memory.
  virtual uint64_t LargestFile() const { return kLargestList; }
  // Whether the format is a channel list that an import merges (rather than a database).
  virtual bool IsChannelList() const { return false; }
  // Reads the file at `path` into the target.
  [[nodiscard]] virtual InputResult Read(const std::string& path, InputTarget& target,
                                         const InputRequest& request, Reporter& reporter) const = 0;
};

// The whole file at `path` for `format`'s Read; nothing, with the result that says why, when it
// cannot be read (readable false for a file that cannot be opened or is larger than the
// format's largest file).
[[nodiscard]] std::optional<InputResult> ReadInputBytes(const InputFormat& format,
                                                        const std::string& path,
                                                        std::vector<uint8_t>& bytes);

}  // namespace tivane
