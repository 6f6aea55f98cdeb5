// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sdx/SdxFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/TextFormat.h"
#include "formats/sdx/SdxRecord.h"
#include "formats/sdx/SdxTexts.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;
using testing::SdxFields;
using testing::SdxFileText;
using testing::SdxRecordText;

// These tests feed SDX lists to ImportSdxData, from a string in memory, and to ReadSdxFile, from
// disk, and check what arrives in a ChannelDatabase. List text comes from SdxFileText and
// SdxRecordText, which turn field values such as those set here into records. Each import is
// judged by its SdxFileResult, by the database counts and by the messages, status texts and
// progress that ScriptedReporter kept. The tests cover how records are found, what ends a file
// early and what is skipped. The last fixture does the same with real lists, when they are
// present.
SdxFields OnFrequency(int freqKhz, const std::string& name = "PROG") {
  SdxFields f;
  f.satelliteName = "ASTRA";
  f.frequencyKhz = freqKhz;
  f.nameFirst = name;
  return f;
}

// The name may hold a subfolder, as "sdx/..." does below. TIVANE_SHARED_DIR has to be defined by
// the build as a string literal.
std::string RealFile(const std::string& name) {
  return std::string(TIVANE_SHARED_DIR) + "/realdata/" + name;
}

// Real lists written by other programs. They live beside the repository, not in it; a checkout
// without them skips these tests.
class RealSdxLists : public ::testing::Test {
 protected:
  // A skip raised in SetUp keeps the test body from running. Just the folder is checked: if it
  // exists but one of the lists is absent, the test fails at its check that the file opened.
  void SetUp() override {
    if (!std::filesystem::is_directory(std::string(TIVANE_SHARED_DIR) + "/realdata")) {
      GTEST_SKIP() << "no real lists in " << TIVANE_SHARED_DIR << "/realdata";
    }
  }
};

// ONE and THREE share a frequency, so three records give three programs but two transponders on
// one satellite.
TEST(SdxFile, ThreeRecordsOfTheVersion103Example) {
  const std::string text = SdxFileText(
      {OnFrequency(11778000, "ONE"), OnFrequency(12551500, "TWO"), OnFrequency(11778000, "THREE")},
      "\r\n");
  ChannelDatabase db;
  ScriptedReporter reporter;
  const SdxFileResult r = ImportSdxData(db, text, "a.sdx", reporter);
  EXPECT_EQ(r.recordsRead, 3);
  EXPECT_EQ(r.imported, 3);
  EXPECT_EQ(r.skipped, 0);
  EXPECT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(db.TransponderCount(), 2);
  ASSERT_EQ(db.TvCount(), 3);
  // Programs keep the order of the file, so the last one is THREE. Its transponder is the one made
  // for ONE, which got identity 0, and not a third one.
  EXPECT_EQ(db.TvPrograms().back().ProgName(), "THREE");
  EXPECT_EQ(db.TvPrograms().back().TpID(), 0);
  EXPECT_TRUE(reporter.Messages().empty());
  EXPECT_EQ(reporter.StatusTexts(),
            (std::vector<std::string>{sdx_texts::kParsingStatus, sdx_texts::kOpenedStatus}));
  // Progress is counted in bytes of the whole text, line breaks included, and has to reach the
  // end.
  EXPECT_EQ(reporter.ProgressUpper(), static_cast<int>(text.size()));
  EXPECT_EQ(reporter.LastProgressPos(), static_cast<int>(text.size()));
}

TEST(SdxFile, EverySeparatorBetweenRecordsGivesTheSameImport) {
  // What stands between two records is passed over until the next marker, so it may be nothing at
  // all or bytes outside ASCII. None of these separators holds a NUL, which would end the search.
  // The text put before the first record below is passed over in the same way.
  const std::string separators[] = {"\r\n", "\n", "", "#garbage#", " \x1a\xff"};
  for (const std::string& separator : separators) {
    const std::string text =
        SdxFileText({OnFrequency(11778000, "ONE"), OnFrequency(12551500, "TWO")}, separator);
    ChannelDatabase db;
    ScriptedReporter reporter;
    const SdxFileResult r = ImportSdxData(db, "header text " + text, "a.sdx", reporter);
    EXPECT_EQ(r.imported, 2) << separator;
    EXPECT_EQ(db.TvCount(), 2) << separator;
  }
}

// Records as real files hold them: without a line break (the record's text only), with the
// extra byte of the 129-byte variant, and version 105 with its longer name.
TEST(SdxFile, RecordsOfEveryRealWidthFollowOneAnother) {
  struct Case {
    const char* what;
    std::string version;
    // The record's own width, without the separator. The 129-byte variant is 128 here, because its
    // LF makes up the last byte.
    size_t length;
    std::string separator;
  };
  const Case cases[] = {
      {"103 without line breaks", "103", 127, ""},
      {"103 with LF", "103", 127, "\n"},
      {"103, 129-byte variant", "103", 128, "\n"},
      {"105 without line breaks", "105", 132, ""},
      {"105 with LF", "105", 132, "\n"},
  };
  for (const Case& c : cases) {
    SdxFields one = OnFrequency(11778000, "Das Erst");
    one.version = c.version;
    one.length = c.length;
    // The two name fields are joined without a gap: "Das Erst" and "e HD" become "Das Erste HD".
    one.nameSecond = "e HD";
    SdxFields two = one;
    two.frequencyKhz = 12551500;
    ChannelDatabase db;
    ScriptedReporter reporter;
    // The first entry comes again at the end, so three records make two transponders. With an
    // empty separator the next marker follows at once: a reader that took a 127-byte record for
    // 128 bytes would swallow its first letter and lose that record.
    const SdxFileResult r = ImportSdxData(db, SdxFileText({one, two, one}, c.separator), "a.sdx",
                                          reporter);
    EXPECT_EQ(r.recordsRead, 3) << c.what;
    EXPECT_EQ(db.TransponderCount(), 2) << c.what;
    ASSERT_EQ(db.TvCount(), 3) << c.what;
    EXPECT_EQ(db.TvPrograms().back().ProgName(), "Das Erste HD") << c.what;
  }
}

// No separator follows the record, so its last byte is also the last byte of the text. A bounds
// check that is off by one would drop it.
TEST(SdxFile, RecordEndingAtTheEndOfTheFileIsImported) {
  const std::string text = SdxRecordText(OnFrequency(11778000));
  ChannelDatabase db;
  ScriptedReporter reporter;
  EXPECT_EQ(ImportSdxData(db, text, "a.sdx", reporter).imported, 1);
}

// The second record stops after 100 characters. It is neither counted as read nor reported, and
// the complete record before it stays imported.
TEST(SdxFile, TruncatedLastRecordIsIgnored) {
  const std::string text = SdxFileText({OnFrequency(11778000)}, "\n") +
                           SdxRecordText(OnFrequency(12551500)).substr(0, 100);
  ChannelDatabase db;
  ScriptedReporter reporter;
  const SdxFileResult r = ImportSdxData(db, text, "a.sdx", reporter);
  EXPECT_EQ(r.recordsRead, 1);
  EXPECT_EQ(r.imported, 1);
  EXPECT_TRUE(reporter.Messages().empty());
}

// Between records a NUL ends the search, so the valid record on 12551500 behind it is not read.
// The NUL is added as std::string(1, '\0') because appending the literal "\0" would add nothing.
TEST(SdxFile, NulByteEndsTheSearchForRecords) {
  const std::string text = SdxFileText({OnFrequency(11778000)}, "\n") + std::string(1, '\0') +
                           SdxFileText({OnFrequency(12551500)}, "\n");
  ChannelDatabase db;
  ScriptedReporter reporter;
  EXPECT_EQ(ImportSdxData(db, text, "a.sdx", reporter).recordsRead, 1);
  EXPECT_EQ(db.TvCount(), 1);
}

// The counterpart of the test above: within a record a NUL is part of the field's data, and the
// search goes on behind the record. The explicit length 3 keeps the NUL in the name; without it
// the string would end after "AB".
TEST(SdxFile, NulInsideARecordDoesNotHideTheNextOne) {
  SdxFields first = OnFrequency(11778000);
  first.nameSecond = std::string("AB\0", 3);
  const std::string text = SdxFileText({first, OnFrequency(12551500)}, "\n");
  ChannelDatabase db;
  ScriptedReporter reporter;
  EXPECT_EQ(ImportSdxData(db, text, "a.sdx", reporter).imported, 2);
}

// The bad record stands between two good ones. The one before it stays in the database and the one
// after it is not reached, since the width of an unknown version is not known and reading stops
// there. The message names the path exactly as it was passed in.
TEST(SdxFile, UnknownVersionEndsTheFileAndKeepsWhatCameBefore) {
  SdxFields bad = OnFrequency(12551500);
  bad.version = "107";
  const std::string text = SdxFileText({OnFrequency(11778000), bad, OnFrequency(10700000)}, "\n");
  ChannelDatabase db;
  ScriptedReporter reporter;
  const SdxFileResult r = ImportSdxData(db, text, "/x/a.sdx", reporter);
  EXPECT_TRUE(r.formatError);
  EXPECT_EQ(r.imported, 1);
  EXPECT_EQ(db.TvCount(), 1);
  const auto messages = reporter.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "parse file /x/a.sdx error.");
  EXPECT_EQ(messages[0].icon, Icon::Error);
}

// The marker SATCODX is complete, but just one of the version's three digits follows. That is a
// format error, unlike a record with a known version that is cut off later, which is ignored.
TEST(SdxFile, VersionCutOffByTheEndOfTheFileIsAFormatError) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  EXPECT_TRUE(ImportSdxData(db, "SATCODX1", "a.sdx", reporter).formatError);
}

TEST(SdxFile, FileWhoseRecordsWereAllSkippedIsReported) {
  SdxFields noPids = OnFrequency(11778000);
  // With -1 in all three fields the record counts as one without PIDs, which is what the second
  // sentence of the message below is about.
  noPids.videoPid = noPids.audioPid = noPids.pcrPid = -1;
  const std::string text = SdxFileText({noPids, noPids}, "\n");
  ChannelDatabase db;
  ScriptedReporter reporter;
  const SdxFileResult r = ImportSdxData(db, text, "b.sdx", reporter);
  EXPECT_EQ(r.skipped, 2);
  // The transponder is useful to the receiver's scan even without programs.
  EXPECT_EQ(db.SatelliteCount(), 1);
  // Both records name the same frequency, so they share one transponder although neither program
  // was added.
  EXPECT_EQ(db.TransponderCount(), 1);
  EXPECT_EQ(db.TvCount(), 0);
  const auto messages = reporter.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "No record of b.sdx was imported: 2 records skipped (no PIDs, a DUMMY name or another "
            "service type). 2 of them carry no PIDs: choose \"services without PIDs\" (File > "
            "Import > SatcoDX list..., or --services-without-pids) to import them with their "
            "service ids.");
  EXPECT_EQ(messages[0].icon, Icon::Warning);
}

// A text without a marker counts as opened and is no error. The warning about nothing being
// imported needs at least one record that was read and skipped.
TEST(SdxFile, FileWithoutRecordsShowsNothing) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  const SdxFileResult r = ImportSdxData(db, "no records here", "c.sdx", reporter);
  EXPECT_TRUE(r.opened);
  EXPECT_EQ(r.recordsRead, 0);
  EXPECT_TRUE(reporter.Messages().empty());
}

// The database starts one short of the limit of 60 satellites. ASTRA becomes the 60th and SECOND
// would be the 61st, so the import stops there. The third record belongs to ASTRA and would still
// fit, but it is not read: imported stays 1.
TEST(SdxFile, LimitEndsTheFile) {
  ChannelDatabase db = testing::BuildDatabase(59, 59, 59);
  SdxFields second = OnFrequency(11778000);
  second.satelliteName = "SECOND";
  const std::string text =
      SdxFileText({OnFrequency(11778000), second, OnFrequency(12000000)}, "\n");
  ScriptedReporter reporter;
  const SdxFileResult r = ImportSdxData(db, text, "a.sdx", reporter);
  EXPECT_TRUE(r.limitReached);
  EXPECT_EQ(r.imported, 1);
  EXPECT_EQ(db.SatelliteCount(), 60);
  EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{sdx_texts::kTooManySatellites});
}

// Failing to open is reported inside ReadSdxFile, so a caller needs no message of its own and can
// go by the opened flag.
TEST(SdxFile, MissingFileIsReported) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  const SdxFileResult r = ReadSdxFile(db, "/nonexistent/x.sdx", reporter);
  EXPECT_FALSE(r.opened);
  const auto messages = reporter.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "SatDX file /nonexistent/x.sdx not found.");
  EXPECT_EQ(messages[0].icon, Icon::Error);
}

TEST(SdxFile, ReadsAFileFromDisk) {
  testing::TempFolder folder;
  const std::string path =
      folder.Write("list.sdx", SdxFileText({OnFrequency(11778000), OnFrequency(12551500)}, "\n"));
  ChannelDatabase db;
  ScriptedReporter reporter;
  const SdxFileResult r = ReadSdxFile(db, path, reporter);
  EXPECT_TRUE(r.opened);
  EXPECT_EQ(r.imported, 2);
}

// Read from disk in chunks of any size, a list gives what it gives read whole: records, markers
// and NUL bytes that straddle two chunks included.
TEST(SdxFile, ChunkedReadingGivesTheSameImportAsTheWholeList) {
  // This record is written without a separator in the list below, so a reader that stopped at the
  // NUL inside it would also miss the record that follows at once.
  SdxFields nulInside = OnFrequency(12551500, "NUL");
  nulInside.nameSecond = std::string("AB\0", 3);
  SdxFields unknown = OnFrequency(10700000);
  unknown.version = "107";
  SdxFields v110 = OnFrequency(10700000, "LONG");
  v110.version = "110";
  const std::string two = SdxFileText({OnFrequency(11778000, "ONE"), v110}, "\r\n");
  // Each list brings one case in which a chunk boundary could change the outcome: text to pass
  // over, a NUL in either place, a record or a marker that is cut off, and a format error.
  const struct {
    const char* name;
    std::string text;
  } lists[] = {
      {"header and records", "header text\n" + two + two},
      {"NUL between records", two + std::string(1, '\0') + two},
      {"NUL inside a record", SdxFileText({nulInside, OnFrequency(11778000)}, "")},
      {"truncated last record", two + SdxRecordText(OnFrequency(12551500)).substr(0, 100)},
      {"unknown version", SdxFileText({OnFrequency(11778000), unknown, v110}, "\n")},
      {"marker cut off", two + "SATCOD"},
  };
  testing::TempFolder folder;
  for (const auto& list : lists) {
    ChannelDatabase whole;
    ScriptedReporter wholeReporter;
    // The in-memory import serves as the reference, so no counts are written down here. The tests
    // above pin what those counts should be.
    const SdxFileResult expected = ImportSdxData(whole, list.text, "a.sdx", wholeReporter);
    const std::string path = folder.Write("a.sdx", list.text);
    // With 1, each byte is a chunk of its own. 6 is one less than the length of the marker SATCODX
    // and 7 is exactly that length. 100 is less than a 127-byte record, so a record of that width
    // is always spread over at least two chunks.
    for (size_t chunk : {size_t{1}, size_t{6}, size_t{7}, size_t{100}, size_t{129}, size_t{4096}}) {
      ChannelDatabase db;
      ScriptedReporter reporter;
      const SdxFileResult r = ReadSdxFile(db, path, reporter, {}, chunk);
      EXPECT_EQ(r.recordsRead, expected.recordsRead) << list.name << ", chunk " << chunk;
      EXPECT_EQ(r.imported, expected.imported) << list.name << ", chunk " << chunk;
      EXPECT_EQ(r.formatError, expected.formatError) << list.name << ", chunk " << chunk;
      // Names are compared in order, not just counted, because a byte lost or doubled at a chunk
      // boundary can garble a name and leave the counts right.
      std::vector<std::string> names, expectedNames;
      for (const ProgramRecord& p : db.TvPrograms()) names.push_back(p.ProgName());
      for (const ProgramRecord& p : whole.TvPrograms()) expectedNames.push_back(p.ProgName());
      EXPECT_EQ(names, expectedNames) << list.name << ", chunk " << chunk;
      // The upper bound is the size of the whole file for each chunk size, also where a NUL or a
      // bad version ends the reading early.
      EXPECT_EQ(reporter.ProgressUpper(), static_cast<int>(list.text.size())) << list.name;
    }
  }
}

// The path exists, so a check for existence would not be enough. On POSIX systems a directory can
// be opened for reading and it is the read that fails. The result and the message are those of a
// missing file.
TEST(SdxFile, FolderIsAFileThatCannotBeRead) {
  testing::TempFolder folder;
  ChannelDatabase db;
  ScriptedReporter reporter;
  EXPECT_FALSE(ReadSdxFile(db, folder.Path(), reporter).opened);
  EXPECT_EQ(reporter.MessageTexts(),
            std::vector<std::string>{"SatDX file " + folder.Path() + " not found."});
}

// Real lists carry no PIDs: their satellite and transponders are imported, their programs only
// when services without PIDs are asked for. One name of each shows how it was decoded.
TEST_F(RealSdxLists, ImportWithAndWithoutServicesWithoutPids) {
  // The numbers of a row hang together: with PIDs not required every record becomes a TV or a
  // radio program, so tv + radio equals records, as in 948 + 160 = 1108. Keep that sum when adding
  // a list.
  struct Case {
    std::string file;
    int records, transponders, tv, radio;
    std::string name;  // a program name as the receiver gets it
  };
  // Names are compared as raw bytes. Accented letters are single bytes, such as \xd6 and \xf6, not
  // UTF-8, and a leading \x05 belongs to the name.
  const Case cases[] = {
      {"sdx/silva_schneider_astra192E_v103.sdx", 1108, 91, 948, 160, "SAT.1 Gold \xd6ste"},
      {"sdx/telefunken_astra192E_v105.sdx", 737, 63, 650, 87, "WDR HD K\xf6ln"},
      {"sdx/turksat420E_v103_129byte.sdx", 534, 62, 368, 166, "\x05KANAL D HD"},
      {"silva_schneider_astra192E_v103_excerpt.sdx", 193, 59, 191, 2, "Das Erste HD"},
      {"telefunken_astra192E_v105_excerpt.sdx", 134, 25, 81, 53, "Das Erste HD"},
      {"turksat420E_v103_129byte_excerpt.sdx", 161, 38, 124, 37, "\x05KANAL D HD"},
  };
  for (const Case& c : cases) {
    // Adds the list's name to each failure in this pass of the loop, as the checks below don't
    // print it themselves.
    SCOPED_TRACE(c.file);
    const std::string path = RealFile(c.file);
    ChannelDatabase db;
    ScriptedReporter reporter;
    const SdxFileResult r = ReadSdxFile(db, path, reporter);
    ASSERT_TRUE(r.opened);
    EXPECT_EQ(r.recordsRead, c.records);
    EXPECT_EQ(r.skipped, c.records);
    EXPECT_EQ(r.summary.withoutPids, c.records);
    EXPECT_EQ(db.SatelliteCount(), 1);
    EXPECT_EQ(db.TransponderCount(), c.transponders);
    EXPECT_EQ(db.TvCount() + db.RadioCount(), 0);
    // The count appears twice: as the number of skipped records in the first text and as the
    // number without PIDs in the hint. Here they are equal because no record was skipped for
    // another reason.
    EXPECT_EQ(reporter.MessageTexts(),
              std::vector<std::string>{
                  FormatText(sdx_texts::kNothingImported, path.c_str(), c.records) +
                  FormatText(sdx_texts::kWithoutPidsHint, c.records)});

    // The second import goes into a fresh database, so the satellite and transponders left by the
    // first cannot hide a mistake. The reporter is shared, but its messages were already checked.
    ChannelDatabase all;
    ImportOptions options;
    options.servicesWithoutPids = true;
    const SdxFileResult withPrograms = ReadSdxFile(all, path, reporter, options);
    EXPECT_EQ(withPrograms.imported, c.records);
    EXPECT_EQ(all.TransponderCount(), c.transponders);
    EXPECT_EQ(all.TvCount(), c.tv);
    EXPECT_EQ(all.RadioCount(), c.radio);
    const auto named = std::find_if(all.TvPrograms().begin(), all.TvPrograms().end(),
                                    [&](const ProgramRecord& p) { return p.ProgName() == c.name; });
    EXPECT_NE(named, all.TvPrograms().end()) << c.name;
    // A missing PID is stored as kSdxNoPid, not as 0 or as the -1 used in the record fields.
    EXPECT_EQ(all.TvPrograms().front().VidPid(), kSdxNoPid);
    EXPECT_EQ(all.TvPrograms().front().AudPid(), kSdxNoPid);
  }
}

}  // namespace
}  // namespace tivane

namespace tivane {
namespace {

// The marker alone decides; no complete record has to follow it. In the second case the length 17
// is 6 for "header", 1 for the NUL and 10 for "SATCODX103". Without it the string would end at the
// NUL and the marker would not be in the text at all. "SATCOD" is one letter short.
TEST(SdxFile, HoldsRecordsWhenTheTextHasAMarker) {
  EXPECT_TRUE(HoldsSdxRecords("header\nSATCODX103..."));
  EXPECT_FALSE(HoldsSdxRecords(std::string("header\0SATCODX103", 17)));
  EXPECT_FALSE(HoldsSdxRecords("SATCOD"));
  EXPECT_FALSE(HoldsSdxRecords(""));
}

}  // namespace
}  // namespace tivane
