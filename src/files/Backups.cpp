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

#include "common/InputBytes.h"
#include "common/PrivateFolder.h"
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

// The copies of `fileName` in `folder`, newest first (all copies when it is empty).
std::vector<BackupEntry> CopiesIn(const PrivateFolder& folder, const std::string& fileName) {
  std::vector<BackupEntry> found;
  for (const std::string& name : folder.FileNames()) {
    BackupEntry entry;
    if (!ParseBackupName(name, entry)) continue;
    if (!fileName.empty() && entry.fileName != fileName) continue;
    entry.path = folder.Path() + "/" + name;
    entry.size = folder.FileSize(name).value_or(0);
    found.push_back(entry);
  }
  std::sort(found.begin(), found.end(),
            [](const BackupEntry& a, const BackupEntry& b) { return Newness(a) > Newness(b); });
  return found;
}

std::string NameIn(const BackupEntry& entry) { return fs::path(entry.path).filename().string(); }

// Whether the newest copy of `fileName` holds `bytes` already.
bool NewestCopyHolds(const PrivateFolder& folder, const std::string& fileName,
                     const std::vector<uint8_t>& bytes) {
  const std::vector<BackupEntry> copies = CopiesIn(folder, fileName);
  std::vector<uint8_t> newest;
  return !copies.empty() && copies.front().size == bytes.size() &&
         folder.ReadFile(NameIn(copies.front()), newest, bytes.size(), nullptr) && newest == bytes;
}

// Removes all but the newest kBackupsKept copies of `fileName`.
void Prune(PrivateFolder& folder, const std::string& fileName) {
  const std::vector<BackupEntry> kept = CopiesIn(folder, fileName);
  for (size_t i = kBackupsKept; i < kept.size(); ++i) folder.Remove(NameIn(kept[i]));
}

// A new copy of `fileName` holding `bytes`, under a name no file of the folder has: the next
// sequence number when the name of this second is taken (by a planted link too). The oldest
// copies beyond kBackupsKept are removed once it is made.
std::string AddCopy(PrivateFolder& folder, const std::string& fileName,
                    const std::vector<uint8_t>& bytes, const Clock& clock, std::string* error) {
  const auto [stem, extension] = SplitExtension(fileName);
  const std::string stamp = Stamp(clock());
  for (int sequence = 1; sequence < 10000; ++sequence) {
    const std::string name = stem + "." + stamp +
                             (sequence == 1 ? "" : "-" + std::to_string(sequence)) + extension;
    if (folder.CreateFile(name, bytes.data(), bytes.size(), error)) {
      Prune(folder, fileName);
      return folder.Path() + "/" + name;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return std::string(data) + "/tivane";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/tivane";
}

std::string DefaultBackupFolder() { return DefaultDataFolder() + "/backups"; }

std::string AddBackupCopy(const std::string& folder, const std::string& fileName,
                          const std::vector<uint8_t>& bytes, const Clock& clock,
                          std::string* error) {
  std::optional<PrivateFolder> backups = PrivateFolder::Open(folder, true, error);
  if (!backups) return {};
  return AddCopy(*backups, fileName, bytes, clock, error);
}

bool BackUpBeforeOverwrite(const std::string& target, const Clock& clock,
                           const std::string& folder, std::string* error) {
  struct stat info;
  if (lstat(target.c_str(), &info) != 0 && errno == ENOENT) return true;
  std::string why;
  const auto fail = [&](const std::string& reason) {
    if (error) *error = FormatText(file_texts::kBackupFailed, target.c_str(), reason.c_str());
    return false;
  };
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(target, bytes, &why)) return fail(why);
  std::optional<PrivateFolder> backups = PrivateFolder::Open(folder, true, &why);
  if (!backups) return fail(why);
  const std::string fileName = fs::path(target).filename().string();
  // Saving the same file again keeps the older versions instead of copies of one.
  if (NewestCopyHolds(*backups, fileName, bytes)) return true;
  return !AddCopy(*backups, fileName, bytes, clock, &why).empty() || fail(why);
}

bool BackUpReplacedFiles(const AtomicFileSet& set, std::string* error) {
  for (const std::string& file : set.ReplacedFiles()) {
    if (!BackUpBeforeOverwrite(file, error)) return false;
  }
  return true;
}

std::vector<BackupEntry> ListBackups(const std::string& folder, const std::string& fileName) {
  const std::optional<PrivateFolder> backups = PrivateFolder::Open(folder, false, nullptr);
  return backups ? CopiesIn(*backups, fileName) : std::vector<BackupEntry>{};
}

}  // namespace tivane
