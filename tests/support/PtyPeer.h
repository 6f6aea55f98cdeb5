// SPDX-License-Identifier: GPL-3.0-or-later
// The far end of a pseudo-terminal, driven byte by byte by a test that plays the receiver.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tivane::testing {

class PtyPeer {
 public:
  // Opens a raw pseudo-terminal pair; the tool side is reached through SlavePath().
  PtyPeer();
  ~PtyPeer();
  PtyPeer(const PtyPeer&) = delete;
  PtyPeer& operator=(const PtyPeer&) = delete;

  const std::string& SlavePath() const { return m_slavePath; }
  void Write(const std::vector<uint8_t>& bytes);
  // Reads until `count` bytes came or the time-out passed.
  std::vector<uint8_t> Read(size_t count, std::chrono::milliseconds timeout);
  // Everything that arrives within `quiet` of the previous byte.
  std::vector<uint8_t> ReadAll(std::chrono::milliseconds quiet);
  // Closes this end, as an unplugged adapter would: the tool's end is hung up.
  void Close();

 private:
  int m_master = -1;
  std::string m_slavePath;
};

// How many of this process's descriptors are open on `device`.
int OpenDescriptorsOn(const std::string& device);

}  // namespace tivane::testing
