// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ColumnWidths.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>

#include "ui/Translation.h"

namespace tivane {

int ColumnWidth(const ColumnSpec& spec, const QTableView* list) {
  const QFontMetrics metrics = list->fontMetrics();
  const int rule = spec.fixedPixels != 0
                       ? spec.fixedPixels
                       : metrics.horizontalAdvance(QString::fromLatin1(spec.measuredText)) +
                             spec.extraSpaces * metrics.horizontalAdvance(QLatin1Char(' '));
  // A title (translated or not) wider than the rule's text gets the room the header draws it
  // in, so that it is not cut ("Service ID" where the rule measures "LocalID").
  QStyleOptionHeader header;
  header.initFrom(list->horizontalHeader());
  header.text = Tr(spec.title);
  const int titleRoom = list->style()
                            ->sizeFromContents(QStyle::CT_HeaderSection, &header, QSize(),
                                               list->horizontalHeader())
                            .width();
  const int titled = std::max(rule, titleRoom);
  if (!spec.widestValue) return titled;
  // A cell draws its text inside the focus frame's margin on both sides, right of the grid line;
  // the text's width counts its fractions of a pixel (a cell elides what does not fit whole).
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  const QFontMetricsF exact(list->font());
  const int widest =
      static_cast<int>(std::ceil(exact.horizontalAdvance(QString::fromLatin1(spec.widestValue)))) +
      2 * margin + 1;
  return std::max(titled, widest);
}

}  // namespace tivane
