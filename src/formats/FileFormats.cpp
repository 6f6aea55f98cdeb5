// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FileFormats.h"

#include "common/InputBytes.h"
#include "files/DbmLayout.h"
#include "files/DbmTemplate.h"
#include "files/FileKind.h"
#include "files/FileTexts.h"
#include "formats/FormatTexts.h"

namespace tivane {

// The formats, one file each.
const FileFormat& AlternateImageFormat();
const FileFormat& ProgramsImageFormat();
const FileFormat& SdxFormat();
const FileFormat& SatellitesXmlFormat();
const FileFormat& VdrFormat();
const FileFormat& ScanTableFormat();
const FileFormat& CsvFormat();
const FileFormat& HtmlFormat();

const std::vector<const FileFormat*>& FileFormats() {
  static const std::vector<const FileFormat*> formats = {
      &DbmFormat(),           &CurrentImageFormat(), &AlternateImageFormat(),
      &ProgramsImageFormat(), &SdxFormat(),          &SatellitesXmlFormat(),
      &VdrFormat(),           &ScanTableFormat(),    &CsvFormat(),
      &HtmlFormat(),
  };
  return formats;
}

const std::vector<const FileFormat*>& WritingFormats() {
  static const std::vector<const FileFormat*> formats = {&VdrFormat(), &SatellitesXmlFormat(),
                                                          &HtmlFormat(), &CsvFormat()};
  return formats;
}

namespace {

// "neither a DBM file, a database image, ... nor a DVB scan table": every kind that is read.
std::string NoneOfTheFormats() {
  std::vector<std::string> kinds;
  for (const FileFormat* format : FileFormats()) {
    if (!format->Has(Capability::Reads)) continue;
    const std::string kind = std::string("a ") + format->DisplayName();
    if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);  // the images are one kind
  }
  std::string text = "neither ";
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0) text += i + 1 == kinds.size() ? " nor " : ", ";
    text += kinds[i];
  }
  return text;
}

// Why bytes of no known format were refused. A file long enough to be a DBM file is told what
// about its header does not hold; anything shorter is not one of the formats at all.
std::string WhyUnknown(const std::vector<uint8_t>& bytes) {
  std::string why;
  if (bytes.size() >= dbm::kHeaderSize + dbm::kTablesSize &&
      !IsDbmFile(bytes.data(), bytes.size(), &why)) {
    return format_texts::kNotADbmFile + why;
  }
  return NoneOfTheFormats();
}

std::string_view AsText(const std::vector<uint8_t>& bytes, size_t limit) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()),
                          std::min(bytes.size(), limit));
}

}  // namespace

const FileFormat* RecogniseInput(std::string_view head, uint64_t size) {
  const FileFormat* best = nullptr;
  int surest = 0;
  for (const FileFormat* format : FileFormats()) {
    const int sureness = format->Recognise(head, size);
    if (sureness > surest) best = format, surest = sureness;
  }
  return best;
}

const FileFormat* RecogniseInputFile(const std::string& path, std::string* error) {
  std::vector<uint8_t> head;
  uint64_t size = 0;
  if (!ReadFileHead(path, kKindHeadSize, head, size, error)) return nullptr;
  return RecogniseInput(AsText(head, head.size()), size);
}

const FileFormat* FindFileFormat(std::string_view name) {
  for (const FileFormat* format : FileFormats()) {
    if (name == format->Name()) return format;
  }
  return nullptr;
}

InputResult ReadInputFile(const std::string& path, InputTarget& target, const InputRequest& request,
                          Reporter& reporter, const FileFormat** format) {
  if (format) *format = nullptr;
  InputResult r;
  r.message = file_texts::kInvalidDatabaseFile;
  std::vector<uint8_t> head;
  uint64_t size = 0;
  if (!ReadFileHead(path, kKindHeadSize, head, size, &r.detail)) {
    r.readable = false;  // "cannot open PATH: ..."
    return r;
  }
  const FileFormat* found = RecogniseInput(AsText(head, head.size()), size);
  if (format) *format = found;
  if (found && size > found->LargestFile()) {
    r.detail = std::string("larger than any ") + found->Name() + " file";
    return r;
  }
  if (found) return found->Read(path, target, request, reporter);
  // Why it is none of them: a file long enough to be a DBM file is told what does not hold. It
  // is read up to the largest binary file (an image).
  std::vector<uint8_t> bytes;
  if (std::optional<InputResult> failed = ReadInputBytes(CurrentImageFormat(), path, bytes)) {
    return *failed;
  }
  r.detail = WhyUnknown(bytes);
  return r;
}

}  // namespace tivane
