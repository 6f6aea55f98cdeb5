// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TransponderDialog.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "DialogControls.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"

namespace tivane::testing {
namespace {

// Opens the transponder dialog on a known record, works its controls through the helpers by the
// object names declared here, presses OK and compares the record the dialog gives back. Most
// checks compare whole byte strings, so a change to a field the dialog does not show would be
// noticed too. Input that is no number goes to a ScriptedReporter, which keeps the message instead
// of showing a box. The names must match those the dialog gives its controls, or the helpers
// cannot find them.
constexpr const char *kSatId = "satId", *kTpId = "tpId", *kFreq = "frequency",
                     *kSymbolRate = "symbolRate", *kDerotFreq = "derotFreq",
                     *kPuncture = "punctureRate", *kTsId = "tsId", *kNetId = "netId",
                     *kDerotSymbolRate = "derotSymbolRate", *kPolarisation = "polarisation",
                     *kTunerOffset = "tunerOffset", *kInversion = "inversion";

class TransponderDialogTest : public ::testing::Test {
 protected:
  ScriptedReporter reporter;
};

TEST_F(TransponderDialogTest, ShowsEveryFieldInDecimal) {
  const auto record = PatternRecord<TransponderRecord>(5);
  TransponderDialog dialog(record, reporter);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Transponder");
  const std::pair<const char*, uint32_t> fields[] = {{kSatId, record.SatID()},
                                                     {kTpId, record.TpID()},
                                                     {kFreq, record.Freq()},
                                                     {kSymbolRate, record.SymbolRate()},
                                                     {kDerotFreq, record.DerotFreq()},
                                                     {kPuncture, record.PunctureRate()},
                                                     {kTsId, record.TsID()},
                                                     {kNetId, record.NetID()},
                                                     {kDerotSymbolRate, record.DerotSymbolRate()}};
  for (const auto& [id, value] : fields)
    EXPECT_EQ(TextOf(&dialog, id), std::to_string(value)) << id;
  // The two ids are shown but cannot be edited here, unlike the other numbers.
  EXPECT_FALSE(EditOf(&dialog, kSatId)->isEnabled());
  EXPECT_FALSE(EditOf(&dialog, kTpId)->isEnabled());
  using Items = std::vector<std::string>;
  EXPECT_EQ(ItemsOf(&dialog, kPolarisation),
            (Items{"Linear Horizontal", "Linear Vertical", "Circular Left", "Circular Right"}));
  EXPECT_EQ(ItemsOf(&dialog, kTunerOffset), (Items{"Positive", "Negative"}));
  EXPECT_EQ(ItemsOf(&dialog, kInversion), (Items{"Invalid", "NonInverted", "Inverted"}));
  // The list's index is the stored polarisation value itself, so the order of the four texts above
  // is part of the record's meaning and must not change.
  EXPECT_EQ(ListOf(&dialog, kPolarisation)->currentIndex(),
            static_cast<int>(record.Polarisation()));
  EXPECT_EQ(SelectedItem(&dialog, kTunerOffset), "Positive");
  EXPECT_EQ(SelectedItem(&dialog, kInversion), "Invalid");
}

TEST_F(TransponderDialogTest, OkWithoutChangeKeepsEveryByte) {
  // Several patterns, so that a byte which is lost or rewritten on the way through the controls
  // cannot match by chance with each of them.
  for (uint8_t seed : {0, 5, 77, 200}) {
    const auto record = PatternRecord<TransponderRecord>(seed);
    TransponderDialog dialog(record, reporter);
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.Record().Bytes(), record.Bytes()) << int(seed);
  }
  TransponderRecord top;
  // All bits set is the upper limit of each field: numbers must come through the text and back
  // without being cut or read as negative.
  for (auto& b : top.Bytes()) b = 0xFF;
  TransponderDialog dialog(top, reporter);
  ASSERT_TRUE(PressOk(dialog));
  EXPECT_EQ(dialog.Record().Bytes(), top.Bytes());
}

TEST_F(TransponderDialogTest, EnteredNumbersAreCutToTheirFields) {
  // The stored value is the entered one modulo the field's size. In 16 bits 65537 leaves 1 and
  // 70000 leaves 70000 - 65536 = 4464; in 8 bits 300 leaves 300 - 256 = 44. The 32-bit fields take
  // 4294967295 whole.
  const struct {
    const char* field;
    const char* text;
    // A plain function pointer is enough, since the lambdas in the table capture nothing. Those
    // for narrower fields name uint32_t as their return type, because the conversion needs an
    // exact match.
    uint32_t (*stored)(const TransponderRecord&);
    uint32_t expected;
  } cases[] = {
      {kNetId, "65537", [](const TransponderRecord& r) -> uint32_t { return r.NetID(); }, 1},
      {kTsId, "70000", [](const TransponderRecord& r) -> uint32_t { return r.TsID(); }, 4464},
      {kPuncture, "300", [](const TransponderRecord& r) -> uint32_t { return r.PunctureRate(); },
       44},
      {kFreq, "12515000", [](const TransponderRecord& r) { return r.Freq(); }, 12515000},
      {kSymbolRate, "4294967295", [](const TransponderRecord& r) { return r.SymbolRate(); },
       0xFFFFFFFFu},
      {kDerotFreq, "7", [](const TransponderRecord& r) { return r.DerotFreq(); }, 7},
      {kDerotSymbolRate, "0", [](const TransponderRecord& r) { return r.DerotSymbolRate(); }, 0},
  };
  for (const auto& c : cases) {
    const auto record = PatternRecord<TransponderRecord>(9);
    TransponderDialog dialog(record, reporter);
    SetText(&dialog, c.field, QString::fromLatin1(c.text));
    ASSERT_TRUE(PressOk(dialog)) << c.text;
    EXPECT_EQ(c.stored(dialog.Record()), c.expected) << c.text;
    // Neither of these two has a control, so editing any other field must leave them as they were.
    EXPECT_EQ(dialog.Record().TpAux(), record.TpAux());
    EXPECT_EQ(dialog.Record().Spare(), record.Spare());
  }
}

TEST_F(TransponderDialogTest, PolarisationKeepsTheOtherFlagBits) {
  TransponderRecord record = PatternRecord<TransponderRecord>(1);
  // 0xFC has its two lowest bits clear, which reads as polarisation 0, Linear Horizontal. Choosing
  // Circular Right, index 3, sets just those two bits and gives 0xFF; the upper six have to
  // survive.
  record.SetTpFlags(0xFC);
  TransponderDialog dialog(record, reporter);
  EXPECT_EQ(SelectedItem(&dialog, kPolarisation), "Linear Horizontal");
  Select(&dialog, kPolarisation, "Circular Right");
  Select(&dialog, kTunerOffset, "Negative");
  Select(&dialog, kInversion, "Inverted");
  ASSERT_TRUE(PressOk(dialog));
  EXPECT_EQ(dialog.Record().TpFlags(), 0xFF);
  TransponderRecord expected = record;
  expected.SetTpFlags(0xFF);
  EXPECT_EQ(dialog.Record().Bytes(), expected.Bytes());  // the two lists store nothing
}

TEST_F(TransponderDialogTest, AnEditThatIsNoNumberKeepsTheDialogOpen) {
  for (const char* field :
       {kFreq, kSymbolRate, kDerotFreq, kPuncture, kTsId, kNetId, kDerotSymbolRate}) {
    // A reporter for each field, so the comparison below also proves that one refusal brings
    // exactly one message.
    ScriptedReporter answers;
    const auto record = PatternRecord<TransponderRecord>(2);
    TransponderDialog dialog(record, answers);
    // Empty text stands for input that is no number.
    SetText(&dialog, field, QString());
    EXPECT_FALSE(PressOk(dialog)) << field;
    EXPECT_EQ(answers.MessageTexts(), std::vector<std::string>{"Please enter an integer."});
    // The focus goes to the field that was refused, so the person can correct it at once.
    EXPECT_EQ(dialog.focusWidget(), EditOf(&dialog, field)) << field;
    // A refused OK leaves the record as it was opened, with no other field taken over.
    EXPECT_EQ(dialog.Record().Bytes(), record.Bytes());
  }
}

TEST_F(TransponderDialogTest, SeveralBadFieldsAreRefusedOneAtATimeInReadingOrder) {
  TransponderDialog dialog(PatternRecord<TransponderRecord>(5), reporter);
  // Each entry gives a field, its bad text and a good one to put in its place. The table's order
  // differs from the expected order below, so the result cannot merely echo the table.
  const std::vector<FieldValues> fields = {
      {kFreq, "", "11494000"}, {kSymbolRate, "", "22000"}, {kDerotFreq, "", "0"},
      {kPuncture, "", "0"},    {kTsId, "", "1"},           {kNetId, "", "1"},
      {kDerotSymbolRate, "", "0"},
  };
  EXPECT_EQ(RefusalOrder(dialog, fields, [this] { return reporter.MessageTexts().back(); }),
            (std::vector<std::string>{kDerotFreq, kDerotSymbolRate, kNetId, kPuncture,
                                      kSymbolRate, kFreq, kTsId}));
  // Seven bad fields bring seven messages: one for each refusal, none repeated and none merged.
  EXPECT_EQ(reporter.Messages().size(), fields.size());
}

TEST_F(TransponderDialogTest, NewTransponderOpensWithZerosAndHorizontal) {
  // The arguments are the satellite's id and the transponder's id, in that order, as the two
  // checks below show.
  TransponderDialog dialog(TransponderRecord::NewDefault(4, 17), reporter);
  EXPECT_EQ(TextOf(&dialog, kSatId), "4");
  EXPECT_EQ(TextOf(&dialog, kTpId), "17");
  EXPECT_EQ(TextOf(&dialog, kFreq), "0");
  EXPECT_EQ(SelectedItem(&dialog, kPolarisation), "Linear Horizontal");
}

TEST_F(TransponderDialogTest, FrequencyAndSymbolRateSayTheirUnits) {
  TransponderDialog dialog(MakeTransponder(0, 1), reporter);
  // The labels are found by object name, so renaming them in the dialog breaks this test even when
  // the texts are right.
  EXPECT_EQ(dialog.findChild<QLabel*>("frequencyUnit")->text().toStdString(), "kHz");
  EXPECT_EQ(dialog.findChild<QLabel*>("symbolRateUnit")->text().toStdString(), "kS/s");
}

}  // namespace
}  // namespace tivane::testing
