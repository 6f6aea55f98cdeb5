// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the receiver shows a stored name as it was typed.
#pragma once

#include <string>
#include <string_view>

namespace tivane {

// Why the receiver would show `name` (as stored, with its character-table byte) otherwise than
// typed: a table byte it does not know, a control character, a byte its character set leaves
// undefined, or a name written in UTF-8 that it shows byte by byte. Empty when it shows as typed.
[[nodiscard]] std::string WhyNameShowsOtherwise(std::string_view name);

}  // namespace tivane
