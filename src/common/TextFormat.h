// SPDX-License-Identifier: GPL-3.0-or-later
// printf-style formatting into a std::string, for message texts with a file name or a number.
// The format is the window's translation of it when the window has set one (common/Translatable.h);
// only marked texts have translations, so formats of file contents stay as they are.
#pragma once

#include <string>

namespace tivane {

[[nodiscard]] std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tivane
