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
  // A list that stopped at a record of another version, or gave nothing, is not loaded; what
  // it merged before stays.
  // Imported as chosen, the list is read in chunks, however long it is; a file that cannot be
  // read says so ("SatDX file %s not found.").
  InputResult Read(const std::string& path, InputTarget& target, const InputRequest& request,
                   Reporter& reporter) const override {
    if (request.replace) target.db.Clear();
    return ResultOf(ReadSdxFile(target.db, path, reporter, request.import));
  }
  InputResult ReadBytes(FileBytes bytes, const std::string& path, InputTarget& target,
                        const InputRequest& request, Reporter& reporter) const override {
    if (request.replace) target.db.Clear();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return ResultOf(ImportSdxData(target.db, text, path, reporter, request.import));
  }

 private:
  static InputResult ResultOf(const SdxFileResult& sdx) {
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
