// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the system's language: run with LANG=de_DE.UTF-8 or LANG=tr_TR.UTF-8 (the build
// registers both), it loads Qt's and Tivane's translations and shows its menus, dialogs and
// message boxes in that language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include "app/QtReporter.h"
#include "app/Translations.h"
#include "calc/DishTexts.h"
#include "common/TextFormat.h"
#include "dialogs/DialogTexts.h"
#include "dialogs/PasswordDialog.h"
#include "support/ScriptedReporter.h"
#include "ui/CProgressBar.h"

namespace tivane {
namespace {

struct Expected {
  QLocale::Language language;
  const char* passwordTitle;    // a dialog of the window
  const char* importFirst;      // a core text in a message box
  const char* yesButton;        // Qt's own button, from Qt's translation
  const char* notAPosition;     // a core format with its value put in
};

const Expected kLanguages[] = {
    {QLocale::German, "Bitte das Passwort", "Bitte zuerst eine Satellitenliste importieren!",
     "&Ja", "„x“ ist keine Orbitposition: bitte eine wie 13.0E oder 30.0W eingeben."},
    {QLocale::Turkish, "Lütfen parolayı girin", "Lütfen önce bir uydu listesi içe aktarın!",
     "&Evet", "\"x\" bir yörünge konumu değil: 13.0E ya da 30.0W gibi bir konum girin."},
};

class WindowLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Expected& language : kLanguages) {
      if (QLocale().language() == language.language) expected = &language;
    }
    if (!expected) GTEST_SKIP() << "runs under LANG=de_DE.UTF-8 or tr_TR.UTF-8";
    // The test program lies in the build tree's tests folder, beside the window's src folder:
    // the window's own look-up finds the build's translations from there too.
    ASSERT_TRUE(
        InstallTranslations(*QCoreApplication::instance(), QLocale(), TranslationsFolder()));
  }
  const Expected* expected = nullptr;
};

TEST_F(WindowLanguage, DialogsAndMessageBoxesSpeakTheSystemsLanguage) {
  testing::ScriptedReporter quiet;
  PasswordDialog password(quiet);
  EXPECT_EQ(password.windowTitle().toStdString(), expected->passwordTitle);

  QWidget window;
  CProgressBar progress(&window, 100, 5000, true);
  QtReporter reporter(&window, &progress);
  QString text;
  QString yes;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->text();
    yes = box->button(QMessageBox::Yes)->text();
    box->button(QMessageBox::No)->click();
  });
  reporter.Message(dish_texts::kImportFirst, Icon::Question, Buttons::YesNo);
  EXPECT_EQ(text.toStdString(), expected->importFirst);
  EXPECT_EQ(yes.toStdString(), expected->yesButton);

  EXPECT_EQ(FormatText(dialog_texts::kNotAnOrbitalPosition, "x"), expected->notAPosition);
}

}  // namespace
}  // namespace tivane
