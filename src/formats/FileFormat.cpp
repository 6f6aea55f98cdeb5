// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FileFormat.h"

#include <new>

#include "common/InputBytes.h"
#include "files/FileTexts.h"

namespace tivane {

InputResult FileFormat::Read(const std::string&, InputTarget&, const InputRequest&,
                             Reporter&) const {
  InputResult r;
  r.message = file_texts::kInvalidDatabaseFile;
  r.detail = std::string(DisplayName()) + " files are written, not read";
  return r;
}

std::optional<std::vector<ListSatelliteChoice>> FileFormat::Satellites(std::string_view) const {
  return std::nullopt;
}

std::string FileFormat::Write(const ChannelDatabase&) const { return {}; }

std::optional<InputResult> ReadInputBytes(const FileFormat& format, const std::string& path,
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

}  // namespace tivane
