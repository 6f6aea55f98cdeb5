#include "cli/InputLoader.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "cli/CliReporter.h"
#include "cli/CliTexts.h"
#include "common/AtomicFile.h"
#include "files/AppendRecords.h"
#include "files/DatabaseImage.h"
#include "files/DbmLayout.h"
#include "files/DbmLoad.h"
#include "files/DbmTemplate.h"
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

// The largest file of each kind read whole, so that a huge or endless input (a device) is
// refused before it fills the memory: a DBM file holds its tables and a little more, an image at
// most 255 satellites and 65536 transponders and programs.
constexpr size_t kLargestDbm = dbm::kHeaderSize + dbm::kTablesSize + (size_t{1} << 20);
constexpr size_t kLargestImage = kImageHeaderSize + kImageSecondHeaderSize +
                                 SatelliteRecord::kSize * kMaxReceiverSatellites +
                                 (TransponderRecord::kSize + ProgramRecord::kSize) * 65536;

size_t LargestFileOf(FileKind kind) { return kind == FileKind::Dbm ? kLargestDbm : kLargestImage; }

// Why bytes of no known kind were refused. A file long enough to be a DBM file is told what
// about its header does not hold; anything shorter is not one of the kinds at all.
std::string WhyUnknown(const std::vector<uint8_t>& bytes) {
  std::string why;
  if (bytes.size() >= dbm::kHeaderSize + dbm::kTablesSize &&
      !IsDbmFile(bytes.data(), bytes.size(), &why)) {
    return cli_texts::kNotADbmFile + why;
  }
  return cli_texts::kNoKnownKind;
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

InputResult AppendImage(const std::string& path, FileKind kind, const std::vector<uint8_t>& bytes,
                        LoadedData& data) {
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
  if (!image.UnlinkedImage()) image.Normalize(TransponderOrder::AsListed);
  ChannelDatabase& db = data.db;
  const bool wasEmpty = db.Satellites().empty() && db.Transponders().empty() &&
                        db.TvPrograms().empty() && db.RadioPrograms().empty();
  AppendRecords(image, db);
  // A programs-only image shows its programs unlinked, as long as nothing else is loaded.
  db.SetUnlinkedImage(image.UnlinkedImage() && wasEmpty);
  if (image.UnlinkedImage()) data.programsOnlyInput = data.programsOnlyInput.value_or(path);
  return r;
}

// Merges a SatcoDX list into the database as the window's import does ("add"). Its messages go
// to `err` as they come, then one line with what the file gave. A list that stopped at a record
// of another version, or gave no record at all, fails the job.
InputResult AppendSdx(const std::string& path, LoadedData& data, std::FILE* err) {
  CliReporter reporter(err);
  const SdxFileResult sdx = ReadSdxFile(data.db, path, reporter);
  if (!sdx.opened) return {};  // the reporter said why
  std::fprintf(err, "%s: %d records read, %d imported, %d skipped\n", path.c_str(),
               sdx.recordsRead, sdx.imported, sdx.skipped);
  InputResult r;
  r.kind = FileKind::Sdx;
  r.loaded = !sdx.formatError && sdx.imported > 0;
  r.checksumMatched = true;
  // The import said why nothing came of a list with records; a list without one whole record
  // is told here.
  if (sdx.recordsRead == 0 && !sdx.formatError)
    r.detail = path + ": " + cli_texts::kNoWholeSdxRecord;
  return r;
}

}  // namespace

std::string InputResult::Describe(const std::string& path) const {
  if (message.empty()) return detail;
  std::string line = path + ": " + message;
  if (!detail.empty()) line += " (" + detail + ")";
  return line;
}

InputResult AppendInput(const std::string& path, LoadedData& data, std::FILE* err) {
  // A SatcoDX list can be long: known by its head, it is read in chunks rather than whole.
  if (DetectFileKindOfFile(path) == FileKind::Sdx) return AppendSdx(path, data, err);
  std::vector<uint8_t> bytes;
  try {
    std::string error;
    if (!ReadWholeFile(path, bytes, &error, std::max(kLargestDbm, kLargestImage))) {
      InputResult r;
      r.detail = error;  // "cannot open PATH: No such file or directory"
      return r;
    }
  } catch (const std::bad_alloc&) {
    InputResult r = Refused(FileKind::Unknown, "no memory for the file");
    r.message = file_texts::kMemoryIsNotEnough;
    return r;
  }
  const FileKind kind = DetectFileKind(bytes.data(), bytes.size(), bytes.size());
  if (bytes.size() > LargestFileOf(kind)) {
    return Refused(kind, std::string("larger than any ") + FileKindName(kind) + " file");
  }
  if (kind == FileKind::Dbm) return AppendDbm(std::move(bytes), data);
  if (IsImage(kind)) return AppendImage(path, kind, bytes, data);
  if (kind == FileKind::Sdx) return AppendSdx(path, data, err);
  return Refused(kind, WhyUnknown(bytes));
}

bool AppendInputs(const std::vector<std::string>& paths, LoadedData& data, std::FILE* err) {
  for (const std::string& path : paths) {
    const InputResult r = AppendInput(path, data, err);
    const std::string line = r.Describe(path);
    if (!line.empty()) std::fprintf(err, "%s\n", line.c_str());
    if (!r.loaded) return false;
  }
  return true;
}

}  // namespace tivane::cli
