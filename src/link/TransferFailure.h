// SPDX-License-Identifier: GPL-3.0-or-later
// What failed in a transfer, in the words the command line prints.
#pragma once

#include <cstddef>
#include <string>

namespace tivane::link {

// "the header was not acknowledged after 3 attempts"
std::string FrameFailure(const std::string& frame, const char* what, int attempts);
// "block 812 of 1857 was not acknowledged after 3 attempts"; `block` counts from 1.
std::string BlockFailure(size_t block, size_t blocks, const char* what, int attempts);

}  // namespace tivane::link
