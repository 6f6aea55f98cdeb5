// SPDX-License-Identifier: GPL-3.0-or-later
// A channel list written for another program, and what the writing had to change.
#pragma once

#include <string>

namespace tivane {

struct WrittenList {
  std::string text;
  int namedFromServiceId = 0;        // programs without a name, written with one
  int droppedControlCharacters = 0;  // characters a name cannot hold in the file, left out

  // "PATH: 15 programs without a name written as "Service N"", or "" when nothing changed.
  std::string Describe(const std::string& path) const;
};

}  // namespace tivane
