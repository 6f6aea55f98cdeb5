// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sdx/SdxImport.h"

#include <gtest/gtest.h>

#include "formats/sdx/SdxTexts.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;
using testing::SdxFields;

// These tests run ImportSdxFiles over one or more lists written to a temporary folder and check
// the questions it asks on the way. A database that holds data leads to a question about adding,
// replacing or cancelling, and a file that cannot be read leads to one about going on. Answers are
// queued in ScriptedReporter before the call, because the import asks while it runs. The outcome
// holds one result for each file that was tried. The last test checks the file dialog's settings.
SdxFields Record(const std::string& satellite, const std::string& name) {
  SdxFields f;
  f.satelliteName = satellite;
  f.nameFirst = name;
  return f;
}

// GoogleTest builds a new fixture for each test, so each has its own TempFolder object, which
// lives until the test ends.
class SdxImport : public ::testing::Test {
 protected:
  // Writes the records as a list with CRLF line breaks and returns the path to pass to the import.
  std::string File(const std::string& name, const std::vector<SdxFields>& records) {
    return m_folder.Write(name, testing::SdxFileText(records, "\r\n"));
  }
  testing::TempFolder m_folder;
};

// No answer is queued, as there is nothing to add to or replace. The import alone marks the
// database as modified.
TEST_F(SdxImport, EmptyDatabaseIsNotAskedAbout) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  const SdxImportOutcome outcome =
      ImportSdxFiles(db, {File("a.sdx", {Record("ASTRA", "ONE")})}, reporter);
  EXPECT_FALSE(outcome.cancelled);
  ASSERT_EQ(outcome.results.size(), 1u);
  EXPECT_EQ(outcome.results[0].imported, 1);
  EXPECT_TRUE(db.Modified());
  EXPECT_TRUE(reporter.Messages().empty());
}

TEST_F(SdxImport, AddReplaceOrCancel) {
  struct Case {
    Answer answer;
    bool cancelled;
    int satellites, tv;
  };
  // The database starts with 2 satellites and 3 TV programs, and the file brings one of each. Yes
  // gives 2 + 1 and 3 + 1, No leaves just the file's own 1 and 1, and Cancel keeps 2 and 3.
  const Case cases[] = {
      {Answer::Yes, false, 3, 4}, {Answer::No, false, 1, 1}, {Answer::Cancel, true, 2, 3}};
  const std::string path = File("a.sdx", {Record("NEW", "ONE")});
  for (const Case& c : cases) {
    ChannelDatabase db = testing::BuildDatabase(2, 2, 3);
    ScriptedReporter reporter;
    reporter.QueueAnswer(c.answer);
    const SdxImportOutcome outcome = ImportSdxFiles(db, {path}, reporter);
    EXPECT_EQ(outcome.cancelled, c.cancelled);
    EXPECT_EQ(db.SatelliteCount(), c.satellites);
    EXPECT_EQ(db.TvCount(), c.tv);
    EXPECT_TRUE(db.Modified());  // set as soon as files were chosen
    const auto messages = reporter.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].text,
              "Add to current data? \nIf \"NO\", the current data will be replaced.");
    EXPECT_EQ(messages[0].icon, Icon::Question);
    EXPECT_EQ(messages[0].buttons, Buttons::YesNoCancel);
  }
}

// The record uses the name of a satellite already in the built database. Had the old data still
// been there during the import, a second satellite would remain. The new one gets identity 0
// because numbering starts again in the emptied database.
TEST_F(SdxImport, ReplacingEmptiesTheDatabaseBeforeTheFirstFile) {
  ChannelDatabase db = testing::BuildDatabase(2, 2, 3);
  ScriptedReporter reporter;
  reporter.QueueAnswer(Answer::No);
  (void)ImportSdxFiles(db, {File("a.sdx", {Record("Satellite 0", "ONE")})}, reporter);
  ASSERT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(db.Satellites().front().SatID(), 0);
  EXPECT_EQ(db.TransponderCount(), 1);
  EXPECT_EQ(db.RadioCount(), 0);
}

// The database is empty, so the queued answer goes to the question about the remaining files. The
// error comes first, then the question. The failed file has a result of its own: two results after
// Yes, one after No.
TEST_F(SdxImport, UnreadableFileAsksWhetherToGoOn) {
  const std::string good = File("good.sdx", {Record("ASTRA", "ONE")});
  const std::string missing = m_folder.File("missing.sdx");
  for (Answer answer : {Answer::Yes, Answer::No}) {
    ChannelDatabase db;
    ScriptedReporter reporter;
    reporter.QueueAnswer(answer);
    const SdxImportOutcome outcome = ImportSdxFiles(db, {missing, good}, reporter);
    const auto messages = reporter.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "SatDX file " + missing + " not found.");
    EXPECT_EQ(messages[1].text, "Conntinue read the files left?");
    EXPECT_EQ(messages[1].icon, Icon::Question);
    EXPECT_EQ(messages[1].buttons, Buttons::YesNo);
    EXPECT_EQ(db.TvCount(), answer == Answer::Yes ? 1 : 0);
    EXPECT_EQ(outcome.results.size(), answer == Answer::Yes ? 2u : 1u);
  }
}

// NEW1 takes the 60th and last place, so NEW2 ends the first file. The second file names a
// satellite that exists already and needs no new place, so it can still be imported. The limit
// message is the last one: no question about going on follows it.
TEST_F(SdxImport, SatelliteLimitEndsOneFileAndTheNextIsStillRead) {
  ChannelDatabase db = testing::BuildDatabase(59, 59, 59);
  ScriptedReporter reporter;
  reporter.QueueAnswer(Answer::Yes);
  const std::string first = File("a.sdx", {Record("NEW1", "ONE"), Record("NEW2", "TWO")});
  const std::string second = File("b.sdx", {Record("Satellite 3", "THREE")});
  const SdxImportOutcome outcome = ImportSdxFiles(db, {first, second}, reporter);
  ASSERT_EQ(outcome.results.size(), 2u);
  EXPECT_TRUE(outcome.results[0].limitReached);
  EXPECT_EQ(outcome.results[1].imported, 1);
  EXPECT_EQ(db.SatelliteCount(), 60);
  EXPECT_EQ(db.TvPrograms().back().ProgName(), "THREE");
  EXPECT_EQ(reporter.MessageTexts().back(), sdx_texts::kTooManySatellites);
}

// An empty list, as after a closed dialog, returns before the question and before the modified
// flag is set, although the database holds data.
TEST_F(SdxImport, NoFilesDoesNothing) {
  ChannelDatabase db = testing::BuildDatabase(1, 1, 1);
  ScriptedReporter reporter;
  EXPECT_TRUE(ImportSdxFiles(db, {}, reporter).results.empty());
  EXPECT_FALSE(db.Modified());
  EXPECT_TRUE(reporter.Messages().empty());
}

TEST(SdxOpenDialog, OffersSeveralSdxFiles) {
  const FileDialogSpec spec = SdxOpenDialogSpec();
  EXPECT_TRUE(spec.multiple);
  ASSERT_EQ(spec.filters.size(), 2u);
  EXPECT_EQ(spec.filters[0].description, "SdxType Files (*.sdx)");
  EXPECT_EQ(spec.filters[0].patterns, std::vector<std::string>{"*.sdx"});
  EXPECT_EQ(spec.filters[1].description, "All Files (*.*)");
}

}  // namespace
}  // namespace tivane
