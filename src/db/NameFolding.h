// SPDX-License-Identifier: GPL-3.0-or-later
// Program and satellite names compared without regard to letter case.
#pragma once

#include <string>

namespace tivane {

// The stored name in lower case: a name starting with a character-table byte (0x01-0x1F) keeps
// that byte and has its ASCII letters folded; any other name is ISO-8859-1 and has the Latin-1
// capitals folded as well.
std::string FoldedName(const std::string& stored);

}  // namespace tivane
