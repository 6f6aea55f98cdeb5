// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-size record storage with typed little-endian access, shared by the three record kinds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "db/ByteOrder.h"

namespace tivane {

template <typename Derived, size_t N>
class RecordBytes {
 public:
  static constexpr size_t kSize = N;

  // A record holding a copy of the first N bytes at `source`.
  static Derived FromBytes(const uint8_t* source) {
    Derived r;
    r.CopyFrom(source);
    return r;
  }
  void CopyFrom(const uint8_t* source) { std::memcpy(m_bytes.data(), source, N); }
  void CopyTo(uint8_t* target) const { std::memcpy(target, m_bytes.data(), N); }

  const std::array<uint8_t, N>& Bytes() const { return m_bytes; }
  std::array<uint8_t, N>& Bytes() { return m_bytes; }

  friend bool operator==(const Derived& a, const Derived& b) { return a.m_bytes == b.m_bytes; }
  friend bool operator!=(const Derived& a, const Derived& b) { return a.m_bytes != b.m_bytes; }

 protected:
  uint8_t U8(size_t offset) const { return m_bytes[offset]; }
  uint16_t U16(size_t offset) const { return ReadLe16(&m_bytes[offset]); }
  uint32_t U32(size_t offset) const { return ReadLe32(&m_bytes[offset]); }
  void SetU8(size_t offset, uint8_t v) { m_bytes[offset] = v; }
  void SetU16(size_t offset, uint16_t v) { WriteLe16(&m_bytes[offset], v); }
  void SetU32(size_t offset, uint32_t v) { WriteLe32(&m_bytes[offset], v); }

  // The NUL-terminated text of a fixed field (the whole field when it holds no NUL).
  std::string Text(size_t offset, size_t size) const { return std::string(TextView(offset, size)); }
  // The same without a copy, valid while the record is.
  std::string_view TextView(size_t offset, size_t size) const {
    const auto* begin = reinterpret_cast<const char*>(&m_bytes[offset]);
    return std::string_view(begin, strnlen(begin, size));
  }
  // Writes at most size-1 bytes of `text`, then zeros up to the end of the field.
  void SetText(size_t offset, size_t size, const std::string& text) {
    const size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memset(&m_bytes[offset], 0, size);
    std::memcpy(&m_bytes[offset], text.data(), n);
  }

 private:
  std::array<uint8_t, N> m_bytes{};
};

}  // namespace tivane
