// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/InputFormats.h"

#include <gtest/gtest.h>

#include "files/FileKind.h"
#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"
#include "support/ImageBuilder.h"
#include "support/ScriptedReporter.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;

// The builders return byte vectors and recognition takes a string; copying by iterators keeps zero
// bytes, which a C string would cut at.
std::string AsString(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Turns a null format into the word "none", so that the tables below can list a failed recognition
// like any other expected name.
std::string NameOf(const std::string& bytes) {
  const InputFormat* format = RecogniseInput(bytes, bytes.size());
  return format ? format->Name() : "none";
}

constexpr const char* kVdrLine = "One;P:11494:hS0:S19.2E:22000:101:102:0:0:1:1:1:0\n";
// The table gives no orbital position. One test below relies on its being refused for that reason,
// another supplies the position through the file name "Kestrel-7.0E".
constexpr const char* kScanTable =
    "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10719000\n\tSYMBOL_RATE = 27500000\n";
constexpr const char* kSatellitesXml =
    "<?xml version=\"1.0\"?>\n<satellites>\n<sat name=\"A\" position=\"192\">\n"
    "<transponder frequency=\"10744000\" symbol_rate=\"22000000\" polarization=\"0\"/>\n"
    "</sat>\n</satellites>\n";

// Recognition goes by content alone here: no file name is passed. The group line before the VDR
// line and the comment before the scan table check that a format need not start with its first
// real record.
TEST(InputFormats, EveryFormatIsRecognisedByItsContent) {
  const std::pair<std::string, std::string> cases[] = {
      {"dbm", AsString(testing::DbmBuilder().Build())},
      {"sdx", testing::SdxFileText({{}}, "\n")},
      {"satellites-xml", kSatellitesXml},
      {"vdr", std::string(":group\n") + kVdrLine},
      {"scan-table", std::string("# Kestrel\n") + kScanTable},
      {"none", "hello"},
      {"none", ""},
  };
  for (const auto& [name, bytes] : cases) EXPECT_EQ(NameOf(bytes), name) << name;
  // The lookup by name also covers the three image formats, which have no sample in the table
  // above because a later test builds them.
  for (const char* name : {"dbm", "image-current", "image-alternate", "image-programs", "sdx",
                           "satellites-xml", "vdr", "scan-table"}) {
    // The assertion ends the test before the next line could call Name() on a null pointer.
    ASSERT_NE(FindInputFormat(name), nullptr) << name;
    EXPECT_STREQ(FindInputFormat(name)->Name(), name);
  }
  EXPECT_EQ(FindInputFormat("csv"), nullptr);
}

TEST(InputFormats, SatcoDXListsByTheirRecords) {
  const std::string record = testing::SdxRecordText({});
  EXPECT_EQ(NameOf(record), "sdx");
  // A line of free text may come before the first record.
  EXPECT_EQ(NameOf("list of 2026\r\n" + record + "\r\n" + record), "sdx");
  EXPECT_EQ(NameOf("SATCODX"), "sdx");  // a version it cannot read is still one
  // The explicit length of 2 keeps the zero byte in the string. That one byte ahead of the record
  // is enough for the text not to be taken as a list.
  EXPECT_EQ(NameOf(std::string("x\0", 2) + record), "none");
  // The marker counts in capitals only.
  EXPECT_EQ(NameOf("satcodx103"), "none");

  testing::TempFolder folder;
  // Only the first kKindHeadSize bytes are looked at. After 1000 blanks the record is still found;
  // after kKindHeadSize blanks it starts just past the end of the head, and the file is not
  // recognised.
  EXPECT_STREQ(
      RecogniseInputFile(folder.Write("list.txt", std::string(1000, ' ') + record))->Name(), "sdx");
  EXPECT_EQ(RecogniseInputFile(folder.Write("late.txt", std::string(kKindHeadSize, ' ') + record)),
            nullptr);
}

TEST(InputFormats, OfAFileReadsOnlyItsStart) {
  testing::TempFolder folder;
  const std::vector<uint8_t> dbm = testing::DbmBuilder().Build();
  const std::string path = folder.Write("x.bin", std::string(dbm.begin(), dbm.end()));
  EXPECT_STREQ(RecogniseInputFile(path)->Name(), "dbm");
  std::string error;
  EXPECT_EQ(RecogniseInputFile(folder.File("none"), &error), nullptr);
  // The error has to name the file, whose path ends in "none".
  EXPECT_NE(error.find("none"), std::string::npos);
}

TEST(InputFormats, ImagesAreRecognisedByTheirMagic) {
  const ChannelDatabase db = testing::BuildDatabase(1, 1, 2);
  const std::pair<ImageKind, const char*> cases[] = {{ImageKind::Current, "image-current"},
                                                     {ImageKind::Alternate, "image-alternate"},
                                                     {ImageKind::ProgramsOnly, "image-programs"}};
  // The same database is built as each kind of image, so the kind is the only thing that can
  // change the result.
  for (const auto& [kind, name] : cases) {
    EXPECT_EQ(NameOf(AsString(testing::BuildImage(testing::ImageSpecOf(db, kind)))), name);
  }
}

// The three inputs each get one step further: the first cannot be opened, the second opens but
// matches no format, and the third is recognised but lacks a position.
TEST(InputFormats, ReadingAFileSaysWhyItWasNotRead) {
  testing::TempFolder folder;
  ChannelDatabase db;
  std::optional<DbmTemplate> dbmTemplate;
  InputTarget target{db, dbmTemplate};
  ScriptedReporter reporter;
  const InputFormat* format = nullptr;

  const InputResult missing = ReadInputFile(folder.File("none"), target, {}, reporter, &format);
  EXPECT_FALSE(missing.readable);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the detail begins with these words.
  EXPECT_EQ(missing.detail.rfind("cannot open ", 0), 0u) << missing.detail;

  const InputResult text =
      ReadInputFile(folder.Write("notes.txt", "hello"), target, {}, reporter, &format);
  EXPECT_EQ(format, nullptr);
  EXPECT_FALSE(text.loaded);
  EXPECT_EQ(text.message, "Invalid database file!");

  const InputResult noPosition =
      ReadInputFile(folder.Write("table", kScanTable), target, {}, reporter, &format);
  // The format is reported even though the load fails, so a caller can tell an unknown file from a
  // known one that lacks something.
  EXPECT_STREQ(format->Name(), "scan-table");
  EXPECT_FALSE(noPosition.loaded);
  EXPECT_NE(noPosition.detail.find("give its position"), std::string::npos);
}

TEST(InputFormats, ChannelListsAreMergedOrReplaceTheLists) {
  testing::TempFolder folder;
  ChannelDatabase db = testing::BuildDatabase(2, 2, 2);
  std::optional<DbmTemplate> dbmTemplate;
  InputTarget target{db, dbmTemplate};
  ScriptedReporter reporter;
  const std::string path = folder.Write("Kestrel-7.0E", kScanTable);
  // A request left at its defaults merges: the two satellites already there become three, and the
  // two programs stay.
  InputRequest request;
  const InputResult added = ReadInputFile(path, target, request, reporter);
  ASSERT_TRUE(added.loaded);
  ASSERT_TRUE(added.summary.has_value());
  EXPECT_EQ(added.summary->transponders.added, 1);
  EXPECT_EQ(db.SatelliteCount(), 3);
  EXPECT_EQ(db.TvCount() + db.RadioCount(), 2);

  // With replace set, the same file leaves just its own satellite, named after the file. Angles
  // are in tenths of a degree, so 7.0E is 70.
  request.replace = true;
  ASSERT_TRUE(ReadInputFile(path, target, request, reporter).loaded);
  EXPECT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(db.Satellites().front().Name(), "Kestrel-7.0E");
  EXPECT_EQ(db.Satellites().front().Angle(), 70);

  // A list that gives nothing is not loaded.
  request.import.positions = {-300};
  // The XML holds one satellite at 192 and only -300 is chosen, so its one transponder is counted
  // as being on another satellite. The summary is filled in although nothing was loaded.
  const InputResult other =
      ReadInputFile(folder.Write("x.xml", kSatellitesXml), target, request, reporter);
  EXPECT_FALSE(other.loaded);
  EXPECT_EQ(other.summary->otherSatellites, 1);
}

}  // namespace
}  // namespace tivane
