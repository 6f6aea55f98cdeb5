// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ImportLog.h"

#include <fcntl.h>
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
  size_t widest = line.name.size() + std::size(numbers) * kWidestNumber;
  for (const LinePiece& piece : pieces) widest += piece.literal.size() + 2;
  // Put together in a buffer on the stack (a record's name is short), then appended at once.
  char onStack[256];
  std::string large;
  char* begin = onStack;
  if (widest > sizeof onStack) {
    large.resize(widest);
    begin = large.data();
  }
  char* at = begin;
  size_t nextNumber = 0;
  for (const LinePiece& piece : pieces) {
    at = std::copy(piece.literal.begin(), piece.literal.end(), at);
    if (piece.conversion == 's') {
      at = std::copy(line.name.begin(), line.name.end(), at);
    } else if (piece.conversion == 'd' && nextNumber < std::size(numbers)) {
      at = std::to_chars(at, at + kWidestNumber, numbers[nextNumber++]).ptr;
    }
  }
  log.append(begin, at);
}

bool WriteImportLog(const std::string& folder, const std::string& log) {
  const std::string path = PathInFolder(folder, file_texts::kImportLogName);
  // A fresh file only: a link or a file shared with another name is taken away, never opened.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, log.data(), log.size());
  return close(fd) == 0 && written;
}

}  // namespace tivane
