// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ColumnWidths.h"

#include <QFontMetrics>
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
  // A translated title wider than the rule's text gets its room, so that it is not cut.
  const QString title = Tr(spec.title);
  const int titled =
      title == QLatin1String(spec.title)
          ? rule
          : std::max(rule, metrics.horizontalAdvance(title) +
                               spec.extraSpaces * metrics.horizontalAdvance(QLatin1Char(' ')));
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
