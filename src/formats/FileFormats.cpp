// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FileFormats.h"

#include <algorithm>

#include "common/InputBytes.h"
#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "files/DbmLayout.h"
#include "files/DbmTemplate.h"
#include "files/FileKind.h"
#include "files/FileTexts.h"
#include "formats/FormatTexts.h"

namespace tivane {

// The formats, one file each.
const FileFormat& AlternateImageFormat();
const FileFormat& ProgramsImageFormat();
const FileFormat& SatellitesXmlFormat();
const FileFormat& VdrFormat();
const FileFormat& ScanTableFormat();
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
    const std::string kind =
        FormatText(TIVANE_TR("Tivane", "a %s"), TranslatedText(format->DisplayName()).c_str());
    if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);  // the images are one kind
  }
  if (kinds.size() == 1) return kinds.front();
  std::string firsts;
  for (size_t i = 0; i + 1 < kinds.size(); ++i) firsts += (i > 0 ? ", " : "") + kinds[i];
  return FormatText(TIVANE_TR("Tivane", "neither %s nor %s"), firsts.c_str(), kinds.back().c_str());
}

// Why bytes of no known format were refused. A file long enough to be a DBM file is told what
// about its header does not hold; anything shorter is not one of the formats at all.
std::string WhyUnknown(const FileBytes& bytes) {
  std::string why;
  if (bytes.size() >= dbm::kHeaderSize + dbm::kTablesSize &&
      !IsDbmFile(bytes.data(), bytes.size(), &why)) {
    return format_texts::kNotADbmFile + why;
  }
  return NoneOfTheFormats();
}

// Of the formats whose content `head` shows, whatever the size, the one with the largest files:
// what a file too large for all of them is named as.
const FileFormat* LargestLookingLike(std::string_view head, uint64_t size) {
  const FileFormat* largest = nullptr;
  for (const FileFormat* format : FileFormats()) {
    if (format->Recognise(head, size) > 0 &&
        (!largest || format->LargestFile() > largest->LargestFile())) {
      largest = format;
    }
  }
  return largest;
}

std::string_view AsText(const FileBytes& bytes, size_t limit) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()),
                          std::min(bytes.size(), limit));
}

}  // namespace

const FileFormat* RecogniseInput(std::string_view head, uint64_t size) {
  const FileFormat* best = nullptr;
  int surest = 0;
  for (const FileFormat* format : FileFormats()) {
    // A file too large for a format is not one of its files, whatever its first bytes say.
    const int sureness = size <= format->LargestFile() ? format->Recognise(head, size) : 0;
    if (sureness > surest) best = format, surest = sureness;
  }
  return best;
}

const FileFormat* FindFileFormat(std::string_view name) {
  for (const FileFormat* format : FileFormats()) {
    if (name == format->Name()) return format;
  }
  return nullptr;
}

uint64_t LargestInput() {
  uint64_t largest = 0;
  for (const FileFormat* format : FileFormats()) largest = std::max(largest, format->LargestFile());
  return largest;
}

RecognisedInput ReadAndRecognise(const std::string& path) {
  RecognisedInput input;
  input.failed = ReadInputBytes(path, LargestInput(), input.bytes);
  if (input.failed) return input;
  const std::string_view head = AsText(input.bytes, kKindHeadSize);
  input.format = RecogniseInput(head, input.bytes.size());
  if (!input.format) {
    input.failed = InputResult();
    const FileFormat* tooSmallFor = LargestLookingLike(head, input.bytes.size());
    input.failed->detail = tooSmallFor ? FormatText(TIVANE_TR("Tivane", "larger than any %s file"),
                                                    tooSmallFor->Name())
                                       : WhyUnknown(input.bytes);
    input.format = tooSmallFor;
  }
  if (input.failed) {
    input.failed->message = file_texts::kInvalidDatabaseFile;
    input.failed->format = input.format;
  }
  return input;
}

InputResult ReadRecognised(RecognisedInput input, const std::string& path, InputTarget& target,
                           const InputRequest& request, Reporter& reporter, unsigned refused) {
  if (input.failed) return *input.failed;
  InputResult r;
  if (refused != 0 && input.format->Has(refused)) {
    r.message = file_texts::kInvalidDatabaseFile;
  } else {
    r = input.format->ReadBytes(std::move(input.bytes), path, target, request, reporter);
  }
  r.format = input.format;
  return r;
}

InputResult ReadInputFile(const std::string& path, InputTarget& target, const InputRequest& request,
                          Reporter& reporter, unsigned refused) {
  return ReadRecognised(ReadAndRecognise(path), path, target, request, reporter, refused);
}

}  // namespace tivane
