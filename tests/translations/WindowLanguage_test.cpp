// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the system's language: run with LANG=de_DE.UTF-8 or LANG=tr_TR.UTF-8, or with
// LANGUAGE naming one of them first (the build registers these runs), it loads Qt's and
// Tivane's translations and shows its menus, dialogs and message boxes in that language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QMessageBox>
#include <QTimer>
#include <map>

#include "app/AppTexts.h"
#include "app/CommandTable.h"
#include "app/MainDialog.h"
#include "app/NavigationTree.h"
#include "app/QtReporter.h"
#include "app/Translations.h"
#include "calc/DishTexts.h"
#include "common/TextFormat.h"
#include "db/ListTables.h"
#include "db/StepNames.h"
#include "dialogs/DialogTexts.h"
#include "dialogs/PasswordDialog.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"
#include "ui/Translation.h"
#include "ui/CProgressBar.h"

namespace tivane {
namespace {

struct Expected {
  QLocale::Language language;
  const char* menus;            // the menu bar's titles
  const char* saveAs;           // a menu entry
  const char* allProg;          // the tree's first item
  const char* passwordTitle;    // a dialog of the window
  const char* importFirst;      // a core text in a message box
  const char* yesButton;        // Qt's own button, from Qt's translation
  const char* notAPosition;     // a core format with its value put in
  const char* deleteStep;       // an undo step: a core format with the window's verb and noun
  const char* east;             // a coded value in the list
  const char* direction;        // a column title of the list
};

const Expected kLanguages[] = {
    {QLocale::German, "&Datei|&Bearbeiten|Über&tragung|&Hilfe", "Speichern &unter...",
     "Alle Programme", "Bitte das Passwort", "Bitte zuerst eine Satellitenliste importieren!",
     "&Ja", "„x“ ist keine Orbitposition: bitte eine wie 13.0E oder 30.0W eingeben.",
     "&Rückgängig: Löschen – 3 Programme", "OST", "Richtung"},
    {QLocale::Turkish, "&Dosya|Dü&zen|&Aktarım|&Yardım", "&Farklı kaydet...", "Tüm programlar",
     "Lütfen parolayı girin", "Lütfen önce bir uydu listesi içe aktarın!",
     "&Evet", "\"x\" bir yörünge konumu değil: 13.0E ya da 30.0W gibi bir konum girin.",
     "&Geri al: Sil – 3 program", "DOĞU", "Yön"},
};

class WindowLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first of the languages the person asks for (LANGUAGE, else the locale's).
    const QLocale asked(QLocale().uiLanguages().value(0));
    for (const Expected& language : kLanguages) {
      if (asked.language() == language.language) expected = &language;
    }
    if (!expected) GTEST_SKIP() << "runs under LANG=de_DE.UTF-8 or tr_TR.UTF-8";
    // The test program lies in the build tree's tests folder, beside the window's src folder:
    // the window's own look-up finds the build's translations from there too.
    ASSERT_TRUE(
        InstallTranslations(*QCoreApplication::instance(), QLocale(), TranslationsFolder()));
  }
  const Expected* expected = nullptr;
};

TEST_F(WindowLanguage, MenusAndTheTreeSpeakTheSystemsLanguage) {
  testing::ScriptedReporter reporter;
  MainDialog window(&reporter);
  QStringList menus;
  for (QAction* menu : window.menuBar()->actions()) {
    if (!menu->text().isEmpty()) menus << menu->text();
  }
  EXPECT_EQ(menus.join('|').toStdString(), expected->menus);
  EXPECT_EQ(window.MenuAction(kCmdSaveAs)->text().toStdString(), expected->saveAs);
  EXPECT_EQ(window.Tree()->model()->index(0, 0).data().toString().toStdString(),
            expected->allProg);
}

// The letter after a single '&', lower case; none when the text has no mnemonic.
QChar Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

// Where two entries of one menu (or two menus of the bar) share a mnemonic, in `menu`'s tree.
void CollectMnemonicClashes(const QString& where, const QList<QAction*>& actions,
                            QStringList& clashes) {
  std::map<QChar, QString> taken;
  for (QAction* action : actions) {
    if (action->isSeparator() || !action->isVisible()) continue;
    const QChar letter = Mnemonic(action->text());
    if (!letter.isNull()) {
      const auto [it, fresh] = taken.emplace(letter, action->text());
      if (!fresh) clashes << where + ": " + it->second + " / " + action->text();
    }
    if (action->menu()) {
      CollectMnemonicClashes(where + " > " + action->text(), action->menu()->actions(), clashes);
    }
  }
}

TEST_F(WindowLanguage, NoTwoEntriesOfAMenuShareAMnemonic) {
  testing::ScriptedReporter reporter;
  MainDialog window(&reporter);
  window.SetServiceMode(true);  // every entry there is
  QStringList clashes;
  CollectMnemonicClashes(QStringLiteral("menu bar"), window.menuBar()->actions(), clashes);
  EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
}

// A satellite named like a marked text ("Edit") keeps its name; its coded values and the
// column titles are translated.
TEST_F(WindowLanguage, TheListTranslatesItsValuesButNoName) {
  testing::ScriptedReporter reporter;
  MainDialog window(&reporter);
  window.Database().AppendSatellite(testing::MakeSatellite(0, "Edit", 192));
  window.RebuildTree();
  QAbstractItemModel* tree = window.Tree()->model();
  const QModelIndexList root = tree->match(tree->index(0, 0), Qt::DisplayRole,
                                           Tr(app_texts::kSatelliteRoot), 1, Qt::MatchExactly);
  ASSERT_FALSE(root.isEmpty());
  window.Tree()->setCurrentIndex(root.first());
  const QAbstractItemModel* list = window.ListView()->model();
  ASSERT_EQ(list->rowCount(), 1);
  constexpr int kDirectionColumn = 9;
  EXPECT_EQ(list->index(0, kSatelliteNameColumn).data().toString().toStdString(), "Edit");
  EXPECT_EQ(list->index(0, kDirectionColumn).data().toString().toStdString(), expected->east);
  EXPECT_EQ(list->headerData(kDirectionColumn, Qt::Horizontal).toString().toStdString(),
            expected->direction);
}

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
  const std::string step = StepName(app_texts::kStepDelete, 3, SelectionContext::Program);
  EXPECT_EQ(FormatText(app_texts::kUndoStep, step.c_str()), expected->deleteStep);
}

}  // namespace
}  // namespace tivane
