// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes as C initialiser text: "0x%02x," per byte, 16 per line, CR LF between lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tivane {

// Appends `length` bytes to `out`. `counter` counts the bytes already written to the same text
// and runs on across calls: a line break goes before every byte whose count is a non-zero
// multiple of 16, so the text never ends with a line break.
void WriteByteList(std::string& out, const uint8_t* bytes, size_t length, int& counter);

}  // namespace tivane
