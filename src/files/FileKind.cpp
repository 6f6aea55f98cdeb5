#include "files/FileKind.h"

#include <string_view>
#include <vector>

#include "common/AtomicFile.h"
#include "db/ByteOrder.h"
#include "files/DatabaseImage.h"
#include "files/DbmLayout.h"
#include "sdx/SdxFile.h"

namespace tivane {
namespace {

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
    if (length >= dbm::kTablesSize && length <= size - dbm::kHeaderSize) return FileKind::Dbm;
  }
  if (image == FileKind::Unknown &&
      HoldsSdxRecords(std::string_view(reinterpret_cast<const char*>(head), headSize))) {
    return FileKind::Sdx;
  }
  return image;
}

FileKind DetectFileKindOfFile(const std::string& path, std::string* error) {
  std::vector<uint8_t> head;
  uint64_t size = 0;
  if (!ReadFileHead(path, kKindHeadSize, head, size, error)) return FileKind::Unknown;
  return DetectFileKind(head.data(), head.size(), size);
}

const char* FileKindName(FileKind kind) {
  switch (kind) {
    case FileKind::Dbm:
      return "dbm";
    case FileKind::ImageCurrent:
      return "image-current";
    case FileKind::ImageAlternate:
      return "image-alternate";
    case FileKind::ImagePrograms:
      return "image-programs";
    case FileKind::Sdx:
      return "sdx";
    case FileKind::Unknown:
      break;
  }
  return "unknown";
}

bool IsImage(FileKind kind) {
  return kind == FileKind::ImageCurrent || kind == FileKind::ImageAlternate ||
         kind == FileKind::ImagePrograms;
}

}  // namespace tivane
