// SPDX-License-Identifier: GPL-3.0-or-later
// Hands the memory of an input that a reader has read past back to the system while it reads
// on, so that a large text and the list read from it are not both held whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/FileBytes.h"

namespace tivane {

class PassedText {
 public:
  // Releases nothing: for a text that is read again later.
  PassedText() = default;
  // For bytes that are read once, from their start on, and then thrown away: the parts passed
  // read as zero bytes afterwards.
  explicit PassedText(FileBytes& bytes);

  // Nothing of the bytes before `at` is read again (`at` elsewhere: nothing is released).
  // Whole pages are released, a few at a time.
  void PassedTo(const char* at);

 private:
  std::string_view m_text;
  uintptr_t m_releasedTo = 0;  // the address up to which the pages are released
};

}  // namespace tivane
