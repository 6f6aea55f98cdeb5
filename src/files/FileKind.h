// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the receiver's binary database files apart by their content, whatever their names (the
// format registry in formats/ uses it for the DBM file and the three images).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tivane {

enum class FileKind {
  Unknown,
  Dbm,             // a DBM file (.DBM, .DB, .CL)
  ImageCurrent,    // a current database image
  ImageAlternate,  // an alternate database image
  ImagePrograms,   // a programs-only image
};

// The kind of `size` bytes that start with `head` (at least the first 32 bytes, or all of a
// shorter file). An image is known by its Magic; a file that is not an image of exactly its
// announced length but holds the DBM tables is a DBM file.
[[nodiscard]] FileKind DetectFileKind(const uint8_t* head, size_t headSize, uint64_t size);
// How much of a file's start its kind is decided on.
constexpr size_t kKindHeadSize = 64 * 1024;

}  // namespace tivane
