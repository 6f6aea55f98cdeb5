// SPDX-License-Identifier: GPL-3.0-or-later
// The channel list as one HTML page for a customer; written only.
#include "common/LocalTime.h"
#include "common/TextFormat.h"
#include "formats/FileFormat.h"
#include "formats/FormatTexts.h"
#include "formats/HtmlChannelList.h"

namespace tivane {
namespace {

// Offers the HTML page as an export: Write builds the channel sheet from the database, heads it
// with the current local time and returns the page text.
class HtmlFileFormat : public FileFormat {
 public:
  HtmlFileFormat()
      : FileFormat({"html", format_texts::kHtmlName,
                    {format_texts::kHtmlFilter, {"*.html", "*.htm"}}, Capability::Writes,
                    "channels.html"}) {}
  WrittenList Write(const ChannelDatabase& db) const override {
    const LocalTime now = SystemClock()();
    // The empty file name makes the page's title "Channel list"; the padded fields give dates like
    // 2024-03-05 09:07.
    const SheetHeading heading{"", FormatText("%04d-%02d-%02d %02d:%02d", now.year, now.month,
                                              now.day, now.hour, now.minute)};
    return {ChannelListHtml(BuildChannelSheet(db), heading)};
  }
};

}  // namespace

const FileFormat& HtmlFormat() {
  // Built on the first call and kept, so the reference stays valid.
  static const HtmlFileFormat format;
  return format;
}

}  // namespace tivane
