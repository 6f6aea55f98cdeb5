// Tells database files apart by their content, whatever their names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tivane {

enum class FileKind {
  Unknown,
  Dbm,             // a DBM file (.DBM, .DB, .CL)
  ImageCurrent,    // a current database image
  ImageAlternate,  // an alternate database image
  ImagePrograms,   // a programs-only image
  Sdx,             // a SatcoDX list: text holding "SATCODX" records
};

// The kind of `size` bytes that start with `head` (at least the first 32 bytes, or all of a
// shorter file). An image is known by its Magic; a file that is not an image of exactly its
// announced length but holds the DBM tables is a DBM file; any other file whose head holds a
// SatcoDX record marker is a SatcoDX list.
[[nodiscard]] FileKind DetectFileKind(const uint8_t* head, size_t headSize, uint64_t size);
// The same for a file, from its first kKindHeadSize bytes; Unknown with `error` set when it
// cannot be read.
constexpr size_t kKindHeadSize = 64 * 1024;
[[nodiscard]] FileKind DetectFileKindOfFile(const std::string& path, std::string* error = nullptr);

// "dbm", "image-current", "image-alternate", "image-programs", "sdx" or "unknown".
const char* FileKindName(FileKind kind);
bool IsImage(FileKind kind);

}  // namespace tivane
