// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AboutDialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace tivane {
namespace {

// Reads the dialog without running it: the texts of its labels are joined in the order
// findChildren gives them, so one comparison covers wording and order, and a click on the sole
// button must end in Accepted.
TEST(AboutDialog, ShowsNameVersionAndDateWithAnOkButton) {
  AboutDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "About Tool");
  QStringList texts;
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) texts << label->text();
  }
  EXPECT_EQ(texts.join('|').toStdString(), "Tivane|Version|1.0.8|Date|2012-04-12 11:34");
  const auto buttons = dialog.findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons[0]->text().toStdString(), "OK");
  EXPECT_TRUE(buttons[0]->isDefault());
  buttons[0]->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tivane
