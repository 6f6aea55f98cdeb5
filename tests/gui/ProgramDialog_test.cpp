// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ProgramDialog.h"

#include <gtest/gtest.h>

#include <optional>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "DialogControls.h"
#include "dialogs/DialogTexts.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"

namespace tivane::testing {
namespace {

// Opens the program dialog on prepared records, changes its controls, presses OK and compares the
// resulting record with the one put in. The constants are the object names by which the helpers
// find the controls. Most tests start from EverySetRecord, so that a byte the dialog drops or
// alters shows up in the comparison. The dialog's fourth argument decides whether the service id
// can be edited, and refusals are read from a ScriptedReporter.
constexpr const char *kName = "name", *kServiceId = "serviceId", *kVidPid = "vidPid",
                     *kAudPid = "audPid", *kPcrPid = "pcrPid", *kPmtPid = "pmtPid",
                     *kAc3Pid = "ac3Pid", *kTtxPid = "ttxPid", *kSubtPid = "subtPid",
                     *kEcm = "ecmPid", *kEmm = "emmPid", *kSatIdText = "satId",
                     *kSatName = "satelliteName", *kTpIdText = "tpId",
                     *kTpLabel = "transponderLabel", *kVideoType = "videoType",
                     *kAudioMode = "audioMode", *kSkip = "skip", *kLock = "lock",
                     *kFreeCa = "freeCa", *kEncryptSys = "encryptSystem";
// The index is also the bit number in the record's favourite byte: entry 0 is bit 0x01, entry 7 is
// bit 0x80.
constexpr const char* kFavourites[8] = {"favourite1", "favourite2", "favourite3", "favourite4",
                                        "favourite5", "favourite6", "favourite7", "favourite8"};

// Writes the raw name field, so a test can store prefix bytes and NULs exactly. The field is
// zeroed first, or the rest of a longer name would follow the new one. The bytes must not exceed
// kNameSize, since the copy has no limit of its own.
void SetNameBytes(ProgramRecord& r, const std::string& bytes) {
  auto* name = &r.Bytes()[ProgramRecord::kNameOffset];
  std::fill(name, name + ProgramRecord::kNameSize, 0);
  std::copy(bytes.begin(), bytes.end(), name);
}

// Returns the whole field with its NUL padding, not just the text up to the first NUL, so expected
// values must be padded to the same size.
std::string NameBytes(const ProgramRecord& r) {
  const auto* name = reinterpret_cast<const char*>(&r.Bytes()[ProgramRecord::kNameOffset]);
  return std::string(name, ProgramRecord::kNameSize);
}

// A record with every byte set and values the dialog can show in every shown field.
ProgramRecord EverySetRecord(uint32_t freeCa = 1) {
  // The pattern comes first and the setters then overwrite only some fields. Whatever they leave
  // alone keeps its pattern, which lets the byte comparisons notice changes in fields the dialog
  // does not show.
  auto r = PatternRecord<ProgramRecord>(11);
  SetNameBytes(r, "Das Erste HD");
  // These four PIDs lie between 1 and 8191, so that OK is accepted unless a test changes them.
  r.SetVidPid(5101);
  r.SetAudPid(5102);
  r.SetPcrPid(5101);
  r.SetPmtPid(5100);
  r.SetVideoType(2);
  r.SetAudioMode(1);
  r.SetFreeCA(freeCa);
  // Two bits are set, 0x04 and 0x20, while the list can show only one system. Saving without a
  // change must keep both.
  r.SetEncryptSystem(0x24);
  return r;
}

class ProgramDialogTest : public ::testing::Test {
 protected:
  ScriptedReporter reporter;
};

TEST_F(ProgramDialogTest, ShowsCaptionListsIdentitiesAndTexts) {
  ProgramRecord record = EverySetRecord();
  // Ids are shown as padded lower-case hexadecimal: two digits for the satellite, so 0x0a gives
  // "0a", and four for the transponder, so 0x01c3 gives "01c3".
  record.SetSatID(0x0a);
  record.SetTpID(0x01c3);
  ProgramDialog dialog(record, "ASTRA 19.2E", "11494 H22000", false, reporter);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Program");
  using Items = std::vector<std::string>;
  // The order matters as well as the spelling, because the position in the list is the stored
  // value: "H.264" is 2.
  EXPECT_EQ(ItemsOf(&dialog, kVideoType), (Items{"mepg2", "mepg4", "H.264"}));
  EXPECT_EQ(ItemsOf(&dialog, kAudioMode), (Items{"Stereo", "Left", "Right"}));
  EXPECT_EQ(ItemsOf(&dialog, kSkip), (Items{"NO", "YES"}));
  EXPECT_EQ(ItemsOf(&dialog, kLock), (Items{"NO", "YES"}));
  EXPECT_EQ(ItemsOf(&dialog, kFreeCa), (Items{"FTA", "Encrypt"}));
  EXPECT_EQ(ItemsOf(&dialog, kEncryptSys),
            (Items{"Viaccess", "Irdeto", "Nagravision", "Seca", "Videoguard", "PowerVu",
                   "Cryptoworks", "Conax", "Other ca"}));
  EXPECT_EQ(TextOf(&dialog, kSatIdText), "0a");
  EXPECT_EQ(TextOf(&dialog, kTpIdText), "01c3");
  EXPECT_EQ(TextOf(&dialog, kSatName), "ASTRA 19.2E");
  EXPECT_EQ(TextOf(&dialog, kTpLabel), "11494 H22000");
  // The service id is in this group only because the fourth argument is false here; the other four
  // describe where the program belongs.
  for (const char* id : {kSatIdText, kSatName, kTpIdText, kTpLabel, kServiceId}) {
    EXPECT_FALSE(EditOf(&dialog, id)->isEnabled()) << id;
  }
  EXPECT_EQ(TextOf(&dialog, kName), "Das Erste HD");
  EXPECT_EQ(TextOf(&dialog, kVidPid), "5101");
  EXPECT_FALSE(ControlOf<QCheckBox>(&dialog, "useAc3")->isChecked());
  for (int f = 0; f < 8; ++f) {
    QCheckBox* box = ControlOf<QCheckBox>(&dialog, kFavourites[f]);
    EXPECT_EQ(Shown(box->text()), "Fav" + std::to_string(f + 1));
    EXPECT_EQ(box->isChecked(), ((record.Favourite() >> f) & 1) != 0) << f;
  }
}

TEST_F(ProgramDialogTest, OkWithoutChangeKeepsEveryByte) {
  // Several of these records hold something the dialog cannot show as stored: hidden conditional
  // access values, a byte before the name, no system bit at all. Pressing OK untouched must bring
  // back the same bytes, not what the controls display.
  const struct {
    const char* what;
    ProgramRecord record;
  } cases[] = {
      {"scrambled", EverySetRecord(1)},
      {"free", EverySetRecord(0)},
      {"prefixed name",
       [] {
         ProgramRecord r = EverySetRecord();
         // The escape ends at the Z, which is no hexadecimal digit, so this is the byte 0x05
         // followed by "ZDF".
         SetNameBytes(r, "\x05ZDF");
         return r;
       }()},
      {"no conditional access",
       [] {
         ProgramRecord r = EverySetRecord();
         r.SetEncryptSystem(0);
         return r;
       }()},
      {"radio with VidPid 8191",
       [] {
         ProgramRecord r = EverySetRecord();
         r.SetVidPid(8191);
         r.SetRadio(1);
         return r;
       }()},
  };
  for (const auto& c : cases) {
    ProgramDialog dialog(c.record, "S", "L", false, reporter);
    ASSERT_TRUE(PressOk(dialog)) << c.what;
    EXPECT_EQ(dialog.Record().Bytes(), c.record.Bytes()) << c.what;
  }
  EXPECT_TRUE(reporter.Messages().empty());
}

TEST_F(ProgramDialogTest, EssentialPidsMustLieBetweenOneAnd8191) {
  // Two messages are told apart. Text that is no number, including an empty field or a lone "-",
  // asks for an integer; a number outside the range names the range. 0 and 8192 lie just outside
  // its two ends.
  const struct {
    const char* field;
    const char* text;
    std::string message;
  } cases[] = {
      {kVidPid, "0", "Please enter an integer between 1 and 8191."},
      {kAudPid, "8192", "Please enter an integer between 1 and 8191."},
      {kPcrPid, "", "Please enter an integer."},
      {kPmtPid, "70000", "Please enter an integer between 1 and 8191."},
      {kAc3Pid, "", "Please enter an integer."},
      {kTtxPid, "-", "Please enter an integer."},
  };
  for (const auto& c : cases) {
    ScriptedReporter answers;
    const ProgramRecord record = EverySetRecord();
    ProgramDialog dialog(record, "S", "L", false, answers);
    SetText(&dialog, c.field, QString::fromLatin1(c.text));
    EXPECT_FALSE(PressOk(dialog)) << c.field;
    EXPECT_EQ(answers.MessageTexts(), std::vector<std::string>{c.message}) << c.field;
    // The focus must land on the refused field, so that the user can correct it at once.
    EXPECT_EQ(dialog.focusWidget(), EditOf(&dialog, c.field)) << c.field;
    // A refused OK must leave the record as it was, with none of the other fields stored.
    EXPECT_EQ(dialog.Record().Bytes(), record.Bytes());
  }
}

TEST_F(ProgramDialogTest, SeveralBadFieldsAreRefusedOneAtATimeInReadingOrder) {
  // The service id has to be editable here, since it is one of the fields that get refused.
  ProgramDialog dialog(EverySetRecord(), "SAT", "TP", true, reporter);
  // Each entry holds a field, a text that is refused and a text that is accepted. The table is not
  // in the expected order, so the order found below comes from the dialog.
  const std::vector<FieldValues> fields = {
      {kVidPid, "0", "100"},  {kAudPid, "9000", "101"}, {kPcrPid, "", "100"},
      {kPmtPid, "", "102"},   {kServiceId, "", "7"},    {kSubtPid, "", "0"},
      {kAc3Pid, "", "0"},     {kEcm, "", "0"},          {kTtxPid, "", "0"},
      {kEmm, "", "0"},
  };
  // This sequence is not the Tab order: VidPid is refused ninth here, but it is the second stop
  // after the name when tabbing.
  EXPECT_EQ(RefusalOrder(dialog, fields, [this] { return reporter.MessageTexts().back(); }),
            (std::vector<std::string>{kServiceId, kSubtPid, kAc3Pid, kAudPid, kEcm, kPcrPid,
                                      kPmtPid, kTtxPid, kVidPid, kEmm}));
  EXPECT_EQ(reporter.Messages().size(), fields.size());  // one message per press
}

TEST_F(ProgramDialogTest, NewProgramNeedsItsPidsBeforeOk) {
  // The arguments are the transponder id 3 and the satellite id 1, which must come through to the
  // saved record unchanged.
  ProgramDialog dialog(ProgramRecord::NewDefault(3, 1), "S", "L", true, reporter);
  EXPECT_TRUE(EditOf(&dialog, kServiceId)->isEnabled());
  EXPECT_EQ(TextOf(&dialog, kName), "UNDEFINED");
  EXPECT_EQ(TextOf(&dialog, kAc3Pid), "8189");
  EXPECT_EQ(SelectedItem(&dialog, kVideoType), "mepg2");
  EXPECT_EQ(SelectedItem(&dialog, kAudioMode), "Stereo");
  EXPECT_EQ(SelectedItem(&dialog, kSkip), "NO");
  EXPECT_EQ(SelectedItem(&dialog, kLock), "NO");
  EXPECT_EQ(SelectedItem(&dialog, kFreeCa), "FTA");
  // A new program has no system bit set, which shows as "Other ca"; the list is disabled because
  // the program is FTA.
  EXPECT_EQ(SelectedItem(&dialog, kEncryptSys), "Other ca");
  EXPECT_FALSE(ListOf(&dialog, kEncryptSys)->isEnabled());
  // Refused because a new record does not yet have acceptable values in the four PIDs that the
  // next line fills in.
  EXPECT_FALSE(PressOk(dialog));
  for (const char* pid : {kVidPid, kAudPid, kPcrPid, kPmtPid}) SetText(&dialog, pid, "100");
  // The service id is not held to a range but cut to 16 bits: 65537 is 65536 + 1 and is stored as
  // 1.
  SetText(&dialog, kServiceId, "65537");
  ASSERT_TRUE(PressOk(dialog));
  EXPECT_EQ(dialog.Record().ServiceID(), 1);
  EXPECT_EQ(dialog.Record().VidPid(), 100);
  EXPECT_EQ(dialog.Record().TpID(), 3);
  EXPECT_EQ(dialog.Record().SatID(), 1);
}

TEST_F(ProgramDialogTest, EncryptSystemSetsTheChosenBitAndKeepsTheOthers) {
  // The list order is the bit order. 0x0A holds the bits of Irdeto (0x02) and Seca (0x08), and the
  // lower one is shown. Choosing Seca changes nothing, Viaccess adds 0x01 to give 0x0B, and Conax
  // adds 0x80 to give 0x8A. "Other ca" has no bit and clears them all. A nullptr leaves the list
  // untouched.
  const struct {
    const char* choice;
    uint8_t stored;
  } cases[] = {
      {nullptr, 0x0A}, {"Seca", 0x0A}, {"Viaccess", 0x0B}, {"Conax", 0x8A}, {"Other ca", 0x00}};
  for (const auto& c : cases) {
    ProgramRecord record = EverySetRecord();
    record.SetEncryptSystem(0x0A);
    ProgramDialog dialog(record, "S", "L", false, reporter);
    EXPECT_EQ(SelectedItem(&dialog, kEncryptSys), "Irdeto");
    if (c.choice) Select(&dialog, kEncryptSys, c.choice);
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.Record().EncryptSystem(), c.stored) << (c.choice ? c.choice : "-");
  }
}

TEST_F(ProgramDialogTest, FreeProgramShowsNoConditionalAccessAndKeepsIt) {
  ProgramRecord record = EverySetRecord(0);
  record.SetEcmPid(1234);
  record.SetEmmPid(4321);
  {
    // The first dialog keeps the program free: both fields show 0 and are disabled, yet OK must
    // leave the stored 1234 and 4321 alone.
    ProgramDialog dialog(record, "S", "L", false, reporter);
    EXPECT_EQ(TextOf(&dialog, kEcm), "0");
    EXPECT_EQ(TextOf(&dialog, kEmm), "0");
    EXPECT_FALSE(EditOf(&dialog, kEcm)->isEnabled());
    EXPECT_FALSE(EditOf(&dialog, kEmm)->isEnabled());
    EXPECT_FALSE(ListOf(&dialog, kEncryptSys)->isEnabled());
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.Record().EcmPid(), 1234);
    EXPECT_EQ(dialog.Record().EmmPid(), 4321);
  }
  ProgramDialog dialog(record, "S", "L", false, reporter);
  // Switching to Encrypt enables the fields, which still show 0. From then on the shown values
  // count, so OK overwrites 1234 and 4321 with 0.
  Select(&dialog, kFreeCa, "Encrypt");
  EXPECT_TRUE(EditOf(&dialog, kEcm)->isEnabled());
  EXPECT_TRUE(ListOf(&dialog, kEncryptSys)->isEnabled());
  EXPECT_EQ(TextOf(&dialog, kEcm), "0");
  ASSERT_TRUE(PressOk(dialog));
  EXPECT_EQ(dialog.Record().FreeCA(), 1u);
  EXPECT_EQ(dialog.Record().EcmPid(), 0);
  EXPECT_EQ(dialog.Record().EmmPid(), 0);
}

TEST_F(ProgramDialogTest, NameKeepsItsPrefixByteAndIsCut) {
  // Longer than the name field, so that the cut is exercised with and without a prefix byte.
  const std::string seventy(70, 'n');
  const struct {
    // Literals such as "\x05" "ARD" are split because A is a hexadecimal digit and would be read
    // as part of the escape. The one that starts with NUL needs its length, or the string would
    // end before the first letter; that NUL is dropped on saving, unlike the other prefix bytes.
    std::string stored;  // the name bytes as opened
    const char* typed;   // typed over the shown name, or nullptr
    std::string shown;
    // The last byte stays NUL. With a prefix there is room for 62 characters (1 + 62 + 1 = 64),
    // without one for 63.
    std::string expected;  // the name bytes after OK, NUL-padded to 64
  } cases[] = {
      {"\x05"
       "ARD",
       nullptr, "ARD",
       "\x05"
       "ARD"},
      {"\xc9"
       "cole",
       nullptr, "cole",
       "\xc9"
       "cole"},
      {"\x05"
       "ARD",
       "70", "ARD", "\x05" + seventy.substr(0, 62)},
      {"ARD", "70", "ARD", seventy.substr(0, 63)},
      {"\xe9t\xe9", nullptr, "t\xe9", "\xe9t\xe9"},  // a byte of 0x80 and above is a prefix too
      {std::string("\0ZDF", 4), nullptr, "ZDF", "ZDF"},
  };
  for (const auto& c : cases) {
    ProgramRecord record = EverySetRecord();
    SetNameBytes(record, c.stored);
    ProgramDialog dialog(record, "S", "L", false, reporter);
    // Latin-1 gives one byte per character, so the shown text can be compared with the raw bytes
    // in the table.
    EXPECT_EQ(EditOf(&dialog, kName)->text().toLatin1().toStdString(), c.shown);
    // The table's entry serves only as a switch; the text set is always the seventy letters.
    if (c.typed) SetText(&dialog, kName, QString::fromStdString(seventy));
    ASSERT_TRUE(PressOk(dialog));
    std::string expected = c.expected;
    expected.resize(ProgramRecord::kNameSize, '\0');
    EXPECT_EQ(NameBytes(dialog.Record()), expected);
  }
}

// A name behind a DVB table byte is shown and edited in that byte's character set and saved
// with the same byte; a character the set cannot hold is refused.
TEST_F(ProgramDialogTest, NameIsEditedInTheCharacterSetOfItsTableByte) {
  const struct {
    // The byte 0x05 selects the set for the bytes after it. There 0xDE is the S with cedilla, two
    // bytes in UTF-8, and it must return to 0xDE on saving. In the last row 0xDE stands first and
    // acts as a prefix, so it is hidden and only "OW" is shown.
    std::string stored;
    std::string shown;  // UTF-8
    std::string typed;  // UTF-8, or empty to keep the shown text
    std::optional<std::string> saved;  // nothing: refused
  } cases[] = {
      {"\x05\xdeOW TV", "\xc5\x9eOW TV", "", "\x05\xdeOW TV"},            // 8859-9
      {"\x05\xdeOW TV", "\xc5\x9eOW TV", "\xc4\xb0Z TV", "\x05\xddZ TV"},  // "IZ TV", I with dot
      {"\x05TRT", "TRT", "\xd0\x9f", std::nullopt},                      // Cyrillic in 8859-9
      {"\xdeOW", "OW", "", "\xdeOW"},  // a byte 0x80 and above: a prefix of no character set
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ProgramRecord record = EverySetRecord();
    SetNameBytes(record, c.stored);
    // A reporter for each row, so that the refused one is checked against its own single message.
    testing::ScriptedReporter answers;
    ProgramDialog dialog(record, "S", "L", false, answers);
    const std::string shown = EditOf(&dialog, kName)->text().toStdString();
    EXPECT_EQ(shown, c.shown);
    if (!c.typed.empty()) EditOf(&dialog, kName)->setText(QString::fromStdString(c.typed));
    if (!c.saved) {
      EXPECT_FALSE(PressOk(dialog));
      EXPECT_EQ(answers.MessageTexts(),
                std::vector<std::string>{dialog_texts::kNameCharacterSet});
      // Nothing is saved after a refusal, so the checks of the stored name do not apply to this
      // row.
      continue;
    }
    ASSERT_TRUE(PressOk(dialog));
    std::string expected = *c.saved;
    expected.resize(ProgramRecord::kNameSize, '\0');
    EXPECT_EQ(NameBytes(dialog.Record()), expected);
  }
}

TEST_F(ProgramDialogTest, CodedValuesOutsideTheListsAreStoredAsGiven) {
  // The list has items for 0 to 2 only, so these values select nothing. OK then stores 7 for each
  // of them, which is -1 cut to three bits; a 3 does not stay a 3.
  for (uint32_t type = 3; type <= 7; ++type) {
    ProgramRecord record = EverySetRecord();
    record.SetVideoType(type);
    ProgramDialog dialog(record, "S", "L", false, reporter);
    EXPECT_EQ(ListOf(&dialog, kVideoType)->currentIndex(), -1);
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.Record().VideoType(), 7u);
  }
  ProgramRecord record = EverySetRecord();
  // Unlike the video type, an unlisted audio mode falls back to the first item, so 3 is shown as
  // "Stereo" and saved as 0.
  record.SetAudioMode(3);
  // 0x9FFD is 40957, far above 8191. It is shown and kept, because the AC3 PID is not held to the
  // range of the essential PIDs.
  record.SetAC3Pid(0x9FFD);
  ProgramDialog dialog(record, "S", "L", false, reporter);
  EXPECT_EQ(SelectedItem(&dialog, kAudioMode), "Stereo");
  EXPECT_EQ(TextOf(&dialog, kAc3Pid), "40957");
  ASSERT_TRUE(PressOk(dialog));
  EXPECT_EQ(dialog.Record().AudioMode(), 0u);
  EXPECT_EQ(dialog.Record().AC3Pid(), 0x9FFD);
}

TEST_F(ProgramDialogTest, ChoicesAndFavouritesAreStored) {
  ProgramRecord record = EverySetRecord();
  // Starting from zero, the result can only come from the two boxes ticked below: 0x01 for the
  // first and 0x80 for the eighth make 0x81.
  record.SetFavourite(0);
  // Remembers the flag bits above the lowest ten, to show afterwards that the choices made here
  // did not spill into them.
  const uint32_t untouchedFlags = record.ProgFlags() & ~0x3FFu;
  ProgramDialog dialog(record, "S", "L", false, reporter);
  Select(&dialog, kSkip, "YES");
  Select(&dialog, kLock, "YES");
  Select(&dialog, kVideoType, "mepg4");
  Select(&dialog, kAudioMode, "Right");
  ControlOf<QCheckBox>(&dialog, kFavourites[0])->setChecked(true);
  ControlOf<QCheckBox>(&dialog, kFavourites[7])->setChecked(true);
  ControlOf<QCheckBox>(&dialog, "useAc3")->setChecked(true);
  // One more than 16 bits can hold, so it is accepted and stored as 0.
  SetText(&dialog, kSubtPid, "65536");
  ASSERT_TRUE(PressOk(dialog));
  const ProgramRecord& r = dialog.Record();
  EXPECT_EQ(r.Skip(), 1u);
  EXPECT_EQ(r.Lock(), 1u);
  EXPECT_EQ(r.VideoType(), 1u);
  EXPECT_EQ(r.AudioMode(), 2u);
  EXPECT_EQ(r.Favourite(), 0x81);
  EXPECT_EQ(r.SubtPid(), 0);
  // From here on the checks are for values that no control was used to change.
  EXPECT_EQ(r.ServiceID(), record.ServiceID());
  EXPECT_EQ(r.ProgFlags() & ~0x3FFu, untouchedFlags);
  EXPECT_EQ(r.Radio(), record.Radio());
  EXPECT_EQ(r.CAdes(), record.CAdes());
}

TEST_F(ProgramDialogTest, ServiceIdShowsItsHexadecimalAsTheListDoes) {
  ProgramRecord record = EverySetRecord();
  record.SetServiceID(0x1a2b);
  ProgramDialog dialog(record, "S", "L", true, reporter);
  QLabel* hex = dialog.findChild<QLabel*>("serviceIdUnit");
  ASSERT_NE(hex, nullptr);
  EXPECT_EQ(hex->text().toStdString(), "hex 1a2b");
  // The label follows the edit at once, without OK. 256 is padded to four digits as "0100", while
  // 70000 does not fit in 16 bits and leaves the label empty.
  dialog.findChild<QLineEdit*>("serviceId")->setText("256");
  EXPECT_EQ(hex->text().toStdString(), "hex 0100");
  dialog.findChild<QLineEdit*>("serviceId")->setText("70000");
  EXPECT_EQ(hex->text().toStdString(), "");
}

// Tab goes through the basic group row by row (left to right), then the advanced one, then to
// the buttons and round again; fields shown only are passed by.
TEST_F(ProgramDialogTest, TabFollowsTheFieldsRowByRow) {
  // The record is encrypted by default and the service id is editable. Otherwise those fields
  // would be disabled and Tab would skip them.
  ProgramDialog dialog(EverySetRecord(), "ASTRA 19.2E", "11494 H22000", true, reporter);
  dialog.show();
  dialog.activateWindow();
  // Keyboard focus moves only in an active window, so the test must wait for it before pressing
  // keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QWidget* first = EditOf(&dialog, kName);
  first->setFocus();
  std::vector<std::string> visited;
  // Ends when the focus is back on the name. The limit of 40 stops the loop if that never happens;
  // a full round records 27 stops.
  for (QWidget* at = first; visited.size() < 40;) {
    QTest::keyClick(at, Qt::Key_Tab);
    // The next key goes to whatever has the focus now, so the walk follows the real chain and not
    // an assumed one.
    at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    if (at == first) break;
    // Push buttons are recorded under one common word, the other controls under their object
    // names.
    visited.push_back(qobject_cast<QPushButton*>(at) ? "button" : at->objectName().toStdString());
  }
  // The name is missing because it is the starting point, and reaching it again ends the walk
  // unrecorded.
  EXPECT_EQ(visited, (std::vector<std::string>{
                         "serviceId", "vidPid",     "videoType",  "audPid",     "ac3Pid",
                         "useAc3",    "pcrPid",     "pmtPid",     "subtPid",    "ttxPid",
                         "audioMode", "skip",       "lock",       "freeCa",     "encryptSystem",
                         "emmPid",    "ecmPid",     "favourite1", "favourite2", "favourite3",
                         "favourite4", "favourite5", "favourite6", "favourite7", "favourite8",
                         "button",    "button"}));
}

}  // namespace
}  // namespace tivane::testing
