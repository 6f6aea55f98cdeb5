// SPDX-License-Identifier: GPL-3.0-or-later
// One kind of file: its names, what it can do, how it is recognised by its content, read into
// the database and, where it can be, written from it. Every format the window and the command
// line know is one FileFormat in the registry (FileFormats.h); menus, dialogs and the command
// line's choices are built from it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/FileBytes.h"
#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "files/AppendRecords.h"
#include "files/DbmTemplate.h"
#include "formats/ChannelList.h"
#include "formats/ImportOptions.h"
#include "formats/ImportSummary.h"
#include "formats/WrittenList.h"

namespace tivane {

class FileFormat;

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
  const FileFormat* format = nullptr;  // what the file was read as; nullptr: none of the formats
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

// What a format offers; the menus, the import's questions and the command line ask for it with
// FileFormat::Has. Bits, combined with |.
struct Capability {
  enum : unsigned {
    Reads = 1u << 0,              // opened, imported or converted
    Writes = 1u << 1,             // written by File > Export and `export --format` (Write)
    ChannelList = 1u << 2,        // a list that an import merges, rather than a database
    ChoosesSatellites = 1u << 3,  // names many satellites: the import offers the chooser
    NeedsPosition = 1u << 4,      // names no satellite: the import asks for its position
    SdxOptions = 1u << 5,         // takes the SatcoDX lists' import options
  };
};

// What a format is called and what it offers.
struct FormatDescription {
  const char* name;         // the short name the command line shows and takes: "dbm", "vdr", ...
  const char* displayName;  // what a person calls such a file: "VDR channels.conf", ...
  FileFilter nameFilter;    // the open and save dialogs' filter for its files
  unsigned capabilities;    // Capability bits
  const char* defaultFileName = "";  // the name the save dialog offers (a format that writes)
};

class FileFormat {
 public:
  explicit FileFormat(FormatDescription description) : m_description(std::move(description)) {}
  virtual ~FileFormat() = default;

  const char* Name() const { return m_description.name; }
  const char* DisplayName() const { return m_description.displayName; }
  const FileFilter& NameFilter() const { return m_description.nameFilter; }
  const char* DefaultFileName() const { return m_description.defaultFileName; }
  // Whether the format offers every one of the Capability bits in `capabilities`.
  bool Has(unsigned capabilities) const {
    return (m_description.capabilities & capabilities) == capabilities;
  }

  // How surely a file of `size` bytes starting with `head` is of this format: 0 not, 1 it
  // looks like one (text lists), 2 it is (its binary layout holds).
  virtual int Recognise(std::string_view, uint64_t) const { return 0; }
  // The largest file of the format that is read whole, so that a huge or endless input (a
  // device) is refused before it fills the memory.
  virtual uint64_t LargestFile() const { return kLargestList; }
  // Reads `bytes`, the whole file `path` names, into the target (a format that reads).
  [[nodiscard]] virtual InputResult ReadBytes(FileBytes bytes, const std::string& path,
                                              InputTarget& target, const InputRequest& request,
                                              Reporter& reporter) const;
  // Reads the file at `path` as this format, whatever its content: once into memory, bounded by
  // LargestFile, then as ReadBytes does.
  [[nodiscard]] virtual InputResult Read(const std::string& path, InputTarget& target,
                                         const InputRequest& request, Reporter& reporter) const;
  // The channel list a file's `bytes` hold, parsed once so that the satellite chooser and then
  // the import both take it (a format that chooses satellites; another gives a list not ok).
  // The bytes are used up: what the parse has passed is given back as it goes.
  [[nodiscard]] virtual ChannelListRead ParseList(FileBytes bytes, const std::string& path,
                                                  const ImportOptions& options) const;
  // Merges a list ParseList gave into the target, as ReadBytes does with the file's bytes.
  [[nodiscard]] virtual InputResult ReadList(const ChannelListRead& read, InputTarget& target,
                                             const InputRequest& request,
                                             Reporter& reporter) const;
  // The file the database becomes (a format that writes).
  [[nodiscard]] virtual WrittenList Write(const ChannelDatabase& db) const;

 private:
  FormatDescription m_description;
};

// The whole input at `path` ("-": standard input), at most `maxSize` bytes; nothing, with the
// result that says why, when it cannot be read (readable false for an input that cannot be
// opened or read or is larger than `maxSize`).
[[nodiscard]] std::optional<InputResult> ReadInputBytes(const std::string& path, uint64_t maxSize,
                                                        FileBytes& bytes);

}  // namespace tivane
