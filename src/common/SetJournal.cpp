// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SetJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/TemporaryFile.h"

namespace tivane {
namespace {

// "tivane-set 1\n", the count of entries and "\n", each entry as "temporary\0target\0", then
// "end\n": a journal that does not end so is not whole.
constexpr const char kHeader[] = "tivane-set 1\n";
constexpr const char kTrailer[] = "end\n";
constexpr size_t kLargestJournal = 1 << 20;

std::string Encode(const std::vector<SetJournalEntry>& entries) {
  std::string text = kHeader + std::to_string(entries.size()) + "\n";
  for (const SetJournalEntry& e : entries) {
    text += e.temporary;
    text += '\0';
    text += e.target;
    text += '\0';
  }
  return text + kTrailer;
}

// A name that stays inside the folder.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The entries of `text`; `whole` says whether it is a complete journal. Entries whose names
// could lead out of the folder, or whose temporary is not one of ours, are left out.
std::vector<SetJournalEntry> Decode(const std::string& text, bool& whole) {
  std::vector<SetJournalEntry> entries;
  whole = false;
  const size_t header = sizeof kHeader - 1;
  if (text.compare(0, header, kHeader) != 0) return entries;
  const size_t countEnd = text.find('\n', header);
  if (countEnd == std::string::npos) return entries;
  const std::string countText = text.substr(header, countEnd - header);
  const size_t count = countText.empty() || countText.size() > 6 ? 0 : std::stoul(countText);
  size_t at = countEnd + 1;
  while (entries.size() < count) {
    const size_t tempEnd = text.find('\0', at);
    const size_t targetEnd = tempEnd == std::string::npos ? tempEnd : text.find('\0', tempEnd + 1);
    if (targetEnd == std::string::npos) return entries;
    SetJournalEntry e{text.substr(at, tempEnd - at), text.substr(tempEnd + 1, targetEnd - tempEnd - 1)};
    if (IsTemporaryName(e.temporary) && IsPlainName(e.target)) entries.push_back(e);
    at = targetEnd + 1;
  }
  whole = text.compare(at, std::string::npos, kTrailer) == 0;
  return entries;
}

bool ReadAll(int fd, std::string& text) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > kLargestJournal) return false;
  }
}

// Whether the regular file `name` of this user is in the folder.
bool IsOwnFile(int folderFd, const std::string& name) {
  struct stat info;
  return fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(info.st_mode) && info.st_uid == geteuid();
}

void Finish(int folderFd, const std::string& text) {
  bool whole = false;
  for (const SetJournalEntry& e : Decode(text, whole)) {
    if (!IsOwnFile(folderFd, e.temporary)) continue;  // put in place before the kill
    if (whole) {
      renameat(folderFd, e.temporary.c_str(), folderFd, e.target.c_str());
    } else {
      unlinkat(folderFd, e.temporary.c_str(), 0);
    }
  }
  fsync(folderFd);
}

}  // namespace

int WriteSetJournal(int folderFd, const std::vector<SetJournalEntry>& entries) {
  const std::string text = Encode(entries);
  for (;;) {
    std::string temporary;
    const int fd = OpenTemporaryFile(folderFd, 0600, temporary);
    if (fd < 0) return -1;
    const bool written = WriteAll(fd, text.data(), text.size()) && fsync(fd) == 0 &&
                         (!temporary.empty() || NameTemporaryFile(folderFd, fd, temporary));
    // The journal appears under its name whole, or not at all.
    const bool linked =
        written && linkat(folderFd, temporary.c_str(), folderFd, kSetJournalName, 0) == 0;
    const int saved = errno;
    if (!temporary.empty()) unlinkat(folderFd, temporary.c_str(), 0);
    if (linked && fsync(folderFd) == 0) return fd;
    close(fd);
    errno = saved;
    if (!written || (linked || saved != EEXIST)) return -1;
    FinishInterruptedSet(folderFd);  // another set's journal: finished or waited for first
  }
}

void RemoveSetJournal(int folderFd, int journalFd) {
  unlinkat(folderFd, kSetJournalName, 0);
  fsync(folderFd);
  close(journalFd);
}

void FinishInterruptedSet(int folderFd) {
  const int fd = openat(folderFd, kSetJournalName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info;
  std::string text;
  // A writer at work holds its journal until it removed it: waiting for the lock outlasts it.
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
      flock(fd, LOCK_EX) == 0) {
    struct stat now;
    const bool stillThere = fstatat(folderFd, kSetJournalName, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                            now.st_ino == info.st_ino && now.st_dev == info.st_dev;
    if (stillThere && ReadAll(fd, text)) {
      Finish(folderFd, text);
      unlinkat(folderFd, kSetJournalName, 0);
      fsync(folderFd);
    }
  }
  close(fd);
}

}  // namespace tivane
