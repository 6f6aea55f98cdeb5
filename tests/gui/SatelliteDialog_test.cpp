// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SatelliteDialog.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "DialogControls.h"
#include "dialogs/DialogTexts.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"

namespace tivane::testing {
namespace {

// The object names by which the helpers find the dialog's controls. RefusalOrder gives these names
// back too, so they also serve as expected values.
constexpr const char *kName = "name", *kLow = "lnbFreqLow", *kHigh = "lnbFreqHigh",
                     *kAngle = "angle", *kDirection = "direction", *kLnbType = "lnbType",
                     *kTone = "tone22k", *kMode = "diseqcMode", *kPort10 = "diseqc10Port",
                     *kPort11 = "diseqc11Port";

// A record with every byte set and valid values in the fields the dialog shows.
SatelliteRecord EverySetRecord() {
  auto r = PatternRecord<SatelliteRecord>(3);
  r.SetName("HOT BIRD");
  // Angles are stored in tenths of a degree, so 130 is 13 degrees. The values below fit the lists:
  // LNB type 3 is "unicable" and mode 2 is "DisEqc1.0/1.1".
  r.SetAngle(130);
  r.SetLNBType(3);
  r.SetTone22k(2);
  r.SetDiSEqCMode(2);
  return r;
}

class SatelliteDialogTest : public ::testing::Test {
 protected:
  // Records the messages a dialog would show, so a refusal can be checked without a message box
  // waiting for a click.
  ScriptedReporter reporter;
};

TEST_F(SatelliteDialogTest, ShowsCaptionItemListsAndCounts) {
  // The counts are given as transponders, TV programs and radio programs, in the order the labels
  // are checked below.
  SatelliteDialog dialog(EverySetRecord(), {3, 7, 2}, reporter);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Satellite");
  using Items = std::vector<std::string>;
  EXPECT_EQ(ItemsOf(&dialog, kDirection), (Items{"EAST", "WEST"}));
  EXPECT_EQ(ItemsOf(&dialog, kLnbType), (Items{"C Band", "Universl", "User", "unicable"}));
  EXPECT_EQ(ItemsOf(&dialog, kTone), (Items{"OFF", "ON"}));
  EXPECT_EQ(ItemsOf(&dialog, kMode), (Items{"Disable", "DisEqc1.0", "DisEqc1.0/1.1", "ToneA",
                                            "ToneB", "DisEqc1.2", "USALS"}));
  EXPECT_EQ(ItemsOf(&dialog, kPort10), (Items{"A", "B", "C", "D"}));
  const Items ports = ItemsOf(&dialog, kPort11);
  // The sixteen names stand for the stored ports 0 to 15, so "P01" is 0 and "P16" is 15.
  ASSERT_EQ(ports.size(), 16u);
  EXPECT_EQ(ports.front(), "P01");
  EXPECT_EQ(ports.back(), "P16");
  EXPECT_EQ(ControlOf<QLabel>(&dialog, "transponderCount")->text().toStdString(), "3");
  EXPECT_EQ(ControlOf<QLabel>(&dialog, "tvCount")->text().toStdString(), "7");
  EXPECT_EQ(ControlOf<QLabel>(&dialog, "radioCount")->text().toStdString(), "2");
  EXPECT_FALSE(EditOf(&dialog, "satId")->isEnabled());
  EXPECT_EQ(TextOf(&dialog, "satId"), std::to_string(EverySetRecord().SatID()));
  EXPECT_EQ(TextOf(&dialog, kName), "HOT BIRD");
  // The stored 130 is shown without a needless ".0".
  EXPECT_EQ(TextOf(&dialog, kAngle), "13");
}

TEST_F(SatelliteDialogTest, OkWithoutChangeKeepsEveryByte) {
  const SatelliteRecord original = EverySetRecord();
  SatelliteDialog dialog(original, {}, reporter);
  ASSERT_TRUE(PressOk(dialog));
  // Compares the whole record, because OK writes the shown fields back and each must come out
  // exactly as it went in.
  EXPECT_EQ(dialog.Record().Bytes(), original.Bytes());
  EXPECT_TRUE(reporter.Messages().empty());
}

// A name behind a DVB table byte is edited in that byte's character set and keeps the byte.
TEST_F(SatelliteDialogTest, NameWithATableByteKeepsItsCharacterSet) {
  SatelliteRecord record = EverySetRecord();
  // The leading 0x05 selects ISO 8859-9 for the rest of the name. It is not part of the text the
  // user sees.
  record.SetName("\x05T\xfcrksat");
  SatelliteDialog dialog(record, {}, reporter);
  EXPECT_EQ(TextOf(&dialog, kName), "T\xc3\xbcrksat");
  SetText(&dialog, kName, QString::fromUtf8("\xc5\x9e\xc3\xbcrksat"));  // "Şürksat"
  ASSERT_TRUE(PressOk(dialog));
  // In that character set the new first letter is the single byte 0xDE, and the table byte still
  // stands in front of it.
  EXPECT_EQ(dialog.Record().Name(), "\x05\xde\xfcrksat");

  // This name has no table byte, so it is held to Latin-1, which lacks the letter; OK refuses it
  // instead of storing something else.
  SatelliteDialog latin(EverySetRecord(), {}, reporter);
  SetText(&latin, kName, QString::fromUtf8("\xc5\x9e"));
  EXPECT_FALSE(PressOk(latin));
  EXPECT_EQ(reporter.MessageTexts().back(), dialog_texts::kNameCharacterSet);
}

TEST_F(SatelliteDialogTest, OkNeverTouchesTheFieldsItDoesNotShow) {
  // Every uninterpreted byte and bit of a pattern record survives even when every shown value
  // is changed.
  const SatelliteRecord original = EverySetRecord();
  SatelliteDialog dialog(original, {}, reporter);
  SetText(&dialog, kName, "X");
  SetText(&dialog, kAngle, "1.5");
  Select(&dialog, kLnbType, "User");
  Select(&dialog, kTone, "OFF");
  Select(&dialog, kMode, "DisEqc1.0/1.1");
  Select(&dialog, kPort10, "A");
  Select(&dialog, kPort11, "P16");
  // Picks the opposite of whatever the pattern holds, so the direction really changes. EAST is
  // stored as 0 and WEST as 1.
  Select(&dialog, kDirection, original.Direction() ? "EAST" : "WEST");
  ASSERT_TRUE(PressOk(dialog));
  const SatelliteRecord& r = dialog.Record();
  EXPECT_EQ(r.Spare(), original.Spare());
  EXPECT_EQ(r.SatID(), original.SatID());
  EXPECT_EQ(r.Position(), original.Position());
  EXPECT_EQ(r.DiSEqC12(), original.DiSEqC12());
  EXPECT_EQ(r.Aux(), original.Aux());
  EXPECT_EQ(r.Reserved(), original.Reserved());
  // Only the bits from 18 up are compared here; they must come through OK unchanged.
  EXPECT_EQ(r.SatFlags() >> 18, original.SatFlags() >> 18);
  EXPECT_EQ(r.Name(), "X");
  EXPECT_EQ(r.Angle(), 15);
  // Nobody typed these two frequencies: choosing "User" filled them in, and OK stored them.
  EXPECT_EQ(r.LNBFreqLow(), 5150u);
  EXPECT_EQ(r.LNBFreqHigh(), 5750u);
  EXPECT_EQ(r.Tone22k(), 0u);
  EXPECT_EQ(r.DiSEqC10Port(), 0u);
  // "P16" is the last of sixteen entries counted from 0.
  EXPECT_EQ(r.DiSEqC11Port(), 15u);
  EXPECT_EQ(r.Direction(), original.Direction() ^ 1u);
}

TEST_F(SatelliteDialogTest, EveryStoredAngleSurvivesOpeningAndOk) {
  // Goes through each tenth from 0 to 180 degrees. The angle is shown as decimal text and read
  // back with the surplus digits cut off, so a result a hair too low would lose a tenth.
  for (int angle = 0; angle <= 1800; ++angle) {
    SatelliteRecord record = EverySetRecord();
    record.SetAngle(static_cast<int16_t>(angle));
    SatelliteDialog dialog(record, {}, reporter);
    ASSERT_TRUE(PressOk(dialog)) << angle;
    ASSERT_EQ(dialog.Record().Angle(), angle) << TextOf(&dialog, kAngle);
  }
}

TEST_F(SatelliteDialogTest, EnteredValuesAreConverted) {
  // Surplus digits are cut, not rounded: 19.25 is stored as 192 and 0.09 as 0. Names lose the
  // spaces around them, and the one of 40 characters is cut to 31.
  const struct {
    const char* name;
    const char* angle;
    std::string storedName;
    int storedAngle;
  } cases[] = {
      {"ASTRA", "19.25", "ASTRA", 192},
      {"  ASTRA 2  ", "28.2", "ASTRA 2", 282},
      {"0123456789012345678901234567890123456789", "180", "0123456789012345678901234567890", 1800},
      {"\xc9ut\xe9lsat", "0.09", "\xc9ut\xe9lsat", 0},
  };
  for (const auto& c : cases) {
    SatelliteDialog dialog(EverySetRecord(), {}, reporter);
    // The table's names are Latin-1 bytes, so reading them as UTF-8 would spoil the accented
    // letters.
    SetText(&dialog, kName, QString::fromLatin1(c.name));
    SetText(&dialog, kAngle, QString::fromLatin1(c.angle));
    ASSERT_TRUE(PressOk(dialog)) << c.name;
    EXPECT_EQ(dialog.Record().Name(), c.storedName);
    EXPECT_EQ(dialog.Record().Angle(), c.storedAngle) << c.angle;
  }
}

TEST_F(SatelliteDialogTest, RefusesBadValuesWithTheMessageAndTheFocusOnTheField) {
  const struct {
    const char* field;
    const char* text;
    std::string message;
  } cases[] = {
      {kName, "   ", "Err: Sat Name."},
      {kName, "", "Err: Sat Name."},
      {kAngle, "181", "Please enter a number between 0 and 180."},
      {kAngle, "-0.5", "Please enter a number between 0 and 180."},
      {kAngle, "east", "Please enter a number."},
      {kLow, "", "Please enter an integer."},
      {kHigh, "99999999999", "Please enter an integer."},
  };
  for (const auto& c : cases) {
    // A reporter for each case, so the comparison below proves that the refusal gave exactly one
    // message.
    ScriptedReporter answers;
    const SatelliteRecord original = EverySetRecord();
    SatelliteDialog dialog(original, {}, answers);
    // Enabled here so that the frequency edits can take the focus whatever the LNB type allows.
    EditOf(&dialog, c.field)->setEnabled(true);
    SetText(&dialog, c.field, QString::fromLatin1(c.text));
    EXPECT_FALSE(PressOk(dialog)) << c.text;
    EXPECT_EQ(answers.MessageTexts(), std::vector<std::string>{c.message});
    // A refused OK must leave the record whole, with none of the other fields stored.
    EXPECT_EQ(dialog.Record().Bytes(), original.Bytes());
    // This compares pointers, not text. It works because the table holds the very pointer kName. A
    // refused name is told apart since it brings no icon, and its focus is not checked.
    if (c.field != kName) {
      EXPECT_EQ(dialog.focusWidget(), EditOf(&dialog, c.field)) << c.text;
      EXPECT_EQ(answers.Messages()[0].icon, Icon::Warning);
    } else {
      EXPECT_EQ(answers.Messages()[0].icon, Icon::None);
    }
  }
}

TEST_F(SatelliteDialogTest, SeveralBadFieldsAreRefusedOneAtATimeInReadingOrder) {
  SatelliteDialog dialog(EverySetRecord(), {}, reporter);
  // Both frequency edits must be enabled, since a refused field is recognised by the focus it
  // receives.
  for (const char* field : {kLow, kHigh}) EditOf(&dialog, field)->setEnabled(true);
  // Each entry names a field with a text that is refused and one that passes.
  const std::vector<FieldValues> fields = {
      {kName, "", "ASTRA"}, {kLow, "", "9750"}, {kHigh, "", "10600"}, {kAngle, "200", "19.2"}};
  // The name is checked last, and its refusal focuses no field.
  EXPECT_EQ(RefusalOrder(dialog, fields, [this] { return reporter.MessageTexts().back(); }),
            (std::vector<std::string>{kHigh, kLow, kAngle, "Err: Sat Name."}));
}

TEST_F(SatelliteDialogTest, LnbTypeOpensTheFrequencyEditsOnlyForUserAndUnicable) {
  // Types count in the order of the list: 0 is "C Band", 1 "Universl", 2 "User" and 3 "unicable".
  // The edits are therefore open from 2 up.
  for (uint32_t type = 0; type < 4; ++type) {
    SatelliteRecord record = EverySetRecord();
    record.SetLNBType(type);
    SatelliteDialog dialog(record, {}, reporter);
    EXPECT_EQ(EditOf(&dialog, kLow)->isEnabled(), type >= 2) << type;
    EXPECT_EQ(EditOf(&dialog, kHigh)->isEnabled(), type >= 2) << type;
  }
}

TEST_F(SatelliteDialogTest, ChoosingAnLnbTypeSetsTheFrequencies) {
  SatelliteRecord record = EverySetRecord();
  record.SetLNBType(1);
  record.SetLNBFreqLow(9750);
  record.SetLNBFreqHigh(10600);
  SatelliteDialog dialog(record, {}, reporter);
  // The steps share one dialog and their order matters. "unicable" changes neither the frequencies
  // nor whether the edits are open: after "C Band" it keeps 5150 and 0 with closed edits, after
  // "User" 5150 and 5750 with open ones. The other three types set both.
  const struct {
    const char* type;
    std::string low, high;
    bool enabled;
  } steps[] = {
      {"User", "5150", "5750", true},   {"C Band", "5150", "0", false},
      {"unicable", "5150", "0", false}, {"Universl", "9750", "10600", false},
      {"User", "5150", "5750", true},   {"unicable", "5150", "5750", true},
  };
  for (const auto& s : steps) {
    Select(&dialog, kLnbType, s.type);
    EXPECT_EQ(TextOf(&dialog, kLow), s.low) << s.type;
    EXPECT_EQ(TextOf(&dialog, kHigh), s.high) << s.type;
    EXPECT_EQ(EditOf(&dialog, kLow)->isEnabled(), s.enabled) << s.type;
  }
  ASSERT_TRUE(PressOk(dialog));
  EXPECT_EQ(dialog.Record().LNBType(), 3u);
  EXPECT_EQ(dialog.Record().LNBFreqLow(), 5150u);
  EXPECT_EQ(dialog.Record().LNBFreqHigh(), 5750u);
}

TEST_F(SatelliteDialogTest, ToneOneOpensAsOnAndIsStoredAsTwo) {
  SatelliteRecord record = EverySetRecord();
  // OK thus changes such a record even when the user edits nothing. EverySetRecord uses 2, which
  // comes back as it was and so suits the byte comparisons.
  record.SetTone22k(1);
  SatelliteDialog dialog(record, {}, reporter);
  EXPECT_EQ(SelectedItem(&dialog, kTone), "ON");
  ASSERT_TRUE(PressOk(dialog));
  EXPECT_EQ(dialog.Record().Tone22k(), 2u);
}

TEST_F(SatelliteDialogTest, DiSEqCRowsFollowTheModeAndKeepTheStoredPorts) {
  SatelliteRecord record = EverySetRecord();
  record.SetDiSEqCMode(2);
  // Ports are stored counting from 0, so 2 is shown as "C" and 6 as "P07".
  record.SetDiSEqC10Port(2);
  record.SetDiSEqC11Port(6);
  SatelliteDialog dialog(record, {}, reporter);
  EXPECT_FALSE(ListOf(&dialog, kPort10)->isHidden());
  EXPECT_FALSE(ListOf(&dialog, kPort11)->isHidden());
  EXPECT_FALSE(ControlOf<QLabel>(&dialog, "diseqc11Label")->isHidden());
  EXPECT_EQ(SelectedItem(&dialog, kPort10), "C");
  EXPECT_EQ(SelectedItem(&dialog, kPort11), "P07");

  Select(&dialog, kPort10, "D");
  Select(&dialog, kMode, "DisEqc1.0");
  EXPECT_FALSE(ListOf(&dialog, kPort10)->isHidden());
  // The second port list belongs to "DisEqc1.0/1.1" alone; "DisEqc1.0" shows just the first.
  EXPECT_TRUE(ListOf(&dialog, kPort11)->isHidden());
  EXPECT_TRUE(ControlOf<QLabel>(&dialog, "diseqc11Label")->isHidden());
  // Chosen again so that the list differs from the stored port just before the mode changes.
  // Otherwise the check below could pass without any reset.
  Select(&dialog, kPort10, "D");
  Select(&dialog, kMode, "DisEqc1.0/1.1");
  EXPECT_EQ(SelectedItem(&dialog, kPort10), "C");  // the stored port, not the one chosen

  Select(&dialog, kPort10, "A");
  Select(&dialog, kMode, "ToneA");
  EXPECT_TRUE(ListOf(&dialog, kPort10)->isHidden());
  EXPECT_TRUE(ControlOf<QLabel>(&dialog, "diseqc10Label")->isHidden());
  EXPECT_TRUE(ListOf(&dialog, kPort11)->isHidden());
  ASSERT_TRUE(PressOk(dialog));
  EXPECT_EQ(dialog.Record().DiSEqCMode(), 3u);
  // "A" was chosen before "ToneA" hid the list, yet the stored 2 remains: a choice in a list that
  // is hidden at OK is dropped.
  EXPECT_EQ(dialog.Record().DiSEqC10Port(), 2u);
  EXPECT_EQ(dialog.Record().DiSEqC11Port(), 6u);
}

TEST_F(SatelliteDialogTest, ModeBeyondTheListOpensWithoutSelectionAndStoresAllOnes) {
  // The list has seven modes, 0 to 6. The first value here is the one just past its end, the
  // second lies further out.
  for (uint32_t mode : {7u, 12u}) {
    SatelliteRecord record = EverySetRecord();
    record.SetDiSEqCMode(mode);
    record.SetDiSEqC10Port(1);
    record.SetDiSEqC11Port(9);
    SatelliteDialog dialog(record, {}, reporter);
    EXPECT_EQ(ListOf(&dialog, kMode)->currentIndex(), -1);
    EXPECT_TRUE(ListOf(&dialog, kPort10)->isHidden());
    EXPECT_TRUE(ListOf(&dialog, kPort11)->isHidden());
    ASSERT_TRUE(PressOk(dialog));
    // With nothing selected the index is -1, which the mode field stores as 15. Neither 7 nor 12
    // survives OK.
    EXPECT_EQ(dialog.Record().DiSEqCMode(), 15u);
    // The port lists are hidden for such a mode, so both ports keep their stored values.
    EXPECT_EQ(dialog.Record().DiSEqC10Port(), 1u);
    EXPECT_EQ(dialog.Record().DiSEqC11Port(), 9u);
  }
}

TEST_F(SatelliteDialogTest, NameEditRefusesCharactersOutsideLatin1) {
  SatelliteDialog dialog(EverySetRecord(), {}, reporter);
  QLineEdit* name = EditOf(&dialog, kName);
  // The euro sign is not in Latin-1, while the accented letter tried next is.
  QString text = QStringLiteral("A\u20ac");
  int position = 0;
  // The validator is asked directly because setText does not consult it; it only holds back what a
  // user types. validate takes both arguments by reference, so they have to be variables.
  EXPECT_EQ(name->validator()->validate(text, position), QValidator::Invalid);
  text = QString::fromLatin1("A\xe9");
  EXPECT_EQ(name->validator()->validate(text, position), QValidator::Acceptable);
}

TEST_F(SatelliteDialogTest, OscillatorsAndAngleSayTheirUnits) {
  SatelliteDialog dialog(MakeSatellite(0), SatelliteCounts{}, reporter);
  EXPECT_EQ(dialog.findChild<QLabel*>("lnbFreqLowUnit")->text().toStdString(), "MHz");
  EXPECT_EQ(dialog.findChild<QLabel*>("lnbFreqHighUnit")->text().toStdString(), "MHz");
  // The degree sign is compared as a QString, so the check does not depend on how the character is
  // encoded in bytes.
  EXPECT_EQ(dialog.findChild<QLabel*>("angleUnit")->text(), QString::fromUtf8("\u00B0"));
}

}  // namespace
}  // namespace tivane::testing
