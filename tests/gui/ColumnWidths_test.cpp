// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ColumnWidths.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <cmath>
#include <string>

namespace tivane {
namespace {

const ColumnSpec& Spec(const ColumnSpec* specs, int count, const std::string& title) {
  for (int c = 0; c < count; ++c) {
    if (title == specs[c].title) return specs[c];
  }
  ADD_FAILURE() << "no column " << title;
  return specs[0];
}

// The widest values real lists put into these columns are shown whole, in the list's font at
// the scales a person uses.
TEST(ColumnWidths, TheWidestValuesOfRealListsFitAtEveryScale) {
  struct Case {
    const char* table;
    const char* column;
    const char* value;
  };
  const Case cases[] = {
      {"programs", "No.", "4000"},          {"programs", "Service ID", "65535"},
      {"programs", "Favourite", "11111111"}, {"programs", "TpID", "3000"},
      {"programs", "VidPid", "8191"},       {"transponders", "No.", "3000"},
      {"transponders", "S.Rate", "27500"},  {"transponders", "Freq.", "12551"},
      {"transponders", "T.ID", "65535"},    {"satellites", "Name", "Eutelsat 16A (16"},
      {"satellites", "Name", "Astra 1 (19.2E)"}, {"satellites", "LNBFreqHigh", "10600"},
  };
  for (const double scale : {1.0, 1.5, 2.0}) {
    QTableView list;
    QFont font = list.font();
    font.setPointSizeF(font.pointSizeF() * scale);
    list.setFont(font);
    const QFontMetricsF exact(font);  // a cell elides a text whose fractions do not fit
    // A cell draws its text inside the focus frame's margin on both sides.
    const int margins =
        2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    for (const Case& c : cases) {
      const std::string table = c.table;
      const ColumnSpec& spec =
          table == "programs"       ? Spec(ProgramColumns().data(), kProgramColumnCount, c.column)
          : table == "transponders" ? Spec(TransponderColumns().data(), kTransponderColumnCount,
                                           c.column)
                                    : Spec(SatelliteColumns().data(), kSatelliteColumnCount,
                                           c.column);
      EXPECT_GE(ColumnWidth(spec, &list),
                std::ceil(exact.horizontalAdvance(QString::fromLatin1(c.value))) + margins)
          << c.table << " " << c.column << " " << c.value << " at " << scale;
    }
  }
}

// No title is cut by the header (its text and the header's margins on both sides), at any
// scale, however its rule measures it.
TEST(ColumnWidths, EveryTitleFitsItsHeaderSection) {
  const struct {
    const ColumnSpec* specs;
    int count;
  } tables[] = {{ProgramColumns().data(), kProgramColumnCount},
                {TransponderColumns().data(), kTransponderColumnCount},
                {SatelliteColumns().data(), kSatelliteColumnCount}};
  for (const double scale : {1.0, 1.5, 2.0}) {
    QTableView list;
    QFont font = list.font();
    font.setPointSizeF(font.pointSizeF() * scale);
    list.setFont(font);
    const QHeaderView* header = list.horizontalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (const auto& table : tables) {
      for (int c = 0; c < table.count; ++c) {
        const QString title = QString::fromLatin1(table.specs[c].title);
        EXPECT_GE(ColumnWidth(table.specs[c], &list),
                  header->fontMetrics().horizontalAdvance(title) + margins)
            << table.specs[c].title << " at " << scale;
      }
    }
  }
}

// Columns whose title is wider than their values keep the designed rule.
TEST(ColumnWidths, TheTitleRuleStaysWhereItIsWider) {
  QTableView list;
  const QFontMetrics metrics = list.fontMetrics();
  const ColumnSpec& lnb = Spec(SatelliteColumns().data(), kSatelliteColumnCount, "LNBFreqLow");
  EXPECT_EQ(ColumnWidth(lnb, &list),
            metrics.horizontalAdvance(QStringLiteral("LNBFreqLow")) +
                2 * metrics.horizontalAdvance(QLatin1Char(' ')));
  const ColumnSpec& name = Spec(ProgramColumns().data(), kProgramColumnCount, "ProgName");
  EXPECT_EQ(ColumnWidth(name, &list), 100);
}

}  // namespace
}  // namespace tivane
