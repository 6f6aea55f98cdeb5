// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransferFailure.h"

namespace tivane::link {

// Just a count of 1 takes the singular: 0 and 3 both end in "attempts".
std::string FrameFailure(const std::string& frame, const char* what, int attempts) {
  return frame + " " + what + " " + std::to_string(attempts) +
         (attempts == 1 ? " attempt" : " attempts");
}

// Only names the frame, as in "block 812 of 1857"; FrameFailure adds the rest.
std::string BlockFailure(size_t block, size_t blocks, const char* what, int attempts) {
  return FrameFailure("block " + std::to_string(block) + " of " + std::to_string(blocks), what,
                      attempts);
}

}  // namespace tivane::link
