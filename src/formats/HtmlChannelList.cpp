// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/HtmlChannelList.h"

#include "common/TextFormat.h"
#include "db/SatellitePlace.h"
#include "formats/MarkupText.h"

namespace tivane {
namespace {

// Builds the page by appending markup to one growing string. ChannelListHtml writes the head and
// heading, then passes the string to the table functions, which send each value through Cell. Text
// from the sheet and the heading is escaped on its way in, whereas column titles and table
// headings are appended as they stand and so must be literals free of markup characters.
constexpr const char* kStyle =
    "body{font-family:sans-serif;font-size:10pt;color:#000;background:#fff}"
    "h1{font-size:14pt;margin:0 0 4pt 0}"
    "h2{font-size:12pt;margin:10pt 0 4pt 0}"
    "p.heading{margin:0 0 6pt 0}"
    "table{border-collapse:collapse;width:100%}"
    "th,td{border:1px solid #777;padding:2pt 4pt;text-align:left;vertical-align:top}"
    "th{background:#ddd}"
    "td.n{text-align:right}"
    ".page{page-break-before:always}";

// Escapes `text` itself, so callers pass it raw; escaping it beforehand would show the escapes on
// the page. A number is right-aligned by class and by attribute, so the alignment holds even where
// the style sheet is ignored.
void Cell(std::string& out, const std::string& text, bool number = false) {
  out += number ? "<td class=\"n\" align=\"right\">" : "<td>";
  out += EscapeHtml(text);
  out += "</td>";
}

// Titles must stand in the order of the Cell calls in the caller's row loop; nothing checks that
// the two agree.
void HeaderRow(std::string& out, std::initializer_list<const char*> titles) {
  out += "<thead><tr>";
  for (const char* title : titles) {
    out += "<th>";
    out += title;
    out += "</th>";
  }
  out += "</tr></thead>\n";
}

void TableStart(std::string& out) {
  out += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n";
}

void ProgramTable(std::string& out, const char* title, const std::vector<SheetProgram>& rows) {
  // The heading carries the row count: 250 rows under "TV programs" give "TV programs (250)".
  out += FormatText("<h2>%s (%zu)</h2>\n", title, rows.size());
  TableStart(out);
  HeaderRow(out, {"No.", "Name", "Satellite", "Frequency", "Symbol rate", "Access",
                  "Favourites", "Lock"});
  out += "<tbody>\n";
  for (const SheetProgram& p : rows) {
    out += "<tr>";
    Cell(out, std::to_string(p.number), true);
    Cell(out, p.name);
    Cell(out, p.satellite);
    Cell(out, FrequencyText(p), true);
    Cell(out, std::to_string(p.symbolRate), true);
    Cell(out, p.scrambled ? "scrambled" : "FTA");
    Cell(out, FavouriteGroupsText(p.favourites));
    Cell(out, p.lock ? "locked" : "");
    out += "</tr>\n";
  }
  out += "</tbody></table>\n";
}

void SatelliteTable(std::string& out, const std::vector<SheetSatellite>& rows) {
  // The break comes before the block, so the satellites start a new sheet when printed.
  out += "<div class=\"page\" style=\"page-break-before:always\">\n";
  out += "<h2>Satellites: DiSEqC and LNB settings</h2>\n";
  TableStart(out);
  HeaderRow(out, {"Satellite", "Position", "LNB", "LNB low", "LNB high", "22kHz", "DiSEqC",
                  "Transponders"});
  out += "<tbody>\n";
  for (const SheetSatellite& s : rows) {
    out += "<tr>";
    Cell(out, s.name);
    Cell(out, FormatOrbitalPosition(s.position));
    Cell(out, s.lnbType);
    Cell(out, std::to_string(s.lnbLow), true);
    Cell(out, std::to_string(s.lnbHigh), true);
    Cell(out, s.tone22k);
    Cell(out, s.diseqc);
    Cell(out, std::to_string(s.transponders), true);
    out += "</tr>\n";
  }
  out += "</tbody></table>\n</div>\n";
}

}  // namespace

std::string EscapeHtml(const std::string& text) {
  // EscapeMarkup needs somewhere to put its count; the page does not report it.
  int dropped = 0;
  return EscapeMarkup(text, dropped);
}

std::string ChannelListHtml(const ChannelSheet& sheet, const SheetHeading& heading) {
  // Data without a file name still gets a title, used for both the browser title and the top
  // heading.
  const std::string title = heading.fileName.empty() ? "Channel list" : heading.fileName;
  std::string out =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>" + EscapeHtml(title) +
      "</title>\n<style>" + kStyle + "</style>\n</head><body>\n";
  out += "<h1>" + EscapeHtml(title) + "</h1>\n";
  out += "<p class=\"heading\">" + EscapeHtml(heading.date) + " &middot; " +
         EscapeHtml(SheetCountsText(sheet)) + "</p>\n";
  // An empty list gets no table at all; with all three empty the page is still complete, with its
  // heading and counts.
  if (!sheet.tv.empty()) ProgramTable(out, "TV programs", sheet.tv);
  if (!sheet.radio.empty()) ProgramTable(out, "Radio programs", sheet.radio);
  if (!sheet.satellites.empty()) SatelliteTable(out, sheet.satellites);
  out += "</body></html>\n";
  return out;
}

}  // namespace tivane
