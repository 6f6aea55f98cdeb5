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
  int id;
  std::string longest;
};

struct DialogCase {
  const char* name;
  std::function<std::unique_ptr<QDialog>(Reporter&)> make;
  std::vector<Field> fields;  // every line edit of the dialog
};

TEST(DialogFieldWidths, EveryFieldShowsItsLongestValue) {
  const DialogCase cases[] = {
      {"Program",
       [](Reporter& r) {
         return std::make_unique<ProgramDialog>(ProgramRecord::NewDefault(1, 2), "SAT", "TP",
                                                true, r);
       },
       {{1049, kName},  {1048, "65535"}, {1051, "65535"}, {1052, "65535"}, {1053, "65535"},
        {1050, "65535"}, {1056, "65535"}, {1055, "65535"}, {1066, "65535"}, {1057, "65535"},
        {1054, "65535"}, {1085, "255"},   {1016, kName},   {1021, "65535"}, {1017, kName}}},
      {"Satellite",
       [](Reporter& r) {
         return std::make_unique<SatelliteDialog>(SatelliteRecord::NewDefault(1),
                                                  SatelliteCounts{}, r);
       },
       {{1015, "255"}, {1016, kName}, {1017, "10600"}, {1018, "10600"}, {1020, "180.0"}}},
      {"Transponder",
       [](Reporter& r) {
         return std::make_unique<TransponderDialog>(TransponderRecord::NewDefault(1, 2), r);
       },
       {{1016, "255"},
        {1021, "65535"},
        {1018, "4294967295"},
        {1022, "4294967295"},
        {1020, "4294967295"},
        {1017, "255"},
        {1023, "65535"},
        {1024, "65535"},
        {1025, "4294967295"}}},
      {"Password", [](Reporter& r) { return std::make_unique<PasswordDialog>(r); },
       {{1084, "XXXXXXXX"}}},
  };
  for (const DialogCase& c : cases) {
    ScriptedReporter reporter;
    std::unique_ptr<QDialog> dialog = c.make(reporter);
    dialog->show();
    QApplication::processEvents();
    std::set<QString> sized;
    for (const Field& field : c.fields) {
      auto* edit = dialog->findChild<QLineEdit*>(ControlName(field.id));
      ASSERT_NE(edit, nullptr) << c.name << " " << field.id;
      sized.insert(edit->objectName());
      const int needed = edit->fontMetrics().horizontalAdvance(QString::fromStdString(field.longest));
      EXPECT_GE(TextRoom(edit), needed) << c.name << " " << field.id << " is " << edit->width()
                                        << " wide in a dialog " << dialog->width() << " wide";
    }
    std::set<QString> all;
    for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>()) all.insert(edit->objectName());
    EXPECT_EQ(all, sized) << c.name << ": a field without a longest value";
  }
}

}  // namespace
}  // namespace tivane::testing
