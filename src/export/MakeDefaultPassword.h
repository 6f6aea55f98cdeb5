// SPDX-License-Identifier: GPL-3.0-or-later
// The password that guards Make Default: a setting, `vesta` unless the environment says otherwise.
#pragma once

#include <string>
#include <string_view>

namespace tivane {

constexpr const char* kMakeDefaultPasswordVariable = "TIVANE_MAKE_DEFAULT_PASSWORD";
constexpr const char* kDefaultMakeDefaultPassword = "vesta";

// The value of TIVANE_MAKE_DEFAULT_PASSWORD when it is set and not empty, else `vesta`.
[[nodiscard]] std::string MakeDefaultPassword();

// True when `entered` equals the password exactly (case-sensitive, byte for byte).
[[nodiscard]] bool IsMakeDefaultPassword(std::string_view entered);

}  // namespace tivane
