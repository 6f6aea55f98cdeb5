// SPDX-License-Identifier: GPL-3.0-or-later
// Every field of the edit dialogs shows its longest value whole, at whatever scale the tests run
// (the build runs them again at scale 1.5 and 2 on a 1600 x 1000 screen).
#include "dialogs/DialogFields.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "dialogs/PasswordDialog.h"
#include "dialogs/ProgramDialog.h"
#include "dialogs/SatelliteDialog.h"
#include "dialogs/TransponderDialog.h"
#include "support/ScriptedReporter.h"

namespace tivane::testing {
namespace {

// Qt keeps this many pixels free on each side of a line edit's text.
constexpr int kLineEditTextMargin = 2;

// The width a line edit has for its text: its contents rectangle less the text margins.
int TextRoom(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * kLineEditTextMargin;
}

const std::string kName(16, 'X');  // a name field shows 16 characters

struct Field {
  const char* name;
  std::string longest;
};

struct DialogCase {
  const char* name;
  std::function<std::unique_ptr<QDialog>(Reporter&)> make;
  std::vector<Field> fields;  // every line edit of the dialog
};

TEST(DialogFieldWidths, EveryFieldShowsItsLongestValue) {
  const std::string pid = "65535", byte = "255", word = "4294967295";
  const DialogCase cases[] = {
      {"Program",
       [](Reporter& r) {
         return std::make_unique<ProgramDialog>(ProgramRecord::NewDefault(1, 2), "SAT", "TP",
                                                true, r);
       },
       {{"name", kName},
        {"serviceId", pid},
        {"vidPid", pid},
        {"audPid", pid},
        {"pcrPid", pid},
        {"pmtPid", pid},
        {"ac3Pid", pid},
        {"ttxPid", pid},
        {"subtPid", pid},
        {"ecmPid", pid},
        {"emmPid", pid},
        {"satId", byte},
        {"satelliteName", kName},
        {"tpId", pid},
        {"transponderLabel", kName}}},
      {"Satellite",
       [](Reporter& r) {
         return std::make_unique<SatelliteDialog>(SatelliteRecord::NewDefault(1),
                                                  SatelliteCounts{}, r);
       },
       {{"satId", byte},
        {"name", kName},
        {"lnbFreqLow", "10600"},
        {"lnbFreqHigh", "10600"},
        {"angle", "180.0"}}},
      {"Transponder",
       [](Reporter& r) {
         return std::make_unique<TransponderDialog>(TransponderRecord::NewDefault(1, 2), r);
       },
       {{"satId", byte},
        {"tpId", pid},
        {"frequency", word},
        {"symbolRate", word},
        {"derotFreq", word},
        {"punctureRate", byte},
        {"tsId", pid},
        {"netId", pid},
        {"derotSymbolRate", word}}},
      {"Password", [](Reporter& r) { return std::make_unique<PasswordDialog>(r); },
       {{"password", "XXXXXXXX"}}},
  };
  for (const DialogCase& c : cases) {
    ScriptedReporter reporter;
    std::unique_ptr<QDialog> dialog = c.make(reporter);
    dialog->show();
    QApplication::processEvents();
    std::set<QString> sized;
    for (const Field& field : c.fields) {
      auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(field.name));
      ASSERT_NE(edit, nullptr) << c.name << " " << field.name;
      sized.insert(edit->objectName());
      const int needed = edit->fontMetrics().horizontalAdvance(QString::fromStdString(field.longest));
      EXPECT_GE(TextRoom(edit), needed) << c.name << " " << field.name << " is " << edit->width()
                                        << " wide in a dialog " << dialog->width() << " wide";
    }
    std::set<QString> all;
    for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>()) all.insert(edit->objectName());
    EXPECT_EQ(all, sized) << c.name << ": a field without a longest value";
  }
}

}  // namespace
}  // namespace tivane::testing
