// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sdx/SdxRecord.h"

#include <gtest/gtest.h>

#include "support/SdxBuilder.h"

namespace tivane {
namespace {

using testing::SdxFields;
using testing::SdxRecordText;

// Checks the parser of one SDX record: a builder turns named fields into the record's text, and
// the tests compare the status and entry that come back. Tests of the text helpers and of the
// record length call those functions directly. The builder's default fields already make a record
// that parses, so a test sets just the columns it is about and a changed result points to them.
SdxParseResult Parse(const SdxFields& fields) { return ParseSdxRecord(SdxRecordText(fields)); }

// Reading stops at the first character that is not a digit, so "12a4" gives 12 and a leading blank
// gives 0. An empty or underscored field gives 0 too, which a caller cannot tell from a real zero.
TEST(SdxRecord, ParseDigitsReadsTheLeadingDigits) {
  struct Case {
    std::string field;
    int value;
  };
  const Case cases[] = {{"00123", 123}, {" 123", 0},      {"12a4", 12}, {"____", 0},
                        {"", 0},        {"99999", 99999}, {"7_", 7}};
  for (const Case& c : cases) EXPECT_EQ(ParseDigits(c.field), c.value) << c.field;
}

TEST(SdxRecord, TrimRightRemovesTrailingBlanksAndUnderscores) {
  struct Case {
    std::string field;
    std::string trimmed;
  };
  // Cutting stops at the first other character from the right, so the underscore in "A_B" stays. A
  // NUL stops it too: the last case loses just its blank, and needs explicit lengths because a
  // literal would end at the NUL.
  const Case cases[] = {{"ABC_____", "ABC"},
                        {"AB \t\r\n", "AB"},
                        {"A_B", "A_B"},
                        {"____", ""},
                        {" X  ", " X"},
                        {"", ""},
                        {std::string("AB\0 ", 4), std::string("AB\0", 3)}};
  for (const Case& c : cases) EXPECT_EQ(TrimRight(c.field), c.trimmed) << c.field;
}

// The length includes the line break: a 103 record is 127 characters of text plus one. An unknown
// or incomplete version gives 0.
TEST(SdxRecord, RecordLengthFollowsTheVersion) {
  EXPECT_EQ(SdxRecordLength("103"), 128u);
  EXPECT_EQ(SdxRecordLength("104"), 132u);
  EXPECT_EQ(SdxRecordLength("110"), 328u);
  EXPECT_EQ(SdxRecordLength("105"), 133u);
  EXPECT_EQ(SdxRecordLength("107"), 0u);
  EXPECT_EQ(SdxRecordLength("10"), 0u);
}

TEST(SdxRecord, ReadsEveryColumnOfAVersion103Record) {
  SdxFields f;
  f.satelliteName = "ASTRA 19.2E";
  f.frequencyKhz = 12551500;
  f.polarisation = '1';
  // The split falls inside a word, so the join must add no blank.
  f.nameFirst = "Das Erst";
  f.nameSecond = "e HD";
  f.orbitalPosition = 192;
  f.symbolRate = 22000;
  f.videoPid = 5101;
  f.audioPid = 5102;
  f.pcrPid = 5100;
  f.serviceId = 10301;
  f.networkId = 1;
  f.transportStreamId = 1019;
  const SdxParseResult r = Parse(f);
  ASSERT_EQ(r.status, SdxParseStatus::EntryReady);
  EXPECT_EQ(r.length, 128u);
  const SdxEntry& e = r.entry;
  EXPECT_EQ(e.satelliteName, "ASTRA 19.2E");
  EXPECT_EQ(e.frequency, 12551500);
  EXPECT_EQ(e.polarisation, 0);
  EXPECT_EQ(e.programName, "Das Erste HD");
  EXPECT_EQ(e.orbitalPosition, 192);
  EXPECT_EQ(e.symbolRate, 22000);
  EXPECT_EQ(e.videoPid, 5101);
  EXPECT_EQ(e.audioPid, 5102);
  EXPECT_EQ(e.pcrPid, 5100);
  EXPECT_EQ(e.serviceId, 10301);
  EXPECT_EQ(e.networkId, 1);
  EXPECT_EQ(e.transportStreamId, 1019);
  EXPECT_EQ(e.pmtPid, kSdxNoPid);
  EXPECT_EQ(e.ac3Pid, kSdxNoPid);
  EXPECT_EQ(e.teletextPid, kSdxNoPid);
  EXPECT_EQ(e.subtitlePid, kSdxNoPid);
  EXPECT_FALSE(e.radio);
  EXPECT_FALSE(e.scrambled);
}

TEST(SdxRecord, PidsOfTheLongerVersions) {
  SdxFields f;
  f.pmtPid = 4321;
  f.teletextPid = 77;
  f.ac3Pid = 88;
  // The fields stay the same for both versions: 104 yields the PMT PID alone, 110 all three.
  f.version = "104";
  SdxParseResult r = Parse(f);
  ASSERT_EQ(r.status, SdxParseStatus::EntryReady);
  EXPECT_EQ(r.length, 132u);
  EXPECT_EQ(r.entry.pmtPid, 4321);
  EXPECT_EQ(r.entry.teletextPid, kSdxNoPid);
  EXPECT_EQ(r.entry.ac3Pid, kSdxNoPid);
  f.version = "110";
  r = Parse(f);
  ASSERT_EQ(r.status, SdxParseStatus::EntryReady);
  EXPECT_EQ(r.length, 328u);
  EXPECT_EQ(r.entry.pmtPid, 4321);
  EXPECT_EQ(r.entry.teletextPid, 77);
  EXPECT_EQ(r.entry.ac3Pid, 88);
}

TEST(SdxRecord, PolarisationColumn) {
  // 0 and 1 change places between column and entry; 2 and 3 keep their value.
  const std::pair<char, int> cases[] = {{'1', 0}, {'0', 1}, {'2', 2}, {'3', 3}};
  for (const auto& [column, value] : cases) {
    SdxFields f;
    f.polarisation = column;
    EXPECT_EQ(Parse(f).entry.polarisation, value) << column;
  }
}

TEST(SdxRecord, NamesAreTrimmedJoinedAndCut) {
  struct Case {
    std::string satellite, first, second;
    std::string satelliteName, programName;
  };
  // The first part is trimmed before the join, so "ABC_____" leaves no gap. Names end at 15
  // characters: 8 and 12 joined make 20, and five are dropped. The bytes 0x05 and 0xFC pass
  // unchanged.
  const Case cases[] = {
      {"HOTBIRD___", "ABC_____", "0123456789  ", "HOTBIRD", "ABC0123456789"},
      {"SAT", "ABCDEFGH", "IJKLMNOPQRST", "SAT", "ABCDEFGHIJKLMNO"},
      {"ABCDEFGHIJKLMNOPQR", "X", "", "ABCDEFGHIJKLMNO", "X"},
      {"\x05"
       "T\xfcrksat",
       "\x05"
       "TRT 1",
       "",
       "\x05"
       "T\xfcrksat",
       "\x05"
       "TRT 1"},
  };
  for (const Case& c : cases) {
    SdxFields f;
    f.satelliteName = c.satellite;
    f.nameFirst = c.first;
    f.nameSecond = c.second;
    const SdxParseResult r = Parse(f);
    ASSERT_EQ(r.status, SdxParseStatus::EntryReady) << c.first;
    EXPECT_EQ(r.entry.satelliteName, c.satelliteName);
    EXPECT_EQ(r.entry.programName, c.programName);
  }
}

TEST(SdxRecord, ScramblingColumnIsSetWhenNotBlank) {
  const std::pair<std::string, bool> cases[] = {
      {"LCKD", true}, {"____", false}, {"    ", false}, {"X___", true}, {" X  ", true}};
  for (const auto& [column, scrambled] : cases) {
    SdxFields f;
    f.scrambling = column;
    EXPECT_EQ(Parse(f).entry.scrambled, scrambled) << column;
  }
}

TEST(SdxRecord, SkipRules) {
  struct Case {
    const char* what;
    std::string version;
    char type;
    std::string name;
    int video, audio, ac3;
    SdxParseStatus status;
  };
  using S = SdxParseStatus;
  // Where two rules apply, the name goes first: DUMMY without PIDs is Skipped, not WithoutPids.
  // Version 104 passes without PIDs; 103, 105 and 110 need one, and in 110 an AC3 PID is enough. A
  // PID of -1 stands for a column of underscores.
  const Case cases[] = {
      {"TV", "103", 'T', "PROG", 1, 2, 0, S::EntryReady},
      {"radio", "103", 'R', "PROG", 0, 2, 0, S::EntryReady},
      {"data service", "103", 'D', "PROG", 1, 2, 0, S::Skipped},
      {"lower-case type", "103", 't', "PROG", 1, 2, 0, S::Skipped},
      {"DUMMY name", "103", 'T', "DUMMY 12", 1, 2, 0, S::Skipped},
      {"dummy in lower case", "103", 'T', "dummy", 1, 2, 0, S::EntryReady},
      {"103 without PIDs", "103", 'T', "PROG", 0, 0, 0, S::WithoutPids},
      {"103 PIDs as underscores", "103", 'T', "PROG", -1, -1, 0, S::WithoutPids},
      {"103 video only", "103", 'T', "PROG", 1, 0, 0, S::EntryReady},
      {"104 without PIDs", "104", 'T', "PROG", 0, 0, 0, S::EntryReady},
      {"110 without PIDs", "110", 'T', "PROG", 0, 0, 0, S::WithoutPids},
      {"110 AC3 only", "110", 'T', "PROG", 0, 0, 3, S::EntryReady},
      {"version 105", "105", 'T', "PROG", 1, 2, 0, S::EntryReady},
      {"105 without PIDs", "105", 'T', "PROG", -1, -1, 0, S::WithoutPids},
      {"DUMMY without PIDs", "103", 'T', "DUMMY", -1, -1, 0, S::Skipped},
      {"version 107", "107", 'T', "PROG", 1, 2, 0, S::FormatError},
      {"version 10x", "10x", 'T', "PROG", 1, 2, 0, S::FormatError},
  };
  for (const Case& c : cases) {
    SdxFields f;
    f.version = c.version;
    f.serviceType = c.type;
    f.nameFirst = c.name;
    f.videoPid = c.video;
    f.audioPid = c.audio;
    f.ac3Pid = c.ac3;
    EXPECT_EQ(Parse(f).status, c.status) << c.what;
  }
}

TEST(SdxRecord, RadioFlagFollowsTheServiceType) {
  SdxFields f;
  f.serviceType = 'R';
  EXPECT_TRUE(Parse(f).entry.radio);
}

TEST(SdxRecord, TextThatDoesNotHoldTheWholeRecordIsAFormatError) {
  const std::string record = SdxRecordText({});
  EXPECT_EQ(ParseSdxRecord(record.substr(0, 126)).status, SdxParseStatus::FormatError);
  // The line break is not part of the record's text.
  EXPECT_EQ(ParseSdxRecord(record.substr(0, 127)).status, SdxParseStatus::EntryReady);
  // Breaks off after two of the version's three characters.
  EXPECT_EQ(ParseSdxRecord("SATCODX10").status, SdxParseStatus::FormatError);
  EXPECT_EQ(ParseSdxRecord("").status, SdxParseStatus::FormatError);
  // Just the case of the signature differs from a good record.
  EXPECT_EQ(ParseSdxRecord("satcodx" + record.substr(7)).status, SdxParseStatus::FormatError);
  EXPECT_EQ(ParseSdxRecord(record).status, SdxParseStatus::EntryReady);
}

TEST(SdxRecord, NulInsideANameEndsIt) {
  SdxFields f;
  // The explicit length keeps the text behind the NUL. TrimRight would leave this string as it is,
  // so the name is cut by another step.
  f.nameFirst = std::string("AB\0CD", 5);
  EXPECT_EQ(Parse(f).entry.programName, "AB");
}

}  // namespace
}  // namespace tivane
