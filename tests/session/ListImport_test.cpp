// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ListImport.h"

#include <gtest/gtest.h>

#include "formats/FileFormats.h"
#include "formats/sdx/SdxTexts.h"
#include "support/CountingListFormat.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;
using testing::SdxFields;

// Checks the import of channel lists into a database, their export, and the dialogs for both. A
// path becomes a ListSource; ListSatellites parses it for the satellite chooser and leaves the
// parse in it, and ImportLists uses that parse or makes its own, asks whether to add or replace,
// and reports. Two commands share this import and differ in the rules they pass: kChosenListRules
// end with a summary, while kSdxCommandRules show none and ask after an unreadable file whether to
// go on.
constexpr const char* kChannels =
    "One;P:11494:hS0:S19.2E:22000:101:102:0:0:1:1:1:0\n"
    "Two;P:11700:vS1:S19.2E:27500:201:202:0:0:2:1:2:0\n"
    "Three;P:12000:hS0:S0.8W:27500:301:302:0:0:3:1:3:0\n";

TEST(ListImport, TheChooserOffersEverySatelliteWithItsTransponders) {
  testing::TempFolder folder;
  ListSource source = SourcesOf({folder.Write("channels.conf", kChannels)}).front();
  const auto satellites = ListSatellites(*FindFileFormat("vdr"), source, {});
  EXPECT_TRUE(source.parsed.has_value());  // kept for the import
  ASSERT_TRUE(satellites.has_value());
  ASSERT_EQ(satellites->size(), 2u);
  // Positions are counted in tenths of a degree with west negative, so S19.2E becomes 192 and
  // S0.8W becomes -8.
  EXPECT_EQ((*satellites)[0].position, 192);
  EXPECT_EQ((*satellites)[0].name, "19.2E");
  // The two channels at 19.2E are on different transponders: "One" has S0 in its parameters and
  // counts as DVB-S, "Two" has S1 and counts as DVB-S2.
  EXPECT_EQ((*satellites)[0].dvbS, 1);
  EXPECT_EQ((*satellites)[0].dvbS2, 1);
  EXPECT_EQ((*satellites)[1].position, -8);
  ListSource missing = SourcesOf({folder.File("none")}).front();
  // A file that cannot be read gives no value at all, which keeps it apart from a readable list
  // without satellites.
  EXPECT_FALSE(ListSatellites(*FindFileFormat("vdr"), missing, {}).has_value());
}

TEST(ListImport, TheChooserAndTheImportParseTheListOnce) {
  testing::TempFolder folder;
  const testing::CountingListFormat format;
  ListSource source(folder.Write("a.c", "anything"));
  ASSERT_EQ(ListSatellites(format, source, {})->size(), 1u);
  ChannelDatabase db;
  ScriptedReporter reporter;
  std::vector<ListSource> sources;
  // Moved in by push_back, because a braced list would have to copy the source: the elements of an
  // initializer list cannot be moved from.
  sources.push_back(std::move(source));
  const ListImportOutcome outcome =
      ImportLists(db, format, std::move(sources), {}, kChosenListRules, reporter);
  ASSERT_EQ(outcome.results.size(), 1u);
  EXPECT_TRUE(outcome.results[0].loaded);
  EXPECT_EQ(db.SatelliteCount(), 1);
  // Counts both steps together. An import that ignored the parse in the source would make this 2.
  EXPECT_EQ(format.parses, 1);
}

TEST(ListImport, ImportAsksAddOrReplaceAndEndsWithTheSummary) {
  struct Case {
    Answer answer;
    int satellites;
    bool changed;
  };
  // The database and the list have 2 satellites each, so adding gives 4. Replacing and cancelling
  // both end with 2, and only the modified flag and the number of messages tell them apart.
  const Case cases[] = {{Answer::Yes, 4, true}, {Answer::No, 2, true}, {Answer::Cancel, 2, false}};
  testing::TempFolder folder;
  const std::string path = folder.Write("channels.conf", kChannels);
  for (const Case& c : cases) {
    ChannelDatabase db = testing::BuildDatabase(2, 2, 2);
    ScriptedReporter reporter;
    reporter.QueueAnswer(c.answer);
    ImportOptions options;
    options.includeDvbS2 = true;
    EXPECT_EQ(ImportLists(db, *FindFileFormat("vdr"), SourcesOf({path}), options,
                          kChosenListRules, reporter)
                  .cancelled,
              !c.changed);
    EXPECT_EQ(db.SatelliteCount(), c.satellites);
    EXPECT_EQ(db.Modified(), c.changed);
    const auto messages = reporter.Messages();
    // The question comes first and the summary second. A cancelled import stops after the
    // question.
    ASSERT_EQ(messages.size(), c.changed ? 2u : 1u);
    if (c.changed) {
      // A search with rfind from position 0 matches only at the start, so the rest of the summary
      // may change without failing here.
      EXPECT_EQ(messages[1].text.rfind("channels.conf: 3 records read; satellites 2 added", 0), 0u)
          << messages[1].text;
      EXPECT_EQ(messages[1].icon, Icon::Info);
    }
  }
}

TEST(ListImport, AListThatCannotBeReadSaysWhy) {
  testing::TempFolder folder;
  ChannelDatabase db;
  ScriptedReporter reporter;
  (void)ImportLists(db, *FindFileFormat("satellites-xml"),
                    SourcesOf({folder.Write("sats.xml", "<nothing/>")}), {}, kChosenListRules,
                    reporter);
  EXPECT_EQ(reporter.MessageTexts(),
            std::vector<std::string>{"sats.xml: not a satellites.xml: no <sat> element"});
  // Under these rules the flag follows a real change of the data. The SatcoDX command further down
  // sets it as soon as files are chosen.
  EXPECT_FALSE(db.Modified());
}

TEST(ListImport, ExportWritesOrSaysItCannot) {
  testing::TempFolder folder;
  ChannelDatabase db = testing::BuildDatabase(1, 1, 1);
  ScriptedReporter reporter;
  EXPECT_TRUE(
      ExportListFile(db, *FindFileFormat("satellites-xml"), folder.File("s.xml"), reporter));
  EXPECT_NE(testing::ReadTestFile(folder.File("s.xml")).find("<sat name=\"Satellite 0\""),
            std::string::npos);
  const std::string bad = folder.File("missing/s.xml");
  EXPECT_FALSE(ExportListFile(db, *FindFileFormat("vdr"), bad, reporter));
  // One message for two exports: the successful one before it showed no message box, only the
  // failed one did.
  EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{"Can't create file " + bad + "."});
  EXPECT_EQ(ListExportDialog(*FindFileFormat("vdr"), "/x").fileName, "channels.conf");
  // What the writing had to change shows in the status bar.
  ProgramRecord unnamed = db.TvPrograms().front();
  // Blanks the name of the only program in a copy of its record, which Replace then puts back, so
  // that the writer has to make up a name.
  unnamed.SetProgName("");
  db.Replace(ProgramListKind::Tv, db.TvPrograms().begin(), unnamed);
  const std::string vdr = folder.File("channels.conf");
  // Still a success, since a name that had to be made up is worth a note but does not fail the
  // export.
  EXPECT_TRUE(ExportListFile(db, *FindFileFormat("vdr"), vdr, reporter));
  EXPECT_EQ(reporter.StatusTexts().back(),
            "VDR channels.conf written to " + vdr +
                " from 1 satellites, 1 transponders and 1 programs; " + vdr +
                ": 1 programs without a name written as \"Service N\"");
  EXPECT_EQ(ListImportDialog(*FindFileFormat("vdr"), "/x").filters[0].patterns,
            std::vector<std::string>{"*.conf"});
}


// The SatcoDX command of service mode: several files, its own questions, no summary.
SdxFields Record(const std::string& satellite, const std::string& name) {
  // Only the satellite and the first part of the name vary. The remaining fields keep the defaults
  // of SdxFields, so two records differ in nothing else.
  SdxFields f;
  f.satelliteName = satellite;
  f.nameFirst = name;
  return f;
}

class SdxCommand : public ::testing::Test {
 protected:
  std::string File(const std::string& name, const std::vector<SdxFields>& records) {
    return m_folder.Write(name, testing::SdxFileText(records, "\r\n"));
  }
  static ListImportOutcome Import(ChannelDatabase& db, const std::vector<std::string>& paths,
                                  Reporter& reporter) {
    return ImportLists(db, SdxFormat(), SourcesOf(paths), {}, kSdxCommandRules, reporter);
  }
  testing::TempFolder m_folder;
};

TEST_F(SdxCommand, EmptyDatabaseIsNotAskedAbout) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  const ListImportOutcome outcome = Import(db, {File("a.sdx", {Record("ASTRA", "ONE")})}, reporter);
  EXPECT_FALSE(outcome.cancelled);
  ASSERT_EQ(outcome.results.size(), 1u);
  // A file that was read carries a summary in its result even though this command does not show
  // it.
  EXPECT_EQ(outcome.results[0].summary->programs.added, 1);
  EXPECT_TRUE(db.Modified());
  EXPECT_TRUE(reporter.Messages().empty());
}

TEST_F(SdxCommand, AddReplaceOrCancel) {
  struct Case {
    Answer answer;
    bool cancelled;
    int satellites, tv;
  };
  // The database starts with 2 satellites and 3 TV programs, and the file holds one program on a
  // satellite of its own. Adding gives 3 and 4, replacing 1 and 1, cancelling leaves 2 and 3.
  const Case cases[] = {
      {Answer::Yes, false, 3, 4}, {Answer::No, false, 1, 1}, {Answer::Cancel, true, 2, 3}};
  const std::string path = File("a.sdx", {Record("NEW", "ONE")});
  for (const Case& c : cases) {
    ChannelDatabase db = testing::BuildDatabase(2, 2, 3);
    ScriptedReporter reporter;
    reporter.QueueAnswer(c.answer);
    const ListImportOutcome outcome = Import(db, {path}, reporter);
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

// The record names "Satellite 0", which the old database has too. If the old data were still there
// when the file is read, the program would join the old satellite. The ID 0, the single
// transponder and the missing radio programs show that everything was made anew.
TEST_F(SdxCommand, ReplacingEmptiesTheDatabaseBeforeTheFirstFile) {
  ChannelDatabase db = testing::BuildDatabase(2, 2, 3);
  ScriptedReporter reporter;
  reporter.QueueAnswer(Answer::No);
  (void)Import(db, {File("a.sdx", {Record("Satellite 0", "ONE")})}, reporter);
  ASSERT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(db.Satellites().front().SatID(), 0);
  EXPECT_EQ(db.TransponderCount(), 1);
  EXPECT_EQ(db.RadioCount(), 0);
}

TEST_F(SdxCommand, UnreadableFileAsksWhetherToGoOn) {
  const std::string good = File("good.sdx", {Record("ASTRA", "ONE")});
  const std::string missing = m_folder.File("missing.sdx");
  // The missing file comes first, so the answer decides whether the good one is reached. Yes gives
  // two results and one program, No gives one result and no program. The unreadable file has a
  // result of its own in both cases.
  for (Answer answer : {Answer::Yes, Answer::No}) {
    ChannelDatabase db;
    ScriptedReporter reporter;
    reporter.QueueAnswer(answer);
    const ListImportOutcome outcome = Import(db, {missing, good}, reporter);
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

// File > Import of the same missing list goes through the same import and says it once.
TEST_F(SdxCommand, TheChosenListRulesTellAMissingListOnceAndAskNothing) {
  const std::string missing = m_folder.File("missing.sdx");
  ChannelDatabase db;
  ScriptedReporter reporter;
  const ListImportOutcome outcome =
      ImportLists(db, SdxFormat(), SourcesOf({missing}), {}, kChosenListRules, reporter);
  EXPECT_EQ(reporter.MessageTexts(),
            std::vector<std::string>{"SatDX file " + missing + " not found."});
  // The missing list still gets an entry, with readable false, so the caller can tell it from an
  // import without files.
  ASSERT_EQ(outcome.results.size(), 1u);
  EXPECT_FALSE(outcome.results[0].readable);
  EXPECT_FALSE(db.Modified());
}

TEST_F(SdxCommand, SatelliteLimitEndsOneFileAndTheNextIsStillRead) {
  // With a limit of 60 there is room for one more satellite. NEW1 becomes the 60th, NEW2 finds no
  // room and ends the first file. The second file names "Satellite 3", which exists already, so it
  // needs no new entry and its program is added.
  ChannelDatabase db = testing::BuildDatabase(59, 59, 59);
  ScriptedReporter reporter;
  reporter.QueueAnswer(Answer::Yes);
  const std::string first = File("a.sdx", {Record("NEW1", "ONE"), Record("NEW2", "TWO")});
  const std::string second = File("b.sdx", {Record("Satellite 3", "THREE")});
  const ListImportOutcome outcome = Import(db, {first, second}, reporter);
  ASSERT_EQ(outcome.results.size(), 2u);
  EXPECT_TRUE(outcome.results[0].summary->limitReached);
  EXPECT_EQ(outcome.results[1].summary->programs.added, 1);
  EXPECT_EQ(db.SatelliteCount(), 60);
  EXPECT_EQ(db.TvPrograms().back().ProgName(), "THREE");
  // No question about going on follows the limit message, unlike after an unreadable file.
  EXPECT_EQ(reporter.MessageTexts().back(), sdx_texts::kTooManySatellites);
}

TEST_F(SdxCommand, NoFilesDoesNothing) {
  ChannelDatabase db = testing::BuildDatabase(1, 1, 1);
  ScriptedReporter reporter;
  EXPECT_TRUE(Import(db, {}, reporter).results.empty());
  // Without files the command stops before everything else: the flag stays clear and no question
  // appears, although the database has data that could be added to or replaced.
  EXPECT_FALSE(db.Modified());
  EXPECT_TRUE(reporter.Messages().empty());
}

TEST(SdxCommandDialog, OffersSeveralSdxFiles) {
  const FileDialogSpec spec = SdxCommandDialog();
  // Several files may be chosen at once, which fits the list of paths the import works through.
  EXPECT_TRUE(spec.multiple);
  ASSERT_EQ(spec.filters.size(), 2u);
  EXPECT_EQ(spec.filters[0].description, "SdxType Files (*.sdx)");
  EXPECT_EQ(spec.filters[0].patterns, std::vector<std::string>{"*.sdx"});
  EXPECT_EQ(spec.filters[1].description, "All Files (*.*)");
}

}  // namespace
}  // namespace tivane
