// SPDX-License-Identifier: GPL-3.0-or-later
// The DBM file layout: a 6-byte header (checksum, data length), then fixed tables of satellite,
// transponder and program slots with bitmaps of the used slots, then an optional tail.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tivane::dbm {

// File header.
constexpr size_t kChecksumOffset = 0;
constexpr size_t kDataLengthOffset = 2;
constexpr size_t kHeaderSize = 6;

// Offsets from the start of the data region.
constexpr size_t kSatelliteBitmap = 0;
constexpr size_t kSatelliteBitmapSize = 32;
constexpr size_t kSatelliteSlots = 32;
constexpr size_t kSatelliteSlotSize = 80;
constexpr int kSatelliteSlotCount = 254;
constexpr size_t kTransponderBitmap = 20352;
constexpr size_t kTransponderBitmapSize = 375;
constexpr size_t kTransponderSlots = 20728;
constexpr size_t kTransponderSlotSize = 36;
constexpr int kTransponderSlotCount = 3000;
constexpr size_t kProgramBitmap = 128750;
constexpr size_t kProgramBitmapSize = 500;
constexpr size_t kProgramSlots = 129252;
constexpr size_t kProgramSlotSize = 164;
constexpr int kProgramSlotCount = 4000;
// End of the fixed tables: the smallest DataLength a file may have.
constexpr size_t kTablesSize = 785252;
// The largest DBM file read: its tables and a little more.
constexpr size_t kLargestFile = kHeaderSize + kTablesSize + (size_t{1} << 20);

static_assert(kSatelliteSlots + kSatelliteSlotSize * kSatelliteSlotCount == kTransponderBitmap);
static_assert(kTransponderSlots + kTransponderSlotSize * kTransponderSlotCount + 22 ==
              kProgramBitmap);
static_assert(kProgramSlots + kProgramSlotSize * kProgramSlotCount == kTablesSize);

// Bit n of a bitmap is bit n mod 8 of byte n div 8.
inline bool BitmapBit(const uint8_t* bitmap, int n) { return (bitmap[n / 8] >> (n % 8)) & 1; }
inline void SetBitmapBit(uint8_t* bitmap, int n) {
  bitmap[n / 8] = static_cast<uint8_t>(bitmap[n / 8] | (1u << (n % 8)));
}

}  // namespace tivane::dbm

namespace tivane {

// The file checksum: the sum of the bytes plus 0x55, modulo 65536.
[[nodiscard]] uint16_t DbmChecksum(const uint8_t* data, size_t length);

}  // namespace tivane
