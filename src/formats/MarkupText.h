// SPDX-License-Identifier: GPL-3.0-or-later
// Text inside XML and HTML that the files write: markup characters as references and the
// controls that neither can hold left out.
#pragma once

#include <string>
#include <string_view>

namespace tivane {

// The text as an attribute value or element text: & < > " as references, tab, LF and CR as
// character references (a reader would turn them into spaces), and the other C0 controls, which
// XML 1.0 cannot hold at all, left out and counted in `dropped`.
std::string EscapeMarkup(std::string_view text, int& dropped);

}  // namespace tivane
