// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PassedText.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

namespace tivane {
namespace {

constexpr size_t kMiB = size_t{1} << 20;

uintptr_t Page() { return static_cast<uintptr_t>(sysconf(_SC_PAGESIZE)); }
uintptr_t Address(const FileBytes& bytes, size_t offset) {
  return reinterpret_cast<uintptr_t>(bytes.data()) + offset;
}

// How many bytes are not what they should be: zero at the addresses [from, to), 'x' elsewhere.
size_t Wrong(const FileBytes& bytes, uintptr_t from, uintptr_t to) {
  size_t wrong = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const bool released = Address(bytes, i) >= from && Address(bytes, i) < to;
    wrong += bytes[i] != (released ? 0 : 'x');
  }
  return wrong;
}

TEST(PassedText, WholePagesBeforeThePointPassedAreReleased) {
  const uintptr_t page = Page();
  FileBytes bytes(6 * kMiB, 'x');
  const char* text = reinterpret_cast<const char*>(bytes.data());
  PassedText passed(bytes);
  passed.PassedTo(text + 3 * kMiB + 100);
  // From the first whole page to the page the point lies in.
  const uintptr_t from = (Address(bytes, 0) + page - 1) / page * page;
  EXPECT_EQ(Wrong(bytes, from, Address(bytes, 3 * kMiB + 100) / page * page), 0u);
  // Further on, from where the last release ended: the partial page at the end stays.
  passed.PassedTo(text + bytes.size());
  EXPECT_EQ(Wrong(bytes, from, Address(bytes, bytes.size()) / page * page), 0u);
}

TEST(PassedText, NothingIsReleasedBelowAStepOrOutsideTheBytes) {
  FileBytes bytes(4 * kMiB, 'x');
  FileBytes other(4 * kMiB, 'x');
  const char* text = reinterpret_cast<const char*>(bytes.data());
  PassedText passed(bytes);
  passed.PassedTo(text + kMiB / 2);
  passed.PassedTo(reinterpret_cast<const char*>(other.data()) + other.size());
  passed.PassedTo(text + bytes.size() + 1);
  PassedText keepsAll;
  keepsAll.PassedTo(text + bytes.size());
  EXPECT_EQ(Wrong(bytes, 0, 0), 0u);
  EXPECT_EQ(Wrong(other, 0, 0), 0u);
}

}  // namespace
}  // namespace tivane
