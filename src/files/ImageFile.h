// SPDX-License-Identifier: GPL-3.0-or-later
// Reading database image files (.bin, .bi) and writing the programs-only image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "db/ChannelDatabase.h"
#include "files/DatabaseImage.h"

namespace tivane {

// What a load of an image did.
struct ImageLoadResult {
  bool loaded = false;            // the four lists now hold the image's records
  std::optional<ImageKind> kind;  // known once the header's Magic was recognised
  bool checksumMatched = true;    // false only for a current image whose checksum differs
  std::string message;            // to show with an OK button and no icon; empty: nothing
  std::string detail;             // what exactly was wrong, for the command line and logs
};

// Loads an image held in memory. On success the four lists are replaced (a programs-only image
// also sets UnlinkedImage, the others clear it); on refusal nothing changes and `message` is
// "Invalid database file!". A current image whose checksum differs loads with "Check sum error".
[[nodiscard]] ImageLoadResult LoadImageBytes(const uint8_t* data, size_t size, ChannelDatabase& db);

struct ImageWriteResult {
  bool written = false;
  std::string error;  // why the file could not be written
};

// Writes the TV and radio lists as a programs-only image, replacing `path` atomically.
[[nodiscard]] ImageWriteResult WriteProgramsImage(const std::string& path,
                                                  const ChannelDatabase& db);

}  // namespace tivane
