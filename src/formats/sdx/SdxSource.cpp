// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sdx/SdxSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tivane {

SdxSource::SdxSource(std::string_view data) : m_size(data.size()), m_held(data), m_atEnd(true) {}

SdxSource::SdxSource(size_t chunkSize) : m_chunkSize(std::max<size_t>(chunkSize, 1)) {}

SdxSource::~SdxSource() {
  if (m_fd >= 0) close(m_fd);
}

bool SdxSource::Open(const std::string& path) {
  m_fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info;
  if (m_fd < 0 || fstat(m_fd, &info) != 0) return false;
  m_size = static_cast<uint64_t>(std::max<off_t>(info.st_size, 0));
  // A first read that fails (a folder, say) counts as a file that cannot be read.
  m_buffer.resize(m_chunkSize);
  ssize_t n;
  do {
    n = read(m_fd, m_buffer.data(), m_buffer.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) return false;
  m_buffer.resize(static_cast<size_t>(n));
  m_atEnd = n == 0;
  m_held = m_buffer;
  return true;
}

void SdxSource::Hold(uint64_t from, size_t count) {
  // In memory everything is at hand; bytes already let go are never read again.
  if (m_fd < 0 || from < m_heldFrom) return;
  while (!m_atEnd && m_heldFrom + m_buffer.size() < from + count) {
    // What lies before `from` is let go only now, so that each chunk is moved at most once.
    const size_t drop = static_cast<size_t>(std::min<uint64_t>(from - m_heldFrom, m_buffer.size()));
    m_buffer.erase(0, drop);
    m_heldFrom += drop;
    const size_t had = m_buffer.size();
    const size_t wanted = static_cast<size_t>(from + count - m_heldFrom);
    m_buffer.resize(had + std::max(m_chunkSize, wanted - std::min(wanted, had)));
    const ssize_t n = read(m_fd, m_buffer.data() + had, m_buffer.size() - had);
    if (n < 0 && errno == EINTR) {
      m_buffer.resize(had);
      continue;
    }
    // A read error ends the list where it happened.
    m_buffer.resize(had + static_cast<size_t>(std::max<ssize_t>(n, 0)));
    m_atEnd = n <= 0;
  }
  m_held = m_buffer;
}

std::string_view SdxSource::Held(uint64_t from) const {
  if (from < m_heldFrom || from > m_heldFrom + m_held.size()) return {};
  return m_held.substr(static_cast<size_t>(from - m_heldFrom));
}

uint64_t SdxSource::FirstNul(uint64_t from) {
  const bool cached = from >= m_nulSearchFrom && from <= m_nulSearchTo;
  if (cached && m_nulAt != kNotFound && m_nulAt >= from) return m_nulAt;
  // Nothing before m_nulSearchTo needs looking at again when no NUL lay there.
  const uint64_t start = cached && m_nulAt == kNotFound ? m_nulSearchTo : from;
  const std::string_view rest = Held(start);
  const size_t nul = rest.find('\0');
  if (!cached || m_nulAt != kNotFound) m_nulSearchFrom = from;
  m_nulSearchTo = start + rest.size();
  m_nulAt = nul == std::string_view::npos ? kNotFound : start + nul;
  return m_nulAt;
}

uint64_t SdxSource::Find(std::string_view marker, uint64_t from) {
  for (uint64_t at = from;;) {
    Hold(at, marker.size());
    const std::string_view held = Held(at);
    const uint64_t nul = FirstNul(at);
    const size_t textLength = nul == kNotFound ? held.size() : static_cast<size_t>(nul - at);
    const size_t found = held.substr(0, textLength).find(marker);
    if (found != std::string_view::npos) return at + found;
    if (nul != kNotFound || held.size() < marker.size() || m_atEnd) return kNotFound;
    // The marker may begin in the last bytes: look again from there once more is read.
    at += held.size() - (marker.size() - 1);
  }
}

std::string_view SdxSource::Bytes(uint64_t from, size_t count) {
  Hold(from, count);
  return Held(from).substr(0, count);
}

}  // namespace tivane
