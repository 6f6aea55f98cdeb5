// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FileFormat.h"

#include "common/InputBytes.h"
#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "files/FileTexts.h"

namespace tivane {

// Defaults for what a format does not override: reading and list parsing fail with a text that
// names the format, and writing gives an empty WrittenList. Read is complete as it stands: it
// fetches the file with ReadInputBytes and passes it to the virtual ReadBytes, so a format that
// overrides ReadBytes alone can also be read from a path.
InputResult FileFormat::ReadBytes(FileBytes, const std::string&, InputTarget&, const InputRequest&,
                                  Reporter&) const {
  InputResult r;
  r.message = file_texts::kInvalidDatabaseFile;
  r.detail = FormatText(TIVANE_TR("Tivane", "%s files are written, not read"),
                        TranslatedText(DisplayName()).c_str());
  return r;
}

InputResult FileFormat::Read(const std::string& path, InputTarget& target,
                             const InputRequest& request, Reporter& reporter) const {
  FileBytes bytes;
  // A value here means failure, so ReadBytes runs only with the input in hand. LargestFile is
  // virtual: the limit is 64 MiB unless the format sets its own.
  if (std::optional<InputResult> failed = ReadInputBytes(path, LargestFile(), bytes)) {
    return *failed;
  }
  return ReadBytes(std::move(bytes), path, target, request, reporter);
}

ChannelListRead FileFormat::ParseList(FileBytes, const std::string&, const ImportOptions&) const {
  ChannelListRead read;
  read.error = FormatText(TIVANE_TR("Tivane", "%s files hold no satellites to choose from"),
                          TranslatedText(DisplayName()).c_str());
  return read;
}

InputResult FileFormat::ReadList(const ChannelListRead& read, InputTarget&, const InputRequest&,
                                 Reporter&) const {
  // The error ParseList set becomes the detail; `loaded` stays false and the target is untouched.
  InputResult r;
  r.detail = read.error;
  return r;
}

WrittenList FileFormat::Write(const ChannelDatabase&) const { return {}; }

// `bytes` is assigned only on success, so after a failure the caller's buffer is as it was.
std::optional<InputResult> ReadInputBytes(const std::string& path, uint64_t maxSize,
                                          FileBytes& bytes) {
  InputBytes input = ReadInputOnce(path, maxSize);
  if (input.Read()) {
    bytes = std::move(input.bytes);
    return std::nullopt;
  }
  InputResult r;
  r.message = file_texts::kInvalidDatabaseFile;
  // Running out of memory leaves `readable` true, unlike the other failures, so a DBM read that
  // ends here keeps the target's template.
  if (input.outcome == InputBytes::Outcome::NoMemory) {
    r.message = file_texts::kMemoryIsNotEnough;
    r.detail = "no memory for the file";
  } else {
    r.readable = false;  // "cannot open PATH: ..."
    r.detail = input.error;
  }
  return r;
}

}  // namespace tivane
