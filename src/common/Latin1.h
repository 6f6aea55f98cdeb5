// SPDX-License-Identifier: GPL-3.0-or-later
// ISO-8859-1 record text as UTF-8 for messages and terminal output.
#pragma once

#include <string>
#include <string_view>

namespace tivane {

// Each byte is one character of ISO-8859-1.
std::string Latin1ToUtf8(std::string_view latin1);

}  // namespace tivane
