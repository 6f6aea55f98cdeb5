// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ImageReadBack.h"

#include <algorithm>

#include "common/TextFormat.h"
#include "files/DatabaseImage.h"
#include "link/LinkTexts.h"

namespace tivane::link {
namespace {

bool SameCounts(const ImageCounts& a, const ImageCounts& b) {
  return a.satellites == b.satellites && a.transponders == b.transponders && a.tv == b.tv &&
         a.radio == b.radio;
}

// The records of an image, filed by position as the receiver keeps them; empty when they do
// not fit (a received image has been checked for that already).
ChannelDatabase RecordsOf(const std::vector<uint8_t>& image) {
  ChannelDatabase db;
  if (image.size() < kImageHeaderSize) return db;
  const ImageCounts counts = CountsOf(ImageHeader::FromBytes(image.data()));
  if (!DecodeRecordBlocks(counts, image.data() + kImageHeaderSize, image.size() - kImageHeaderSize,
                          ProgramFiling::ByPosition, db)) {
    return ChannelDatabase();
  }
  return db;
}

}  // namespace

ReadBackResult CompareImages(const std::vector<uint8_t>& sent, const std::vector<uint8_t>& received) {
  const auto countsOf = [](const std::vector<uint8_t>& image) {
    return image.size() < kImageHeaderSize ? ImageCounts{}
                                           : CountsOf(ImageHeader::FromBytes(image.data()));
  };
  const auto bodyOf = [](const std::vector<uint8_t>& image) {
    return image.begin() + static_cast<long>(std::min(image.size(), kImageHeaderSize));
  };
  const bool sameBody = std::equal(bodyOf(sent), sent.end(), bodyOf(received), received.end());
  if (sameBody && SameCounts(countsOf(sent), countsOf(received))) return {};

  ReadBackResult result = CompareReadBack(RecordsOf(sent), RecordsOf(received));
  if (!result.same) return result;
  // Equal records, yet the bytes differ: after the records, or in a body of another length.
  const auto [s, r] = std::mismatch(bodyOf(sent), sent.end(), bodyOf(received), received.end());
  if (s != sent.end() && r != received.end()) {
    result.Add(FormatText(text::kBodyByteDiffers, static_cast<size_t>(s - bodyOf(sent)), *s, *r));
  } else {
    result.Add(FormatText(text::kBodySizeDiffers, static_cast<size_t>(sent.end() - bodyOf(sent)),
                          static_cast<size_t>(received.end() - bodyOf(received))));
  }
  return result;
}

}  // namespace tivane::link
