// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecoveryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "common/PrivateFolder.h"

namespace tivane {
namespace {

// Keeps one editor's recovery copy on disk and lets a later start take over a copy left behind. A
// copy and its lock file share a session name, and an flock on the lock file tells a live owner
// from a dead one, since the kernel drops the lock when the process ends. Write gets a session
// through Create when the store holds no lock, then replaces the copy; AdoptOrphan instead takes
// the name and lock of the newest free copy. Both rest on m_name and m_lock, which Remove gives up
// together.
constexpr const char* kCopyExtension = ".recovery";
constexpr const char* kLockExtension = ".lock";

bool EndsWith(const std::string& name, const std::string& end) {
  return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// "session-x.recovery" becomes "session-x.lock". The name must end in the copy extension, since
// its length is cut off unchecked.
std::string LockNameOf(const std::string& copy) {
  return copy.substr(0, copy.size() - std::strlen(kCopyExtension)) + kLockExtension;
}

// The lock of `copy`, taken, or -1 when another editor holds it.
int TakeLock(const PrivateFolder& folder, const std::string& copy) {
  const int fd = folder.OpenAt(LockNameOf(copy), O_RDWR | O_CREAT);
  if (fd < 0) return -1;
  // LOCK_NB makes a held lock fail at once instead of waiting for the other editor to end. On
  // success the caller owns the descriptor, and closing it gives the lock up.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// "session-" and twelve random letters.
std::string NewSessionName() {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[12] = {};
  if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    // Time and process id can repeat a name; the exclusive open in Create catches that.
    const auto seed = static_cast<unsigned long>(time(nullptr)) ^ static_cast<unsigned long>(getpid());
    for (size_t i = 0; i < sizeof random; ++i) random[i] = static_cast<unsigned char>(seed >> (i % 8 * 4));
  }
  std::string name = "session-";
  for (unsigned char c : random) name += kLetters[c % 36];
  return name;
}

}  // namespace

std::string DefaultRecoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && *state == '/') return std::string(state) + "/tivane/recovery";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/state/tivane/recovery";
}

RecoveryStore::RecoveryStore(std::string folder) : m_folder(std::move(folder)) {}

RecoveryStore::~RecoveryStore() { Release(); }

void RecoveryStore::Release() {
  if (m_lock >= 0) close(m_lock);
  m_lock = -1;
}

std::optional<RecoveryData> RecoveryStore::AdoptOrphan() {
  const std::optional<PrivateFolder> folder = PrivateFolder::Open(m_folder, false, nullptr);
  if (!folder) return std::nullopt;
  std::optional<RecoveryData> newest;
  std::string newestName;
  int newestLock = -1;
  for (const std::string& copy : folder->FileNames()) {
    if (!EndsWith(copy, kCopyExtension) || copy == m_name) continue;
    const int lock = TakeLock(*folder, copy);
    if (lock < 0) continue;
    std::vector<uint8_t> bytes;
    std::optional<RecoveryData> data;
    // A copy larger than any whole one is refused from its size, before it is read.
    if (folder->ReadFile(copy, bytes, kLargestRecoveryCopy, nullptr)) data = DecodeRecovery(bytes);
    // Of two equal times the one seen later wins. The loser's lock is closed at once, so that
    // other editors can still adopt that copy.
    if (!data || (newest && data->writtenAt < newest->writtenAt)) {
      close(lock);
      continue;
    }
    if (newestLock >= 0) close(newestLock);
    newest = std::move(data);
    newestName = copy;
    newestLock = lock;
  }
  if (!newest) return std::nullopt;
  // The store's old lock goes only once a copy was found, so a search without result leaves name
  // and lock as they were.
  Release();
  m_name = newestName;
  m_lock = newestLock;
  return newest;
}

bool RecoveryStore::Create(const PrivateFolder& folder, std::string* error) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string session = NewSessionName();
    // O_EXCL makes the lock file the claim on the session name: a name already in use fails with
    // EEXIST and another is tried.
    const int fd = folder.OpenAt(session + kLockExtension, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (error) *error = std::strerror(errno);
      if (fd >= 0) close(fd);
      return false;
    }
    m_lock = fd;
    m_name = session + kCopyExtension;
    return true;
  }
  if (error) *error = std::strerror(EEXIST);
  return false;
}

bool RecoveryStore::Write(const RecoveryData& data, std::string* error) {
  std::optional<PrivateFolder> folder = PrivateFolder::Open(m_folder, true, error);
  if (!folder || (m_lock < 0 && !Create(*folder, error))) return false;
  const std::vector<uint8_t> bytes = EncodeRecovery(data);
  // A link put at the copy's name is replaced, never written through.
  return folder->ReplaceFile(m_name, bytes.data(), bytes.size(), error);
}

void RecoveryStore::Remove() {
  if (m_name.empty()) return;
  if (std::optional<PrivateFolder> folder = PrivateFolder::Open(m_folder, false, nullptr)) {
    // The copy goes before its lock file. In the other order another editor could make a new lock
    // file through TakeLock and adopt a copy that is about to vanish.
    folder->Remove(m_name);
    folder->Remove(LockNameOf(m_name));
  }
  Release();
  m_name.clear();
}

std::string RecoveryStore::Path() const { return m_name.empty() ? m_name : m_folder + "/" + m_name; }

}  // namespace tivane
