// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OutputStream.h"

#include <cerrno>
#include <cstring>

#include "common/AtomicFile.h"
#include "common/InputBytes.h"

namespace tivane::cli {

// Sends finished output either to a stream or to a file, with WriteOutput choosing by the name.
// WriteToStream clears errno first, so a failure that sets no code is reported as EIO and not with
// a stale one.
bool WriteToStream(std::FILE* stream, const void* bytes, size_t size, std::string* error) {
  errno = 0;
  if (std::fwrite(bytes, 1, size, stream) == size && std::fflush(stream) == 0) return true;
  if (error) {
    *error = std::string("cannot write standard output: ") +
             std::strerror(errno != 0 ? errno : EIO);
  }
  return false;
}

bool WriteOutput(const std::string& out, const std::string& text, std::FILE* stream,
                 std::string* error) {
  if (IsStandardStream(out)) return WriteToStream(stream, text.data(), text.size(), error);
  return WriteFileAtomically(out, text, error);
}

}  // namespace tivane::cli
