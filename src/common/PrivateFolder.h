// SPDX-License-Identifier: GPL-3.0-or-later
// A folder only this user's Tivane writes in (backups, recovery copies), treated as OpenSSH and
// systemd treat theirs: made 0700 when missing and never re-moded; refused when it is a
// symbolic link, belongs to another user or others may write in it; every file in it is
// created through the folder's descriptor, so that a name planted there is never followed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tivane {

class PrivateFolder {
 public:
  // Opens the folder at `path`, making it (and its missing parents, each 0700) first when
  // `create`. Nothing, with the reason in `error`, when it is missing or refused.
  [[nodiscard]] static std::optional<PrivateFolder> Open(const std::string& path, bool create,
                                                         std::string* error);
  ~PrivateFolder();
  PrivateFolder(PrivateFolder&& other) noexcept;
  PrivateFolder& operator=(PrivateFolder&&) = delete;
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::string& Path() const { return m_path; }

  // Creates `name` (mode 0600) holding `size` bytes, written and synced before it appears under
  // that name. False with errno EEXIST when anything, a link too, has that name already.
  [[nodiscard]] bool CreateFile(const std::string& name, const void* data, size_t size,
                                std::string* error);
  // Replaces `name` by a new file holding the bytes (a link of that name is replaced, never
  // followed).
  [[nodiscard]] bool ReplaceFile(const std::string& name, const void* data, size_t size,
                                 std::string* error);
  // Reads `name`, which must be a regular file (not a link), of at most `maxSize` bytes.
  [[nodiscard]] bool ReadFile(const std::string& name, std::vector<uint8_t>& bytes,
                              uint64_t maxSize, std::string* error) const;
  // The size of the regular file `name`; nothing when it is no regular file.
  [[nodiscard]] std::optional<uint64_t> FileSize(const std::string& name) const;
  // The names of the regular files in the folder.
  [[nodiscard]] std::vector<std::string> FileNames() const;
  void Remove(const std::string& name);
  // Opens `name` in the folder with `flags` (O_NOFOLLOW added; 0600 when it is created): a
  // descriptor or -1.
  [[nodiscard]] int OpenAt(const std::string& name, int flags) const;

 private:
  PrivateFolder(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}
  // A new file holding the bytes, synced, with no name yet (or a temporary one); -1 on failure.
  int OpenNewFile(const void* data, size_t size, std::string& temporaryName, std::string* error);

  int m_fd;
  std::string m_path;
};

}  // namespace tivane
