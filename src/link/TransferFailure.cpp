// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransferFailure.h"

namespace tivane::link {

std::string BlockFailure(size_t block, size_t blocks, const char* what, int attempts) {
  return "block " + std::to_string(block) + " of " + std::to_string(blocks) + " " + what + " " +
         std::to_string(attempts) + (attempts == 1 ? " attempt" : " attempts");
}

}  // namespace tivane::link
