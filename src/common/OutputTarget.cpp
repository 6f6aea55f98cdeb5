// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/OutputTarget.h"
#include "common/TextFormat.h"
#include "common/Translatable.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace tivane {
namespace {

constexpr int kMaxLinkDepth = 40;

bool Refuse(std::string* error, const std::string& path, const std::string& reason) {
  if (error)
    *error = FormatText(TIVANE_TR("Tivane", "cannot write %s: %s"), path.c_str(), reason.c_str());
  return false;
}

// Why a file of this type is no output, or nullptr when it is written straight through.
const char* NotWritable(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISSOCK(mode)) return "it is a socket";
  if (S_ISBLK(mode)) return "it is a block device";
  return nullptr;
}

bool IsStream(mode_t mode) { return S_ISCHR(mode) || S_ISFIFO(mode); }

// The system's protected_symlinks rule: a link in a sticky folder that everybody may write is
// followed only by its owner, or when the folder's owner made it.
bool MayFollow(const std::string& link, const struct stat& linkInfo) {
  struct stat folder;
  if (stat(FolderOf(link).c_str(), &folder) != 0) return true;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || linkInfo.st_uid == geteuid() || linkInfo.st_uid == folder.st_uid;
}

// Where the link `path` points, relative links taken from its folder.
bool ReadLink(const std::string& path, const struct stat& info, std::string& to) {
  std::vector<char> link(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
  const ssize_t n = readlink(path.c_str(), link.data(), link.size());
  if (n < 0 || static_cast<size_t>(n) >= link.size()) return false;
  const std::string text(link.data(), static_cast<size_t>(n));
  to = !text.empty() && text[0] == '/' ? text : FolderOf(path) + "/" + text;
  return true;
}

// The links of /proc/self/fd name what a descriptor holds ("pipe:[123]" for a pipe): only the
// system can follow them.
bool IsDescriptorLink(const std::string& path) { return path.rfind("/proc/", 0) == 0; }

// What `path` itself is, once it is known not to be a link to follow.
bool Settle(const std::string& path, const struct stat& info, bool exists, OutputTarget& target,
            std::string* error) {
  if (const char* why = exists && !S_ISLNK(info.st_mode) ? NotWritable(info.st_mode) : nullptr) {
    return Refuse(error, path, why);
  }
  const bool stream = exists && IsStream(info.st_mode);
  target = {stream ? OutputTarget::Kind::Stream : OutputTarget::Kind::File, path, exists};
  return true;
}

// Follows the links on the last part of `path` one by one, so that the file renamed over is
// the one the links name and each link is checked on the way.
bool FollowLinks(const std::string& path, LinkPolicy links, OutputTarget& target,
                 std::string* error) {
  std::string current = path;
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    struct stat info;
    if (lstat(current.c_str(), &info) != 0) {
      if (errno != ENOENT) return Refuse(error, current, std::strerror(errno));
      return Settle(current, info, false, target, error);
    }
    if (!S_ISLNK(info.st_mode) || links == LinkPolicy::ReplaceLink) {
      return Settle(current, info, true, target, error);
    }
    if (!MayFollow(current, info)) {
      return Refuse(error, path,
                    "it is a link of another user in a folder everybody may write (" +
                        FolderOf(current) + ")");
    }
    struct stat held;
    if (IsDescriptorLink(current) && stat(current.c_str(), &held) == 0 && !S_ISREG(held.st_mode)) {
      return Settle(current, held, true, target, error);
    }
    if (!ReadLink(current, info, current)) return Refuse(error, path, std::strerror(errno));
  }
  return Refuse(error, path, std::strerror(ELOOP));
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool FindOutputTarget(const std::string& path, LinkPolicy links, OutputTarget& target,
                      std::string* error) {
  return FollowLinks(path, links, target, error);
}

}  // namespace tivane
