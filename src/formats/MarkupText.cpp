// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/MarkupText.h"

namespace tivane {

// Copies the text byte by byte, replacing what needs a reference; a tab becomes "&#9;". `dropped`
// is added to, not reset, so a caller can total several texts.
std::string EscapeMarkup(std::string_view text, int& dropped) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\t':
      case '\n':
      case '\r':
        out += "&#" + std::to_string(static_cast<int>(c)) + ";";
        break;
      default:
        // Compared as unsigned: with a signed char, UTF-8 bytes from 0x80 up would be negative and
        // dropped.
        if (static_cast<unsigned char>(c) < 0x20) {
          ++dropped;
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace tivane
