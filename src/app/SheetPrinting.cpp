// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SheetPrinting.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <vector>

#include "db/SatellitePlace.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// Turns a channel sheet into printed pages. TablesOf makes the cell texts once, then LayOut runs
// the same SheetLayout twice over them: first without a painter to learn the page count, then with
// one to draw, so that the footers can name the total. Both runs must move down the page by
// identical steps, which is why heights are added whether or not something is drawn. SheetPdf
// wraps this path in a PDF writer that fills a byte array.
struct Column {
  const char* title;
  double share;  // of the width the fitted columns leave; 0 for a column fitted to its texts
  bool number;   // right-aligned
};

// The order must match ProgramCells, because cells find their column by index alone. The shares of
// Name and Satellite add up to 1, so together they fill what the fitted columns leave.
const std::vector<Column> kProgramColumns = {{QT_TRANSLATE_NOOP("Tivane", "No."), 0, true},
                                             {QT_TRANSLATE_NOOP("Tivane", "Name"), 0.6, false},
                                             {QT_TRANSLATE_NOOP("Tivane", "Satellite"), 0.4, false},
                                             {QT_TRANSLATE_NOOP("Tivane", "Frequency"), 0, true},
                                             {QT_TRANSLATE_NOOP("Tivane", "Symbol rate"), 0, true},
                                             {QT_TRANSLATE_NOOP("Tivane", "Access"), 0, false},
                                             {QT_TRANSLATE_NOOP("Tivane", "Favourites"), 0, false},
                                             {QT_TRANSLATE_NOOP("Tivane", "Lock"), 0, false}};
// Same order as SatelliteCells, with the shares again adding up to 1.
const std::vector<Column> kSatelliteColumns = {
    {QT_TRANSLATE_NOOP("Tivane", "Satellite"), 0.6, false},
    {QT_TRANSLATE_NOOP("Tivane", "Position"), 0, false},
    {QT_TRANSLATE_NOOP("Tivane", "LNB"), 0, false},
    {QT_TRANSLATE_NOOP("Tivane", "LNB low"), 0, true},
    {QT_TRANSLATE_NOOP("Tivane", "LNB high"), 0, true},
    {QT_TRANSLATE_NOOP("Tivane", "22kHz"), 0, false},
    {QT_TRANSLATE_NOOP("Tivane", "DiSEqC"), 0.4, false},
    {QT_TRANSLATE_NOOP("Tivane", "Transponders"), 0, true}};

std::vector<QString> ProgramCells(const SheetProgram& p) {
  return {QString::number(p.number),
          QString::fromStdString(p.name),
          QString::fromStdString(p.satellite),
          QString::fromStdString(FrequencyText(p)),
          QString::number(p.symbolRate),
          p.scrambled ? Tr(QT_TRANSLATE_NOOP("Tivane", "scrambled"))
                      : Tr(QT_TRANSLATE_NOOP("Tivane", "FTA")),
          QString::fromStdString(FavouriteGroupsText(p.favourites)),
          p.lock ? Tr(QT_TRANSLATE_NOOP("Tivane", "locked")) : QString()};
}

std::vector<QString> SatelliteCells(const SheetSatellite& s) {
  return {QString::fromStdString(s.name),      QString::fromStdString(FormatOrbitalPosition(s.position)),
          QString::fromStdString(s.lnbType),   QString::number(s.lnbLow),
          QString::number(s.lnbHigh),          QString::fromStdString(s.tone22k),
          QString::fromStdString(s.diseqc),    QString::number(s.transponders)};
}

// Lays the sheet out line by line. Run once to count the pages, once more to paint them.
class SheetLayout {
 public:
  SheetLayout(QPainter* painter, QPagedPaintDevice& device, int pageCount)
      : m_painter(painter), m_device(device), m_pageCount(pageCount) {
    // Sizes are in the device's own units, so the page size, margins and resolution must be set
    // before the layout is built.
    m_width = device.width();
    m_height = device.height();
    m_body = Font(9, false);
    m_bold = Font(9, true);
    m_title = Font(14, true);
    m_section = Font(11, true);
    // The row height is the body font's height on this device plus 35 percent of air. It is the
    // unit for the other vertical steps.
    m_line = QFontMetricsF(m_body, &device).height() * 1.35;
    m_footer = m_line * 1.5;
  }

  int Pages() const { return m_page; }

  // Must run before the tables, since it opens the first page. A sheet without a file name gets a
  // general title.
  void Heading(const SheetHeading& heading, const ChannelSheet& sheet) {
    StartPage();
    const QString title = heading.fileName.empty() ? Tr(QT_TRANSLATE_NOOP("Tivane", "Channel list"))
                                                   : QString::fromStdString(heading.fileName);
    Text(m_title, title, m_line * 1.6);
    Text(m_body,
         QString::fromStdString(heading.date) + QStringLiteral(" · ") +
             QString::fromStdString(SheetCountsText(sheet)),
         m_line * 1.5);
  }

  void Table(const QString& title, const std::vector<Column>& columns,
             const std::vector<std::vector<QString>>& rows, bool ownPage) {
    // After the heading m_y is above zero, so a table that wants its own page does not share the
    // first one with it.
    if (ownPage && m_y > 0) StartPage();
    // The title takes 1.5 lines and the column titles 1, so four free lines leave room for at
    // least one row below them. Without this a title could stand alone at the foot of a page.
    if (m_y + m_line * 4 > Bottom()) StartPage();
    // Row reads m_widths, so the widths must be set before the first header row of the table. They
    // then stay the same on its continued pages.
    m_widths = Widths(columns, rows);
    Text(m_section, title, m_line * 1.5);
    HeaderRow(columns);
    for (const std::vector<QString>& row : rows) {
      if (m_y + m_line > Bottom()) {
        StartPage();
        Text(m_section, Tr(QT_TRANSLATE_NOOP("Tivane", "%1 (continued)")).arg(title), m_line * 1.5);
        HeaderRow(columns);
      }
      Row(columns, row, m_body, false);
    }
    // One empty line separates the tables. It may reach past the bottom, which the space check of
    // the next table catches.
    m_y += m_line;
  }

  // A footer is drawn when its page is left, so the last page needs this call to get one.
  void Finish() {
    if (m_page > 0) Footer();
  }

 private:
  // Sizes in points keep the text equally large on paper whatever the device's resolution.
  QFont Font(double points, bool bold) const {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
  }

  // The lower limit for rows. The footer area is 1.5 lines high and its text uses the last line,
  // which leaves half a line of space above it.
  double Bottom() const { return m_height - m_footer; }

  // Each fitted column as wide as its widest text; the others share what is left.
  std::vector<double> Widths(const std::vector<Column>& columns,
                             const std::vector<std::vector<QString>>& rows) const {
    std::vector<double> widths(columns.size(), 0);
    // The counting run can do without widths: rows have a fixed height and long texts are cut, not
    // wrapped, so widths have no effect on the page count. This also spares measuring the cells
    // twice.
    if (!m_painter) return widths;
    const QFontMetricsF body(m_body, &m_device);
    const QFontMetricsF bold(m_bold, &m_device);
    const double pad = body.averageCharWidth();
    double fitted = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].share > 0) continue;
      // Measured in bold, because the header row prints the titles in bold.
      double widest = bold.horizontalAdvance(Tr(columns[i].title));
      for (const std::vector<QString>& row : rows) {
        widest = std::max(widest, body.horizontalAdvance(row[i]));
      }
      // Padding on both sides, the same amount Row takes off again when it places the text.
      widths[i] = widest + 2 * pad;
      fitted += widths[i];
    }
    // With a width of 2000 and fitted columns of 1000 in all, Name gets 600 and Satellite 400. The
    // lower bound keeps the shares from going negative when the fitted columns alone are wider
    // than the page.
    const double left = std::max(0.0, m_width - fitted);
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].share > 0) widths[i] = left * columns[i].share;
    }
    return widths;
  }

  // The first page already exists on a device that is being painted, so newPage() is called from
  // the second page on, after the footer of the page being left. The counting run leaves the
  // device alone.
  void StartPage() {
    if (m_page > 0) {
      Footer();
      if (m_painter) m_device.newPage();
    }
    ++m_page;
    m_y = 0;
  }

  void Footer() {
    if (!m_painter) return;
    m_painter->setFont(m_body);
    const QString text =
        Tr(QT_TRANSLATE_NOOP("Tivane", "Page %1 of %2")).arg(m_page).arg(m_pageCount);
    // Placed from the page's bottom edge and without moving m_y, so the footer has no influence on
    // the flow of rows.
    m_painter->drawText(QRectF(0, m_height - m_line, m_width, m_line),
                        Qt::AlignHCenter | Qt::AlignVCenter, text);
  }

  void Text(const QFont& font, const QString& text, double height) {
    if (m_painter) {
      m_painter->setFont(font);
      m_painter->drawText(QRectF(0, m_y, m_width, height), Qt::AlignLeft | Qt::AlignVCenter,
                          text);
    }
    // Advances without a painter too; otherwise the counted pages would differ from the painted
    // ones.
    m_y += height;
  }

  void HeaderRow(const std::vector<Column>& columns) {
    std::vector<QString> titles;
    for (const Column& column : columns) titles.push_back(Tr(column.title));
    Row(columns, titles, m_bold, true);
  }

  void Row(const std::vector<Column>& columns, const std::vector<QString>& cells,
           const QFont& font, bool header) {
    if (m_painter) {
      if (header) m_painter->fillRect(QRectF(0, m_y, m_width, m_line), QColor(0xdd, 0xdd, 0xdd));
      m_painter->setFont(font);
      const QFontMetricsF metrics(font, &m_device);
      // The padding comes from the body font even for the bold header, so titles and cells line
      // up.
      const double pad = QFontMetricsF(m_body, &m_device).averageCharWidth();
      double x = 0;
      for (size_t i = 0; i < columns.size(); ++i) {
        const double w = m_widths[i];
        const QRectF cell(x + pad, m_y, w - 2 * pad, m_line);
        const Qt::Alignment align =
            (columns[i].number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // A text too long for its column ends in an ellipsis instead of running into the next one.
        m_painter->drawText(cell, align, metrics.elidedText(cells[i], Qt::ElideRight, cell.width()));
        x += w;
      }
      // A pen of width 0 is cosmetic in Qt: it draws one device pixel wide at whatever scale.
      m_painter->setPen(QPen(QColor(0x99, 0x99, 0x99), 0));
      m_painter->drawLine(QPointF(0, m_y + m_line), QPointF(m_width, m_y + m_line));
      // Text is drawn with the pen's colour, so without this the next texts would come out grey.
      m_painter->setPen(Qt::black);
    }
    m_y += m_line;
  }

  QPainter* m_painter;
  QPagedPaintDevice& m_device;
  int m_pageCount;
  double m_width = 0, m_height = 0, m_line = 0, m_footer = 0, m_y = 0;
  int m_page = 0;
  std::vector<double> m_widths;
  QFont m_body, m_bold, m_title, m_section;
};

// One table of the sheet: its title, columns, cells, and whether it starts a page.
struct PrintedTable {
  QString title;
  // Points at one of the constant column lists above, which outlive the table.
  const std::vector<Column>* columns;
  std::vector<std::vector<QString>> rows;
  bool ownPage;
};

// The sheet's tables with their cells, made once for both runs of the layout.
std::vector<PrintedTable> TablesOf(const ChannelSheet& sheet) {
  std::vector<PrintedTable> tables;
  const std::pair<const char*, const std::vector<SheetProgram>*> lists[] = {
      {QT_TRANSLATE_NOOP("Tivane", "TV programs"), &sheet.tv},
      {QT_TRANSLATE_NOOP("Tivane", "Radio programs"), &sheet.radio}};
  for (const auto& [title, programs] : lists) {
    // An empty list gets no table, not even a title.
    if (programs->empty()) continue;
    // A list of 120 TV programs is titled "TV programs (120)".
    PrintedTable table{QStringLiteral("%1 (%2)").arg(Tr(title)).arg(programs->size()),
                       &kProgramColumns,
                       {},
                       false};
    table.rows.reserve(programs->size());
    for (const SheetProgram& p : *programs) table.rows.push_back(ProgramCells(p));
    tables.push_back(std::move(table));
  }
  if (!sheet.satellites.empty()) {
    PrintedTable table{Tr(QT_TRANSLATE_NOOP("Tivane", "Satellites: DiSEqC and LNB settings")),
                       &kSatelliteColumns,
                       {},
                       true};
    for (const SheetSatellite& s : sheet.satellites) table.rows.push_back(SatelliteCells(s));
    tables.push_back(std::move(table));
  }
  return tables;
}

// Runs the layout: counting when `painter` is null, painting otherwise.
int LayOut(const ChannelSheet& sheet, const std::vector<PrintedTable>& tables,
           const SheetHeading& heading, QPagedPaintDevice& device, QPainter* painter,
           int pageCount) {
  SheetLayout layout(painter, device, pageCount);
  layout.Heading(heading, sheet);
  for (const PrintedTable& table : tables) {
    layout.Table(table.title, *table.columns, table.rows, table.ownPage);
  }
  layout.Finish();
  return layout.Pages();
}

}  // namespace

// Decides by the territory, not the language: English for the United States gives Letter, English
// for the United Kingdom A4.
QPageSize::PageSizeId PaperOfLocale(const QLocale& locale) {
  switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::ElSalvador:
    case QLocale::Panama:
    case QLocale::DominicanRepublic:
    case QLocale::PuertoRico:
      return QPageSize::Letter;
    default:
      return QPageSize::A4;
  }
}

void PaintSheet(const ChannelSheet& sheet, const SheetHeading& heading, QPagedPaintDevice& device) {
  const std::vector<PrintedTable> tables = TablesOf(sheet);
  // The page count passed here is a placeholder, since footers are not drawn without a painter.
  const int pages = LayOut(sheet, tables, heading, device, nullptr, 0);
  // Created after the count, because it begins the output on the device. Its destructor ends the
  // output when the function returns.
  QPainter painter(&device);
  LayOut(sheet, tables, heading, device, &painter, pages);
}

QByteArray SheetPdf(const ChannelSheet& sheet, const SheetHeading& heading,
                    QPageSize::PageSizeId paper) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(paper));
    // A4 is 210 mm wide, so these margins leave 186 mm, about 2197 dots at the resolution below.
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(Tr(QT_TRANSLATE_NOOP("Tivane", "Channel list")));
    writer.setCreator(QStringLiteral("Tivane"));
    PaintSheet(sheet, heading, writer);
  }
  // The inner block has destroyed the writer by now, so nothing more is written to the bytes
  // returned.
  return bytes;
}

}  // namespace tivane
