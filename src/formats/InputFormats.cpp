// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/InputFormats.h"

#include <new>

#include "common/InputBytes.h"
#include "files/DbmLayout.h"
#include "files/DbmTemplate.h"
#include "files/FileKind.h"
#include "files/FileTexts.h"
#include "formats/FormatTexts.h"

namespace tivane {

// The formats, one file each.
const InputFormat& DbmInputFormat();
const InputFormat& CurrentImageInputFormat();
const InputFormat& AlternateImageInputFormat();
const InputFormat& ProgramsImageInputFormat();
const InputFormat& SdxInputFormat();
const InputFormat& SatellitesXmlInputFormat();
const InputFormat& VdrInputFormat();
const InputFormat& ScanTableInputFormat();

const std::vector<const InputFormat*>& InputFormats() {
  static const std::vector<const InputFormat*> formats = {
      &DbmInputFormat(),           &CurrentImageInputFormat(), &AlternateImageInputFormat(),
      &ProgramsImageInputFormat(), &SdxInputFormat(),          &SatellitesXmlInputFormat(),
      &VdrInputFormat(),           &ScanTableInputFormat(),
  };
  return formats;
}

namespace {

// Why bytes of no known format were refused. A file long enough to be a DBM file is told what
// about its header does not hold; anything shorter is not one of the formats at all.
std::string WhyUnknown(const std::vector<uint8_t>& bytes) {
  std::string why;
  if (bytes.size() >= dbm::kHeaderSize + dbm::kTablesSize &&
      !IsDbmFile(bytes.data(), bytes.size(), &why)) {
    return format_texts::kNotADbmFile + why;
  }
  return format_texts::kNotAList;
}

std::string_view AsText(const std::vector<uint8_t>& bytes, size_t limit) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()),
                          std::min(bytes.size(), limit));
}

}  // namespace

const InputFormat* RecogniseInput(std::string_view head, uint64_t size) {
  const InputFormat* best = nullptr;
  int surest = 0;
  for (const InputFormat* format : InputFormats()) {
    const int sureness = format->Recognise(head, size);
    if (sureness > surest) best = format, surest = sureness;
  }
  return best;
}

const InputFormat* RecogniseInputFile(const std::string& path, std::string* error) {
  std::vector<uint8_t> head;
  uint64_t size = 0;
  if (!ReadFileHead(path, kKindHeadSize, head, size, error)) return nullptr;
  return RecogniseInput(AsText(head, head.size()), size);
}

const InputFormat* FindInputFormat(std::string_view name) {
  for (const InputFormat* format : InputFormats()) {
    if (name == format->Name()) return format;
  }
  return nullptr;
}

std::optional<InputResult> ReadInputBytes(const InputFormat& format, const std::string& path,
                                          std::vector<uint8_t>& bytes) {
  InputResult r;
  r.message = file_texts::kInvalidDatabaseFile;
  try {
    if (ReadWholeFile(path, bytes, &r.detail, format.LargestFile())) return std::nullopt;
    r.readable = false;  // "cannot open PATH: ..."
  } catch (const std::bad_alloc&) {
    r.message = file_texts::kMemoryIsNotEnough;
    r.detail = "no memory for the file";
  }
  return r;
}

InputResult ReadInputFile(const std::string& path, InputTarget& target, const InputRequest& request,
                          Reporter& reporter, const InputFormat** format) {
  if (format) *format = nullptr;
  InputResult r;
  r.message = file_texts::kInvalidDatabaseFile;
  std::vector<uint8_t> head;
  uint64_t size = 0;
  if (!ReadFileHead(path, kKindHeadSize, head, size, &r.detail)) {
    r.readable = false;  // "cannot open PATH: ..."
    return r;
  }
  const InputFormat* found = RecogniseInput(AsText(head, head.size()), size);
  if (format) *format = found;
  if (found && size > found->LargestFile()) {
    r.detail = std::string("larger than any ") + found->Name() + " file";
    return r;
  }
  if (found) return found->Read(path, target, request, reporter);
  // Why it is none of them: a file long enough to be a DBM file is told what does not hold. It
  // is read up to the largest binary file (an image).
  std::vector<uint8_t> bytes;
  if (std::optional<InputResult> failed = ReadInputBytes(CurrentImageInputFormat(), path, bytes)) {
    return *failed;
  }
  r.detail = WhyUnknown(bytes);
  return r;
}

InputResult ReadInputFileAs(const InputFormat& format, const std::string& path, InputTarget& target,
                            const InputRequest& request, Reporter& reporter) {
  return format.Read(path, target, request, reporter);
}

}  // namespace tivane
