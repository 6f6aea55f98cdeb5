// SPDX-License-Identifier: GPL-3.0-or-later
// A channel list read as the import reads a file it owns: from bytes whose pages the reader
// releases as it passes them (they read as zero afterwards), to compare with a plain read.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "common/FileBytes.h"
#include "common/PassedText.h"
#include "formats/ChannelList.h"

namespace tivane::testing {

// `read(text, passed)` over a copy of `text` (of a few MB, holding no zero byte) that is released
// as it is passed; the test fails when nothing was.
template <typename Reader>
ChannelListRead ReadReleasing(std::string_view text, Reader read) {
  FileBytes bytes(text.begin(), text.end());
  const std::string_view owned(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  ChannelListRead result = read(owned, PassedText(bytes));
  EXPECT_NE(std::find(bytes.begin(), bytes.end(), 0), bytes.end()) << "nothing was released";
  return result;
}

// `text` `times` over, the decimal number of each copy put for every "#" in it.
std::string Repeated(std::string_view text, int times);

// Every count, satellite, transponder and service of a read as text, one line each, so that two
// reads compare whole.
std::string DescribeRead(const ChannelListRead& read);

}  // namespace tivane::testing
