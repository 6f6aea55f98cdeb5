// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecoveryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/AtomicFile.h"
#include "common/InputBytes.h"

namespace tivane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCopyExtension = ".recovery";
constexpr const char* kLockExtension = ".lock";

std::string LockPathOf(const std::string& copy) {
  return copy.substr(0, copy.size() - std::strlen(kCopyExtension)) + kLockExtension;
}

// The lock of `copy`, taken, or -1 when another editor holds it.
int TakeLock(const std::string& copy) {
  const int fd = open(LockPathOf(copy).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return -1;
  }
  return fd;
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
  std::error_code ec;
  std::vector<fs::path> copies;
  for (const auto& item : fs::directory_iterator(m_folder, ec)) {
    if (item.path().extension() == kCopyExtension && item.is_regular_file(ec)) {
      copies.push_back(item.path());
    }
  }
  std::optional<RecoveryData> newest;
  std::string newestPath;
  int newestLock = -1;
  for (const fs::path& copy : copies) {
    if (copy.string() == m_path) continue;
    const int lock = TakeLock(copy.string());
    if (lock < 0) continue;
    std::vector<uint8_t> bytes;
    std::optional<RecoveryData> data;
    if (ReadWholeFile(copy.string(), bytes)) data = DecodeRecovery(bytes);
    if (!data || (newest && data->writtenAt < newest->writtenAt)) {
      close(lock);
      continue;
    }
    if (newestLock >= 0) close(newestLock);
    newest = std::move(data);
    newestPath = copy.string();
    newestLock = lock;
  }
  if (!newest) return std::nullopt;
  Release();
  m_path = newestPath;
  m_lock = newestLock;
  return newest;
}

bool RecoveryStore::Create(std::string* error) {
  std::error_code ec;
  fs::create_directories(m_folder, ec);
  chmod(m_folder.c_str(), 0700);
  std::string lockName = m_folder + "/session-XXXXXX" + kLockExtension;
  std::vector<char> name(lockName.begin(), lockName.end());
  name.push_back('\0');
  const int fd = mkostemps(name.data(), static_cast<int>(std::strlen(kLockExtension)), O_CLOEXEC);
  if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (error) *error = std::strerror(errno);
    if (fd >= 0) close(fd);
    return false;
  }
  lockName = name.data();
  m_lock = fd;
  m_path = lockName.substr(0, lockName.size() - std::strlen(kLockExtension)) + kCopyExtension;
  return true;
}

bool RecoveryStore::Write(const RecoveryData& data, std::string* error) {
  if (m_lock < 0 && !Create(error)) return false;
  const std::vector<uint8_t> bytes = EncodeRecovery(data);
  return WriteFileAtomically(m_path, bytes.data(), bytes.size(), error);
}

void RecoveryStore::Remove() {
  if (m_path.empty()) return;
  std::error_code ec;
  fs::remove(m_path, ec);
  fs::remove(LockPathOf(m_path), ec);
  Release();
  m_path.clear();
}

}  // namespace tivane
