// SPDX-License-Identifier: GPL-3.0-or-later
// The conditional-access systems a program's EncryptSystem bits name, and their CA system ids.
#pragma once

#include <cstdint>
#include <vector>

namespace tivane {

// The EncryptSystem bits of the systems among `caIds` (Viaccess 05xx, Irdeto 06xx, Nagravision
// 18xx, Seca 01xx, Videoguard 09xx, PowerVu 0Exx, Cryptoworks 0Dxx, Conax 0Bxx); other ids add
// nothing.
uint8_t EncryptSystemOf(const std::vector<uint16_t>& caIds);

// One CA system id for each system of `encryptSystem` (the first of its range: 0500, 0600, ...).
std::vector<uint16_t> CaIdsOf(uint8_t encryptSystem);

}  // namespace tivane
