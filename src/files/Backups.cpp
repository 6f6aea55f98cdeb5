// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Backups.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "common/AtomicFile.h"
#include "common/InputBytes.h"
#include "common/TextFormat.h"
#include "files/FileTexts.h"

namespace tivane {
namespace {

namespace fs = std::filesystem;

constexpr size_t kStampLength = 15;  // YYYYMMDD-hhmmss

// "KANAL.DBM" → {"KANAL", ".DBM"}; a name without a dot has no extension.
std::pair<std::string, std::string> SplitExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return {name, {}};
  return {name.substr(0, dot), name.substr(dot)};
}

std::string Stamp(const LocalTime& t) {
  return FormatText("%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                    t.second);
}

bool AllDigits(const std::string& s, size_t from, size_t count) {
  if (from + count > s.size()) return false;
  for (size_t i = from; i < from + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

// Reads "YYYYMMDD-hhmmss[-N]" at the start of `part`.
bool ParseStamp(const std::string& part, LocalTime& time, int& sequence) {
  if (part.size() < kStampLength || !AllDigits(part, 0, 8) || part[8] != '-' ||
      !AllDigits(part, 9, 6)) {
    return false;
  }
  const auto number = [&](size_t at, size_t count) { return std::atoi(part.substr(at, count).c_str()); };
  time = {number(0, 4), number(4, 2), number(6, 2), number(9, 2), number(11, 2), number(13, 2)};
  sequence = 0;
  if (part.size() == kStampLength) return true;
  if (part[kStampLength] != '-' || !AllDigits(part, kStampLength + 1, part.size() - kStampLength - 1)) {
    return false;
  }
  sequence = std::atoi(part.c_str() + kStampLength + 1);
  return sequence >= 2;
}

// Recognises NAME.YYYYMMDD-hhmmss[-N][.EXT] and gives back the original file name.
bool ParseBackupName(const std::string& name, BackupEntry& entry) {
  // The stamp is the part after the last dot that is followed by a stamp.
  for (size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
    const size_t end = name.find('.', dot + 1);
    const std::string part = name.substr(dot + 1, end == std::string::npos ? std::string::npos
                                                                           : end - dot - 1);
    if (dot == 0 || !ParseStamp(part, entry.time, entry.sequence)) continue;
    const std::string extension = end == std::string::npos ? std::string() : name.substr(end);
    if (extension.find('.', 1) != std::string::npos) continue;
    entry.fileName = name.substr(0, dot) + extension;
    return true;
  }
  return false;
}

auto Newness(const BackupEntry& e) {
  return std::make_tuple(e.time.year, e.time.month, e.time.day, e.time.hour, e.time.minute,
                         e.time.second, e.sequence);
}

bool MakeFolder(const std::string& folder, std::string* error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    if (error) *error = ec.message();
    return false;
  }
  chmod(folder.c_str(), 0700);
  return true;
}

}  // namespace

std::string DefaultBackupFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return std::string(data) + "/tivane/backups";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/tivane/backups";
}

std::string NewBackupPath(const std::string& folder, const std::string& fileName,
                          const Clock& clock, std::string* error) {
  if (!MakeFolder(folder, error)) return {};
  const auto [stem, extension] = SplitExtension(fileName);
  const std::string stamp = Stamp(clock());
  std::string path = folder + "/" + stem + "." + stamp + extension;
  std::error_code ec;
  for (int sequence = 2; fs::exists(path, ec); ++sequence) {
    path = folder + "/" + stem + "." + stamp + "-" + std::to_string(sequence) + extension;
  }
  return path;
}

void PruneBackups(const std::string& folder, const std::string& fileName) {
  const std::vector<BackupEntry> kept = ListBackups(folder, fileName);
  std::error_code ec;
  for (size_t i = kBackupsKept; i < kept.size(); ++i) fs::remove(kept[i].path, ec);
}

bool BackUpBeforeOverwrite(const std::string& target, const Clock& clock,
                           const std::string& folder, std::string* error) {
  std::error_code ec;
  if (!fs::exists(target, ec)) return true;
  std::string why;
  const auto fail = [&](const std::string& reason) {
    if (error) *error = FormatText(file_texts::kBackupFailed, target.c_str(), reason.c_str());
    return false;
  };
  std::string bytes;
  if (!ReadWholeFile(target, bytes, &why)) return fail(why);
  const std::string fileName = fs::path(target).filename().string();
  const std::string copy = NewBackupPath(folder, fileName, clock, &why);
  if (copy.empty()) return fail(why);
  if (!WriteFileAtomically(copy, bytes, &why)) return fail(why);
  chmod(copy.c_str(), 0600);
  PruneBackups(folder, fileName);
  return true;
}

bool BackUpReplacedFiles(const AtomicFileSet& set, std::string* error) {
  for (const std::string& file : set.ReplacedFiles()) {
    if (!BackUpBeforeOverwrite(file, error)) return false;
  }
  return true;
}

std::vector<BackupEntry> ListBackups(const std::string& folder, const std::string& fileName) {
  std::vector<BackupEntry> found;
  std::error_code ec;
  for (const auto& item : fs::directory_iterator(folder, ec)) {
    if (!item.is_regular_file(ec)) continue;
    BackupEntry entry;
    if (!ParseBackupName(item.path().filename().string(), entry)) continue;
    if (!fileName.empty() && entry.fileName != fileName) continue;
    entry.path = item.path().string();
    entry.size = item.file_size(ec);
    found.push_back(entry);
  }
  std::sort(found.begin(), found.end(),
            [](const BackupEntry& a, const BackupEntry& b) { return Newness(a) > Newness(b); });
  return found;
}

}  // namespace tivane
