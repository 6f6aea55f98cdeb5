// SPDX-License-Identifier: GPL-3.0-or-later
// Builds database image files byte by byte for tests, with every header field under control.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "db/ChannelDatabase.h"
#include "files/DatabaseImage.h"

namespace tivane::testing {

struct ImageSpec {
  ImageKind kind = ImageKind::Current;
  std::optional<uint32_t> magic;          // default: the kind's Magic
  std::optional<uint16_t> layoutVersion;  // default: 1, 4 or 5 by kind
  std::vector<SatelliteRecord> satellites;
  std::vector<TransponderRecord> transponders;
  std::vector<ProgramRecord> programs;  // in file order
  std::optional<ImageCounts> counts;    // default: the vectors' sizes, TV = Radio flag clear
  std::vector<uint8_t> trailer;         // bytes after the record blocks
  uint8_t hasTrailer = 0;
  std::optional<uint32_t> bodySize;  // default: what follows the header
  std::optional<uint32_t> checksum;  // default: the sum the variant's writer computes
};

std::vector<uint8_t> BuildImage(const ImageSpec& spec);

// The records of a database as an image spec, programs TV first.
ImageSpec ImageSpecOf(const ChannelDatabase& db, ImageKind kind);

}  // namespace tivane::testing
