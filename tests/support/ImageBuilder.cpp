// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ImageBuilder.h"

namespace tivane::testing {
namespace {

// Turns an ImageSpec into the bytes of an image file: header, body and trailer. BuildImage joins
// the record blocks, derives counts, sizes and checksum from them, and lets each optional value
// set in the spec replace the derived one. ImageSpecOf fills a spec from a database and leaves
// those optionals unset, so its image gets consistent defaults until a test overrides one.
template <typename Record>
void Append(const std::vector<Record>& records, std::vector<uint8_t>& out) {
  for (const Record& r : records) out.insert(out.end(), r.Bytes().begin(), r.Bytes().end());
}

uint32_t DefaultMagic(ImageKind kind) {
  switch (kind) {
    case ImageKind::Current:
      return kImageMagicCurrent;
    case ImageKind::Alternate:
      return kImageMagicAlternate;
    case ImageKind::ProgramsOnly:
      // Leaves the switch for the return below, so the function returns a value on every path
      // without a default label.
      break;
  }
  return kImageMagicPrograms;
}

uint16_t DefaultLayout(ImageKind kind) {
  switch (kind) {
    case ImageKind::Current:
      return kLayoutVersionCurrentFile;
    case ImageKind::Alternate:
      return kLayoutVersionAlternate;
    case ImageKind::ProgramsOnly:
      break;
  }
  return kLayoutVersionPrograms;
}

}  // namespace

std::vector<uint8_t> BuildImage(const ImageSpec& spec) {
  ImageCounts counts;
  if (spec.counts) {
    // Given counts are taken whole and may disagree with the records, which are written in full
    // either way.
    counts = *spec.counts;
  } else {
    counts.satellites = static_cast<int>(spec.satellites.size());
    counts.transponders = static_cast<int>(spec.transponders.size());
    // The Radio flag of each record decides, not its place in the vector.
    for (const ProgramRecord& p : spec.programs) (p.Radio() ? counts.radio : counts.tv)++;
  }

  std::vector<uint8_t> records;
  // A programs-only image leaves these blocks out, yet its second header still carries their
  // counts, taken from the spec's vectors unless counts is set.
  if (spec.kind != ImageKind::ProgramsOnly) {
    Append(spec.satellites, records);
    Append(spec.transponders, records);
  }
  Append(spec.programs, records);

  std::vector<uint8_t> body;
  uint32_t checksum = 0;
  if (spec.kind == ImageKind::Current) {
    body = records;
    checksum = ByteSum(records.data(), records.size());
    // The trailer enters the sum only when the flag is set, though its bytes are appended below
    // regardless of the flag.
    if (spec.hasTrailer) checksum = ByteSum(spec.trailer.data(), spec.trailer.size(), checksum);
  } else {
    ImageSecondHeader second;
    second.SetDataSize(static_cast<uint32_t>(records.size()));
    second.SetSatCount(static_cast<uint8_t>(counts.satellites));
    second.SetTpCount(static_cast<int16_t>(counts.transponders));
    second.SetTvCount(static_cast<int16_t>(counts.tv));
    second.SetRadioCount(static_cast<int16_t>(counts.radio));
    body.assign(second.Bytes().begin(), second.Bytes().end());
    body.insert(body.end(), records.begin(), records.end());
    // Here the second header is summed along with the records. The trailer is not, because it
    // joins the body only after this.
    checksum = ByteSum(body.data(), body.size());
  }
  body.insert(body.end(), spec.trailer.begin(), spec.trailer.end());

  ImageHeader header;
  header.SetMagic(spec.magic.value_or(DefaultMagic(spec.kind)));
  // The default size includes the trailer, even where the checksum does not.
  header.SetBodySize(spec.bodySize.value_or(static_cast<uint32_t>(body.size())));
  header.SetBodyChecksum(spec.checksum.value_or(checksum));
  header.SetLayoutVersion(spec.layoutVersion.value_or(DefaultLayout(spec.kind)));
  if (spec.kind == ImageKind::Current) {
    header.SetSatCount(static_cast<int16_t>(counts.satellites));
    header.SetTpCount(static_cast<int16_t>(counts.transponders));
    header.SetTvCount(static_cast<int16_t>(counts.tv));
    header.SetRadioCount(static_cast<int16_t>(counts.radio));
    header.SetHasTrailer(spec.hasTrailer);
  }
  std::vector<uint8_t> image(header.Bytes().begin(), header.Bytes().end());
  image.insert(image.end(), body.begin(), body.end());
  return image;
}

ImageSpec ImageSpecOf(const ChannelDatabase& db, ImageKind kind) {
  ImageSpec spec;
  spec.kind = kind;
  spec.satellites.assign(db.Satellites().begin(), db.Satellites().end());
  spec.transponders.assign(db.Transponders().begin(), db.Transponders().end());
  spec.programs.assign(db.TvPrograms().begin(), db.TvPrograms().end());
  spec.programs.insert(spec.programs.end(), db.RadioPrograms().begin(), db.RadioPrograms().end());
  return spec;
}

}  // namespace tivane::testing
