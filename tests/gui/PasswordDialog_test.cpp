// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/PasswordDialog.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>

#include "DialogControls.h"
#include "export/MakeDefaultPassword.h"
#include "support/ScriptedReporter.h"

namespace tivane::testing {
namespace {

// Opens the password dialog, types into its masked edit and checks the result and the messages it
// reports. The expected password comes from an environment variable or, without one, from a
// default, so the fixture clears that variable around each test. Attempt performs one complete
// opening, from construction to OK, and a ScriptedReporter collects the messages in place of
// message boxes.
class PasswordDialogTest : public ::testing::Test {
 protected:
  // The environment belongs to the whole process: a value set outside or by an earlier test would
  // otherwise change the password expected here.
  void SetUp() override { unsetenv(kMakeDefaultPasswordVariable); }
  void TearDown() override { unsetenv(kMakeDefaultPasswordVariable); }

  // Types `text` into the masked edit and clicks OK once; the dialog's result.
  int Attempt(const char* text) { return Attempt(text, reporter); }
  // Static, with the reporter passed in, so that a table of cases can give each attempt its own
  // message list.
  static int Attempt(const char* text, ScriptedReporter& answers) {
    PasswordDialog dialog(answers);
    // The dialog has to be shown first, or the check below that it has closed would hold without
    // any attempt.
    dialog.show();
    QTest::keyClicks(dialog.PasswordEdit(), QString::fromLatin1(text));
    PressOk(dialog);
    EXPECT_FALSE(dialog.isVisible());  // one attempt per opening
    return dialog.result();
  }

  ScriptedReporter reporter;
};

TEST_F(PasswordDialogTest, IsAMaskedEditOfEightCharactersWithOnlyOk) {
  PasswordDialog dialog(reporter);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Password please");
  EXPECT_EQ(dialog.PasswordEdit()->echoMode(), QLineEdit::Password);
  EXPECT_EQ(dialog.PasswordEdit()->objectName(), QStringLiteral("password"));
  // Nine keys are typed and the ninth is dropped, which leaves eight characters.
  QTest::keyClicks(dialog.PasswordEdit(), QStringLiteral("123456789"));
  EXPECT_EQ(dialog.PasswordEdit()->text().toStdString(), "12345678");
  const auto buttons = dialog.findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons[0]->text().toStdString(), "OK");
  EXPECT_TRUE(buttons[0]->isDefault());
}

TEST_F(PasswordDialogTest, OnlyTheExactPasswordIsAccepted) {
  // Besides the exact text, the cases cover a different case at either end, no text and a trailing
  // blank: nothing is folded or trimmed.
  const struct {
    const char* typed;
    int result;
  } cases[] = {{"vesta", QDialog::Accepted},
               {"Vesta", QDialog::Rejected},
               {"vestA", QDialog::Rejected},
               {"", QDialog::Rejected},
               {"vesta ", QDialog::Rejected}};
  for (const auto& c : cases) {
    ScriptedReporter answers;
    EXPECT_EQ(Attempt(c.typed, answers), c.result) << c.typed;
    const std::vector<std::string> expected = c.result == QDialog::Accepted
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"Password Error!"};
    EXPECT_EQ(answers.MessageTexts(), expected) << c.typed;
  }
}

TEST_F(PasswordDialogTest, TheSettingReplacesTheDefault) {
  // Set before the dialogs are built. The variable replaces the default instead of adding a second
  // password, so the default is refused afterwards.
  setenv(kMakeDefaultPasswordVariable, "s3cret", 1);
  EXPECT_EQ(Attempt("s3cret"), QDialog::Accepted);
  EXPECT_EQ(Attempt("vesta"), QDialog::Rejected);
  // Both attempts used the same reporter, so a single message also shows that the accepted one was
  // silent.
  EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{"Password Error!"});
  EXPECT_EQ(reporter.Messages()[0].icon, Icon::None);
}

TEST_F(PasswordDialogTest, ClosingOrEscapeIsCancelWithoutMessage) {
  for (bool escape : {false, true}) {
    PasswordDialog dialog(reporter);
    dialog.show();
    // The right password is typed on purpose: the rejection then comes from the way of closing,
    // not from the text.
    QTest::keyClicks(dialog.PasswordEdit(), QStringLiteral("vesta"));
    if (escape) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      dialog.close();
    }
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
  }
  EXPECT_TRUE(reporter.Messages().empty());
}

}  // namespace
}  // namespace tivane::testing
