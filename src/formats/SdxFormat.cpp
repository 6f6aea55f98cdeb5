// SPDX-License-Identifier: GPL-3.0-or-later
// SatcoDX lists (.sdx), merged with the SatcoDX import's own rules.
#include "formats/ChannelListFormat.h"
#include "formats/FormatTexts.h"
#include "formats/sdx/SdxFile.h"

namespace tivane {
namespace {

class SdxFileFormat : public FileFormat {
 public:
  SdxFileFormat()
      : FileFormat({"sdx", format_texts::kSdxName, {format_texts::kSdxFilter, {"*.sdx"}},
                    Capability::Reads | Capability::ChannelList | Capability::SdxOptions}) {}
  int Recognise(std::string_view head, uint64_t) const override {
    return HoldsSdxRecords(head) ? 1 : 0;
  }
  // Read in chunks and ended by the program limit, a list of any length fits in memory.
  uint64_t LargestFile() const override { return UINT64_MAX; }
  // A list that stopped at a record of another version, or gave nothing, is not loaded; what
  // it merged before stays.
  // The list is read in chunks, however long it is.
  InputResult Read(const std::string& path, InputTarget& target, const InputRequest& request,
                   Reporter& reporter) const override {
    if (request.replace) target.db.Clear();
    const SdxFileResult sdx = ReadSdxFile(target.db, path, reporter, request.import);
    InputResult r;
    if (!sdx.opened) {
      r.readable = false;  // the import said why
      return r;
    }
    r.checksumMatched = true;
    r.summary = sdx.summary;
    r.loaded = !sdx.formatError && ImportedAnything(sdx.summary);
    // The import said why nothing came of a list with records; a list without one whole record
    // is told here.
    if (sdx.recordsRead == 0 && !sdx.formatError) r.detail = format_texts::kNoWholeSdxRecord;
    return r;
  }
};

}  // namespace

const FileFormat& SdxFormat() {
  static const SdxFileFormat format;
  return format;
}

}  // namespace tivane
