// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ImportLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <vector>

#include "common/AtomicFile.h"
#include "common/TemporaryFile.h"
#include "files/FileTexts.h"

namespace tivane {
namespace {

// The log's line text cut once into literal runs, each followed by a conversion (%d or %s;
// none after the last run).
struct LinePiece {
  std::string_view literal;
  char conversion = 0;
};

std::vector<LinePiece> CutLineText() {
  std::vector<LinePiece> pieces;
  const std::string_view text = file_texts::kImportLogLine;
  size_t start = 0;
  for (size_t percent = text.find('%'); percent != std::string_view::npos;
       percent = text.find('%', start)) {
    pieces.push_back({text.substr(start, percent - start), text[percent + 1]});
    start = percent + 2;
  }
  pieces.push_back({text.substr(start), 0});
  return pieces;
}

}  // namespace

void AppendImportLogLine(std::string& log, const ImportLogLine& line) {
  static const std::vector<LinePiece> pieces = CutLineText();
  const int numbers[] = {line.index, line.satId, line.satelliteSlot, line.transponderSlot,
                         line.word100};
  constexpr size_t kWidestNumber = 11;  // "-2147483648"
  static const size_t literals = [] {
    size_t size = 0;
    for (const LinePiece& piece : pieces) size += piece.literal.size();
    return size;
  }();
  // Written straight into the log's room for the widest line, which is then cut to what it took.
  const size_t start = log.size();
  log.resize(start + literals + line.name.size() + std::size(numbers) * kWidestNumber);
  char* at = log.data() + start;
  size_t nextNumber = 0;
  for (const LinePiece& piece : pieces) {
    at = std::copy(piece.literal.begin(), piece.literal.end(), at);
    if (piece.conversion == 's') {
      at = std::copy(line.name.begin(), line.name.end(), at);
    } else if (piece.conversion == 'd' && nextNumber < std::size(numbers)) {
      at = std::to_chars(at, at + kWidestNumber, numbers[nextNumber++]).ptr;
    }
  }
  log.resize(static_cast<size_t>(at - log.data()));
}

namespace {

// Whether `info` is a plain file of this user's under one name only: a log this program wrote.
bool IsOwnLog(const struct stat& info) {
  return S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == geteuid();
}

// The log file at `path`, open for writing from its start: the log an earlier load wrote is
// written over in place (a fraction of the cost of making a file); anything else at the name (a
// symbolic or hard link, a pipe, a device, another user's file) is taken away, never opened, and
// a fresh file is made. -1 when neither can be.
int OpenLogFile(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) == 0 && IsOwnLog(info)) {
    const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat opened;
    // Still that file once open (the name may have been given to another in between).
    if (fd >= 0 && fstat(fd, &opened) == 0 && IsOwnLog(opened) && opened.st_ino == info.st_ino &&
        opened.st_dev == info.st_dev) {
      return fd;
    }
    if (fd >= 0) close(fd);
  }
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

}  // namespace

bool WriteImportLog(const std::string& folder, const std::string& log) {
  const int fd = OpenLogFile(PathInFolder(folder, file_texts::kImportLogName));
  if (fd < 0) return false;
  const bool written =
      WriteAll(fd, log.data(), log.size()) && ftruncate(fd, static_cast<off_t>(log.size())) == 0;
  return close(fd) == 0 && written;
}

}  // namespace tivane
