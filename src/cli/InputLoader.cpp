#include "cli/InputLoader.h"

#include <cstdio>
#include <new>

#include "cli/CliReporter.h"
#include "common/AtomicFile.h"
#include "files/AppendRecords.h"
#include "files/DatabaseImage.h"
#include "files/DbmLoad.h"
#include "files/FileKind.h"
#include "files/FileTexts.h"
#include "files/ImageFile.h"
#include "sdx/SdxFile.h"

namespace tivane::cli {
namespace {

InputResult Refused(FileKind kind, std::string detail) {
  InputResult r;
  r.kind = kind;
  r.message = file_texts::kInvalidDatabaseFile;
  r.detail = std::move(detail);
  return r;
}

InputResult AppendDbm(std::vector<uint8_t> bytes, LoadedData& data) {
  InputResult r;
  r.kind = FileKind::Dbm;
  const DbmLoadResult load =
      LoadDbmBytes(std::move(bytes), DbmLoadMode::Append, data.db, data.dbmTemplate);
  r.loaded = load.Loaded();
  r.checksumMatched = load.outcome == DbmLoadResult::Outcome::Loaded;
  r.message = load.message;
  r.detail = load.detail;
  return r;
}

// Whether the sum of every byte after the header is the header's BodyChecksum.
bool WholeBodyChecksumMatches(const std::vector<uint8_t>& bytes) {
  const ImageHeader header = ImageHeader::FromBytes(bytes.data());
  return ByteSum(bytes.data() + kImageHeaderSize, bytes.size() - kImageHeaderSize) ==
         header.BodyChecksum();
}

InputResult AppendImage(FileKind kind, const std::vector<uint8_t>& bytes, LoadedData& data) {
  ChannelDatabase image;
  const ImageLoadResult load = LoadImageBytes(bytes.data(), bytes.size(), image);
  InputResult r;
  r.kind = kind;
  r.loaded = load.loaded;
  r.message = load.message;
  r.detail = load.detail;
  if (!load.loaded) return r;
  r.checksumMatched =
      kind == FileKind::ImageCurrent ? load.checksumMatched : WholeBodyChecksumMatches(bytes);
  if (!image.UnlinkedImage()) image.Normalize();
  ChannelDatabase& db = data.db;
  const bool wasEmpty = db.Satellites().empty() && db.Transponders().empty() &&
                        db.TvPrograms().empty() && db.RadioPrograms().empty();
  AppendRecords(image, db);
  // A programs-only image shows its programs unlinked, as long as nothing else is loaded.
  db.SetUnlinkedImage(image.UnlinkedImage() && wasEmpty);
  return r;
}

// Merges a SatcoDX list into the database as the window's import does ("add"). Its messages go
// to stderr as they come, then one line with what the file gave.
InputResult AppendSdx(const std::string& path, LoadedData& data) {
  CliReporter reporter;
  const SdxFileResult sdx = ReadSdxFile(data.db, path, reporter);
  if (!sdx.opened) return Refused(FileKind::Sdx, "cannot read " + path);
  std::fprintf(stderr, "%s: %d records read, %d imported, %d skipped\n", path.c_str(),
               sdx.recordsRead, sdx.imported, sdx.skipped);
  InputResult r;
  r.kind = FileKind::Sdx;
  r.loaded = true;
  r.checksumMatched = true;
  return r;
}

}  // namespace

std::string InputResult::Describe(const std::string& path) const {
  std::string line = path + ": " + (message.empty() ? std::string("error") : message);
  if (!detail.empty()) line += " (" + detail + ")";
  return line;
}

InputResult AppendInput(const std::string& path, LoadedData& data) {
  // A SatcoDX list can be long: known by its head, it is read in chunks rather than whole.
  if (DetectFileKindOfFile(path) == FileKind::Sdx) return AppendSdx(path, data);
  std::vector<uint8_t> bytes;
  try {
    std::string error;
    if (!ReadWholeFile(path, bytes, &error)) return Refused(FileKind::Unknown, error);
  } catch (const std::bad_alloc&) {
    InputResult r = Refused(FileKind::Unknown, "no memory for the file");
    r.message = file_texts::kMemoryIsNotEnough;
    return r;
  }
  const FileKind kind = DetectFileKind(bytes.data(), bytes.size(), bytes.size());
  if (kind == FileKind::Dbm) return AppendDbm(std::move(bytes), data);
  if (IsImage(kind)) return AppendImage(kind, bytes, data);
  if (kind == FileKind::Sdx) return AppendSdx(path, data);
  return Refused(kind, "neither a DBM file, a database image nor a SatcoDX list");
}

bool AppendInputs(const std::vector<std::string>& paths, LoadedData& data) {
  for (const std::string& path : paths) {
    const InputResult r = AppendInput(path, data);
    if (!r.message.empty()) std::fprintf(stderr, "%s\n", r.Describe(path).c_str());
    if (!r.loaded) return false;
  }
  return true;
}

}  // namespace tivane::cli
