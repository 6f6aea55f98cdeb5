// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileKind.h"

#include "db/ByteOrder.h"
#include "files/DatabaseImage.h"
#include "files/DbmLayout.h"

namespace tivane {
namespace {

// Decides a file's kind from its content: the first word may name an image, and the DBM length
// field is tried unless that image's announced length fits the file exactly.
FileKind ImageKindOfMagic(uint32_t magic) {
  switch (magic) {
    case kImageMagicCurrent:
      return FileKind::ImageCurrent;
    case kImageMagicAlternate:
      return FileKind::ImageAlternate;
    case kImageMagicPrograms:
      return FileKind::ImagePrograms;
    default:
      return FileKind::Unknown;
  }
}

}  // namespace

FileKind DetectFileKind(const uint8_t* head, size_t headSize, uint64_t size) {
  const FileKind image = headSize >= 4 ? ImageKindOfMagic(ReadLe32(head)) : FileKind::Unknown;
  const bool exactImage = image != FileKind::Unknown && headSize >= kImageHeaderSize &&
                          uint64_t{ReadLe32(head + 4)} + kImageHeaderSize == size;
  if (exactImage) return image;
  if (headSize >= dbm::kHeaderSize && size >= dbm::kHeaderSize + dbm::kTablesSize) {
    const uint32_t length = ReadLe32(head + dbm::kDataLengthOffset);
    // The size test above keeps this subtraction from wrapping; bytes beyond the announced length
    // are accepted.
    if (length >= dbm::kTablesSize && length <= size - dbm::kHeaderSize) return FileKind::Dbm;
  }
  // An image whose length is wrong still counts as that image.
  return image;
}

}  // namespace tivane
