// SPDX-License-Identifier: GPL-3.0-or-later
// The channel sheet as one self-contained HTML page (inline CSS, no scripts): the page a
// customer is handed, and the layout the window prints and writes as PDF.
#pragma once

#include <string>

#include "formats/ChannelSheet.h"

namespace tivane {

struct SheetHeading {
  std::string fileName;  // UTF-8; empty for data not yet saved
  std::string date;      // as it is to be shown
};

// The page: a heading with the file name, the date and the counts, the TV and the radio table,
// and the satellites' DiSEqC and LNB settings on a page of their own.
[[nodiscard]] std::string ChannelListHtml(const ChannelSheet& sheet, const SheetHeading& heading);

// `text` with & < > " escaped, tab, LF and CR as references, and the other C0 controls left out.
std::string EscapeHtml(const std::string& text);

}  // namespace tivane
