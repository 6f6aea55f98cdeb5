// SPDX-License-Identifier: GPL-3.0-or-later
// The read-back check after an upload: the image the receiver sends back against the one it
// was sent.
#pragma once

#include <cstdint>
#include <vector>

#include "db/ReadBackCheck.h"

namespace tivane::link {

// Same only when the counts and every body byte agree. A difference is then named by record
// and field from both images' records as they stand (identities included, nothing renumbered);
// bytes outside the records are named by their place in the body.
ReadBackResult CompareImages(const std::vector<uint8_t>& sent, const std::vector<uint8_t>& received);

}  // namespace tivane::link
