// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver's database images (.bin, .bi) in their three variants. A replacing load takes the
// image's lists as they are; an added one normalises the image on its own first, so that its
// identities do not mix with those already there.
#include "files/AppendRecords.h"
#include "files/ByteSum.h"
#include "files/DatabaseImage.h"
#include "files/FileKind.h"
#include "files/ImageFile.h"
#include "formats/FileFormat.h"
#include "formats/FormatTexts.h"

namespace tivane {
namespace {

// Whether the sum of every byte after the header is the header's BodyChecksum.
bool WholeBodyChecksumMatches(const FileBytes& bytes) {
  const ImageHeader header = ImageHeader::FromBytes(bytes.data());
  return ByteSum(bytes.data() + kImageHeaderSize, bytes.size() - kImageHeaderSize) ==
         header.BodyChecksum();
}

class ImageFileFormat : public FileFormat {
 public:
  ImageFileFormat(FileKind kind, const char* name)
      : FileFormat({name, format_texts::kImageName,
                    {format_texts::kImageFilter, {"*.bin", "*.bi"}}, Capability::Reads}),
        m_kind(kind) {}

  // At most 255 satellites and 65536 transponders and programs.
  uint64_t LargestFile() const override {
    return kImageHeaderSize + kImageSecondHeaderSize +
           uint64_t{SatelliteRecord::kSize} * kMaxReceiverSatellites +
           uint64_t{TransponderRecord::kSize + ProgramRecord::kSize} * 65536;
  }
  int Recognise(std::string_view head, uint64_t size) const override {
    const auto* bytes = reinterpret_cast<const uint8_t*>(head.data());
    return DetectFileKind(bytes, head.size(), size) == m_kind ? 2 : 0;
  }
  InputResult ReadBytes(FileBytes bytes, const std::string&, InputTarget& target,
                        const InputRequest& request, Reporter&) const override {
    ChannelDatabase image;
    ChannelDatabase& into = request.replace ? target.db : image;
    const ImageLoadResult load = LoadImageBytes(bytes.data(), bytes.size(), into);
    InputResult r;
    r.loaded = load.loaded;
    r.message = load.message;
    r.detail = load.detail;
    if (!load.loaded) return r;
    r.checksumMatched =
        m_kind == FileKind::ImageCurrent ? load.checksumMatched : WholeBodyChecksumMatches(bytes);
    r.programsOnly = into.UnlinkedImage();
    if (!into.UnlinkedImage()) into.Normalize(request.order);
    if (request.replace) return r;
    ChannelDatabase& db = target.db;
    const bool wasEmpty = db.Satellites().empty() && db.Transponders().empty() &&
                          db.TvPrograms().empty() && db.RadioPrograms().empty();
    r.leftOut = AppendRecords(image, db);
    // A programs-only image shows its programs unlinked, as long as nothing else is loaded.
    db.SetUnlinkedImage(image.UnlinkedImage() && wasEmpty);
    return r;
  }

 private:
  FileKind m_kind;
};

}  // namespace

const FileFormat& CurrentImageFormat() {
  static const ImageFileFormat format(FileKind::ImageCurrent, "image-current");
  return format;
}

const FileFormat& AlternateImageFormat() {
  static const ImageFileFormat format(FileKind::ImageAlternate, "image-alternate");
  return format;
}

const FileFormat& ProgramsImageFormat() {
  static const ImageFileFormat format(FileKind::ImagePrograms, "image-programs");
  return format;
}

}  // namespace tivane
