// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Mnemonics.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>

#include "DialogControls.h"
#include "dialogs/ImportOptionsDialog.h"
#include "dialogs/ProgramDialog.h"
#include "dialogs/SatelliteDialog.h"
#include "dialogs/TransponderDialog.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"

namespace tivane {
namespace {

using Texts = std::vector<QString>;

// Letters already marked are reserved first, then the first letters of words are tried, then
// digits, then whatever is free. "Fav2" finds F taken and gets its 2. A choice can be revised:
// "MM" has only M and "EMM" only E or M, so "Encrypt Sys" gives up its E and takes S. In "ab",
// "ba", "ab" the letters a and b are gone by the third text, which stays unmarked.
TEST(Mnemonics, EachTextGetsAFreeLetterAWordsFirstBeforeTheOthers) {
  const struct {
    const char* what;
    Texts texts;
    Texts given;
  } cases[] = {
      {"first letters", {"Lock", "Unlock", "Skip"}, {"&Lock", "&Unlock", "&Skip"}},
      {"a later word's first letter", {"Skip", "Do not skip"}, {"&Skip", "&Do not skip"}},
      {"kept ones take their letter first",
       {"Delete programs", "&Del", "&Edit"},
       {"Delete &programs", "&Del", "&Edit"}},
      {"any free letter when the words' are taken",
       {"Skip", "Scrambled"},
       {"&Skip", "S&crambled"}},
      {"letter case does not matter", {"Set", "set"}, {"&Set", "s&et"}},
      {"then digits", {"Fav1", "Fav2", "Fav3"}, {"&Fav1", "Fav&2", "Fav&3"}},
      {"a text gives way to one that would get none",
       {"Encrypt Sys", "EMM", "MM"},
       {"Encrypt &Sys", "&EMM", "&MM"}},
      {"a plain ampersand stays one", {"Lock & skip"}, {"&Lock && skip"}},
      {"nothing free: left as it is", {"ab", "ba", "ab"}, {"&ab", "&ba", "ab"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithMnemonics(c.texts), c.given) << c.what;
  }
  // An ampersand marks a letter only when it is single; a doubled one is how Qt writes a plain
  // ampersand.
  EXPECT_TRUE(HasMnemonic(QStringLiteral("Save &As...")));
  EXPECT_FALSE(HasMnemonic(QStringLiteral("Tom && Jerry")));
}

TEST(Mnemonics, AMenuAndItsSubmenusGetThemEachOnItsOwn) {
  QMenu menu;
  menu.addAction(QStringLiteral("Lock"));
  menu.addSeparator();
  QMenu* favourites = menu.addMenu(QStringLiteral("Favourites"));
  favourites->addAction(QStringLiteral("Set Fav1"));
  favourites->addAction(QStringLiteral("Clear Fav1"));
  menu.addAction(QStringLiteral("&Free to air"));
  // The texts are changed in place, submenus included. "&Free to air" comes last but keeps its F,
  // so "Favourites" has to take its a.
  GiveMnemonics(&menu);
  EXPECT_EQ(menu.actions()[0]->text(), "&Lock");
  // The separator is an action too and sits at index 1, so the submenu's entry is at 2.
  EXPECT_EQ(menu.actions()[2]->text(), "F&avourites");
  EXPECT_EQ(menu.actions()[3]->text(), "&Free to air");
  // The submenu starts with a fresh set of letters, independent of those its parent uses.
  EXPECT_EQ(favourites->actions()[0]->text(), "&Set Fav1");
  EXPECT_EQ(favourites->actions()[1]->text(), "&Clear Fav1");
}

// The captions of `dialog` that should carry a mnemonic: the labels of the fields the person can
// reach and the check boxes.
std::vector<QString> ReachableCaptions(const QWidget* dialog) {
  std::vector<QString> captions;
  for (const QLabel* label : dialog->findChildren<QLabel*>()) {
    // A label's mnemonic works through its buddy. Labels without one, or whose field does not
    // accept focus, lead nowhere and are left out.
    if (label->buddy() && label->buddy()->focusPolicy() != Qt::NoFocus) {
      captions.push_back(label->text());
    }
  }
  // A check box carries its own mnemonic, so it needs no label and is counted as it is.
  for (const QCheckBox* box : dialog->findChildren<QCheckBox*>()) captions.push_back(box->text());
  return captions;
}

TEST(Mnemonics, TheRecordDialogsAndTheImportOptionsHaveOneForEveryField) {
  testing::ScriptedReporter reporter;
  const ChannelDatabase db = testing::BuildDatabase(1, 1, 1);
  const struct {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    // The expected number guards the search itself: if labels lost their buddies, fewer captions
    // would be found and the letter checks would pass on what is left.
    size_t captions;
  } dialogs[] = {
      {"Program",
       [&] {
         return std::make_unique<ProgramDialog>(db.TvPrograms().front(), "Astra", "11836 H",
                                                true, reporter);
       },
       26},
      {"Satellite",
       [&] {
         return std::make_unique<SatelliteDialog>(db.Satellites().front(), SatelliteCounts{},
                                                  reporter);
       },
       10},
      {"Transponder",
       [&] { return std::make_unique<TransponderDialog>(db.Transponders().front(), reporter); },
       10},
      {"Import options", [&] { return std::make_unique<ImportOptionsDialog>(true); }, 3},
  };
  for (const auto& d : dialogs) {
    const std::unique_ptr<QWidget> dialog = d.make();
    const std::vector<QString> captions = ReachableCaptions(dialog.get());
    EXPECT_EQ(captions.size(), d.captions) << d.name;
    QSet<QChar> letters;
    for (const QString& caption : captions) {
      const qsizetype at = caption.indexOf(QLatin1Char('&'));
      // Without an ampersand `at` is -1, and at + 1 would take the first character for the
      // mnemonic, so the test ends here instead.
      ASSERT_GE(at, 0) << d.name << ": " << caption.toStdString();
      EXPECT_FALSE(letters.contains(caption[at + 1].toCaseFolded()))
          << d.name << ": " << caption.toStdString();
      letters.insert(caption[at + 1].toCaseFolded());
    }
  }
}

TEST(Mnemonics, AltAndTheLetterGoToTheField) {
  testing::ScriptedReporter reporter;
  const ChannelDatabase db = testing::BuildDatabase(1, 1, 1);
  ProgramDialog dialog(db.TvPrograms().front(), "Astra", "11836 H", true, reporter);
  dialog.show();
  dialog.activateWindow();
  // Alt shortcuts work only in the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    QWidget* field = label->buddy();
    // A disabled field cannot take the focus, so its letter could not be checked this way.
    if (!field || field->focusPolicy() == Qt::NoFocus || !field->isEnabled()) continue;
    const QString text = label->text();
    const QChar letter = text[text.indexOf(QLatin1Char('&')) + 1];
    // The key goes to the dialog and not to the field, so the focus can get there only through the
    // label's mnemonic. The focus stays where the previous round left it, so each letter is tried
    // from another field.
    QTest::keyClick(&dialog, letter.toLower().toLatin1(), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), field)
        << text.toStdString() << " went to "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("nothing"));
  }
}

}  // namespace
}  // namespace tivane
