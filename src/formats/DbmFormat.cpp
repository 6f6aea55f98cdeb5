// SPDX-License-Identifier: GPL-3.0-or-later
// DBM files (.DBM, .DB, .CL): validated, then added to the lists or replacing them.
#include "files/DbmLayout.h"
#include "files/DbmLoad.h"
#include "files/FileKind.h"
#include "formats/FileFormat.h"
#include "formats/FormatTexts.h"

namespace tivane {
namespace {

// Bytes of a DBM file go through LoadDbmBytes into the target's database, replacing or joining its
// lists as the request says, with the target's template passed along. Reading from a path takes
// the base class's route, which loads the file into memory and comes back here through the virtual
// ReadBytes.
class DbmFileFormat : public FileFormat {
 public:
  DbmFileFormat()
      : FileFormat({"dbm", format_texts::kDbmName,
                    {format_texts::kDbmFilter, {"*.DBM", "*.DB", "*.CL"}}, Capability::Reads}) {}
  // Its tables and a little more.
  uint64_t LargestFile() const override { return dbm::kLargestFile; }
  int Recognise(std::string_view head, uint64_t size) const override {
    const auto* bytes = reinterpret_cast<const uint8_t*>(head.data());
    // The 2 outranks the 1 of a text list in RecogniseInput, where the higher number wins and a
    // tie keeps the earlier format.
    return DetectFileKind(bytes, head.size(), size) == FileKind::Dbm ? 2 : 0;
  }
  // A file that cannot be read leaves no template behind.
  InputResult Read(const std::string& path, InputTarget& target, const InputRequest& request,
                   Reporter& reporter) const override {
    InputResult r = FileFormat::Read(path, target, request, reporter);
    if (!r.readable) target.dbmTemplate.reset();
    return r;
  }
  InputResult ReadBytes(FileBytes bytes, const std::string&, InputTarget& target,
                        const InputRequest& request, Reporter&) const override {
    DbmLoadOptions options;
    options.logFolder = request.logFolder;
    options.progress = request.progress;
    const DbmLoadResult load =
        LoadDbmBytes(std::move(bytes), request.replace ? DbmLoadMode::Replace : DbmLoadMode::Append,
                     target.db, target.dbmTemplate, options);
    // `readable` keeps its default of true, because the bytes are already in memory: when the load
    // refuses them, Read does not reset the template, and it stays as LoadDbmBytes left it.
    InputResult r;
    r.loaded = load.Loaded();
    r.checksumMatched = load.outcome == DbmLoadResult::Outcome::Loaded;
    r.message = load.message;
    r.detail = load.detail;
    r.leftOut = load.leftOut;
    return r;
  }
};

}  // namespace

const FileFormat& DbmFormat() {
  static const DbmFileFormat format;
  return format;
}

}  // namespace tivane
