// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ImageFile.h"

#include "common/AtomicFile.h"
#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "files/FileTexts.h"

namespace tivane {
namespace {

// Loads database images from memory and writes the programs-only image. LoadImageBytes checks the
// header and the total length, then picks a loader by Magic; each loader checks the layout
// version, gets its record counts and passes them to DecodeBlocks, the common step that fills the
// database. Refusals carry one general message for the user and a detail with the exact reason.
// The unlinked flag is set only after the records were decoded, so a refused image leaves it as it
// was.
ImageLoadResult Refused(std::optional<ImageKind> kind, std::string detail) {
  ImageLoadResult r;
  r.kind = kind;
  r.message = file_texts::kInvalidDatabaseFile;
  r.detail = std::move(detail);
  return r;
}

// The message stays empty, which tells the caller that there is nothing to show.
ImageLoadResult Loaded(ImageKind kind) {
  ImageLoadResult r;
  r.loaded = true;
  r.kind = kind;
  return r;
}

std::string Hex32(uint32_t v) { return FormatText("0x%08X", v); }

std::string WrongLayout(uint16_t found, uint16_t expected) {
  return FormatText(TIVANE_TR("Tivane", "layout version %u where %u belongs"),
                    static_cast<unsigned>(found), static_cast<unsigned>(expected));
}

// The casts make the arguments match %llu, whatever type uint64_t is on the platform.
std::string TooShort(size_t size, uint64_t needed) {
  return FormatText(TIVANE_TR("Tivane", "the records need %llu bytes, the file has %zu"),
                    static_cast<unsigned long long>(needed), size);
}

// Replaces the database's lists with the record blocks of `counts` that start at `start`, or
// says why the image is refused (a negative count, blocks longer than the file, identities no
// receiver gives).
std::optional<ImageLoadResult> DecodeBlocks(ImageKind kind, const ImageCounts& counts,
                                            const uint8_t* data, size_t size, size_t start,
                                            ProgramFiling filing, ChannelDatabase& db) {
  // Empty when a count is negative, so it has to be tested before the value is used.
  const std::optional<uint64_t> blocks = RecordBlocksSize(counts);
  if (!blocks)
    return Refused(kind, TranslatedText(TIVANE_TR("Tivane", "a record count is negative")));
  if (start + *blocks > size) return Refused(kind, TooShort(size, start + *blocks));
  // Runs after the length check, since it reads the records, and before the decoding, so that a
  // refusal here leaves the lists alone.
  if (auto why = ImpossibleIdentities(counts, data + start)) return Refused(kind, *why);
  if (!DecodeRecordBlocks(counts, data + start, size - start, filing, db)) {
    return Refused(kind, TooShort(size, start + *blocks));
  }
  return std::nullopt;
}

ImageLoadResult LoadCurrent(const ImageHeader& header, const uint8_t* data, size_t size,
                            ChannelDatabase& db) {
  constexpr ImageKind kind = ImageKind::Current;
  // Layout version 0 is the image as the receiver sends it (a receiver's backup): its programs
  // are TV or radio by position, as a download files them.
  const uint16_t layout = header.LayoutVersion();
  // Two layout versions are accepted; the refusal names only the file layout as the expected one.
  if (layout != kLayoutVersionCurrentFile && layout != kLayoutVersionUpload) {
    return Refused(kind, WrongLayout(layout, kLayoutVersionCurrentFile));
  }
  const ProgramFiling filing =
      layout == kLayoutVersionUpload ? ProgramFiling::ByPosition : ProgramFiling::ByRadioFlag;
  const ImageCounts counts = CountsOf(header);
  if (auto refused = DecodeBlocks(kind, counts, data, size, kImageHeaderSize, filing, db)) {
    return *refused;
  }
  const uint64_t blocks = *RecordBlocksSize(counts);
  // Cannot wrap, because DecodeBlocks has already refused blocks that reach past the file's end.
  const size_t trailer = size - kImageHeaderSize - blocks;
  // The trailer is summed only when the header announces one. In a 1000-byte file with 900 bytes
  // of blocks, the trailer is 1000 - 32 - 900 = 68 bytes, so 968 bytes are summed with the flag
  // and 900 without it.
  const size_t summed = blocks + (header.HasTrailer() != 0 ? trailer : 0);
  db.SetUnlinkedImage(false);
  ImageLoadResult r = Loaded(kind);
  // A mismatch does not undo the load: loaded stays true and the records stay in the database,
  // with the message as a warning.
  if (ByteSum(data + kImageHeaderSize, summed) != header.BodyChecksum()) {
    r.checksumMatched = false;
    r.message = file_texts::kCheckSumError;
    r.detail = TranslatedText(TIVANE_TR("Tivane", "the body checksum differs from the header's"));
  }
  return r;
}

// The counts of an alternate or programs-only image, from its second header. The programs-only
// image holds only programs, told apart by position.
ImageCounts SecondHeaderCounts(const uint8_t* data, bool programsOnly) {
  const ImageSecondHeader second = ImageSecondHeader::FromBytes(data + kImageHeaderSize);
  // The satellite and transponder counts are fixed at zero, whatever the second header holds in
  // those fields.
  if (programsOnly) return {0, 0, second.TvCount(), second.RadioCount()};
  return {second.SatCount(), second.TpCount(), second.TvCount(), second.RadioCount()};
}

// The alternate and the programs-only image: a second header, then the record blocks.
ImageLoadResult LoadWithSecondHeader(ImageKind kind, const ImageHeader& header, const uint8_t* data,
                                     size_t size, ChannelDatabase& db) {
  const bool programsOnly = kind == ImageKind::ProgramsOnly;
  const uint16_t layout = programsOnly ? kLayoutVersionPrograms : kLayoutVersionAlternate;
  if (header.LayoutVersion() != layout) {
    return Refused(kind, WrongLayout(header.LayoutVersion(), layout));
  }
  constexpr size_t start = kImageHeaderSize + kImageSecondHeaderSize;
  // LoadImageBytes vouches for the first header only, so this has to come before
  // SecondHeaderCounts reads the second one.
  if (size < start) return Refused(kind, TooShort(size, start));
  const ProgramFiling filing =
      programsOnly ? ProgramFiling::ByPosition : ProgramFiling::ByRadioFlag;
  if (auto refused = DecodeBlocks(kind, SecondHeaderCounts(data, programsOnly), data, size, start,
                                  filing, db)) {
    return *refused;
  }
  // Set for a programs-only image and cleared for an alternate one, so no earlier load's value
  // lingers.
  db.SetUnlinkedImage(programsOnly);
  return Loaded(kind);
}

}  // namespace

ImageLoadResult LoadImageBytes(const uint8_t* data, size_t size, ChannelDatabase& db) {
  // Has to come first, as the header is read from these bytes without a further length check.
  if (size < kImageHeaderSize)
    return Refused(std::nullopt,
                   TranslatedText(TIVANE_TR("Tivane", "shorter than the 32-byte header")));
  const ImageHeader header = ImageHeader::FromBytes(data);
  // Added in 64 bits because a 32-bit sum could wrap: 0xFFFFFFF0 + 32 would come out as 16. The
  // length must match exactly, so both a cut file and one with extra bytes are refused.
  if (uint64_t{header.BodySize()} + kImageHeaderSize != size) {
    return Refused(
        std::nullopt,
        FormatText(
            TIVANE_TR("Tivane", "the file is %zu bytes long, its header says %llu"), size,
            static_cast<unsigned long long>(uint64_t{header.BodySize()} + kImageHeaderSize)));
  }
  switch (header.Magic()) {
    case kImageMagicCurrent:
      return LoadCurrent(header, data, size, db);
    case kImageMagicAlternate:
      return LoadWithSecondHeader(ImageKind::Alternate, header, data, size, db);
    case kImageMagicPrograms:
      return LoadWithSecondHeader(ImageKind::ProgramsOnly, header, data, size, db);
    default:
      return Refused(std::nullopt, FormatText(TIVANE_TR("Tivane", "unknown image type %s"),
                                              Hex32(header.Magic()).c_str()));
  }
}

ImageWriteResult WriteProgramsImage(const std::string& path, const ChannelDatabase& db) {
  // The whole image is built in memory before anything is written to the path.
  const std::vector<uint8_t> image = BuildProgramsImage(db);
  ImageWriteResult r;
  r.written = WriteFileAtomically(path, image.data(), image.size(), &r.error);
  return r;
}

}  // namespace tivane
