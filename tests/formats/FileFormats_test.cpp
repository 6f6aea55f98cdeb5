// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FileFormats.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "files/FileKind.h"
#include "formats/ChannelListFormat.h"
#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"
#include "support/ImageBuilder.h"
#include "support/ScriptedReporter.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;

// Checks the table of file formats and the way from a file on disk into a ChannelDatabase.
// ReadAndRecognise reads a file and keeps its bytes together with the format found in them, and
// ReadRecognised takes both and fills the lists behind an InputTarget; ReadInputFile does the
// whole way in one call. The results tell apart a file that cannot be opened, one of no known
// format, and one that was recognised but not loaded. Other tests hold every format to its
// declared capabilities and follow channel lists as they are merged or replace what was there.
std::string AsString(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// A null format becomes "none", so a table of cases can expect a miss in the same way as a hit.
std::string NameOf(const std::string& bytes) {
  const FileFormat* format = RecogniseInput(bytes, bytes.size());
  return format ? format->Name() : "none";
}

// The S0 after the polarisation letter marks a DVB-S transponder; S1 would mark DVB-S2. The
// chooser test counts the two separately.
constexpr const char* kVdrLine = "One;P:11494:hS0:S19.2E:22000:101:102:0:0:1:1:1:0\n";
// A scan table describes transponders but names no satellite and no position. That makes it the
// sample for the tests in which the position has to come from elsewhere.
constexpr const char* kScanTable =
    "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10719000\n\tSYMBOL_RATE = 27500000\n";
constexpr const char* kSatellitesXml =
    "<?xml version=\"1.0\"?>\n<satellites>\n<sat name=\"A\" position=\"192\">\n"
    "<transponder frequency=\"10744000\" symbol_rate=\"22000000\" polarization=\"0\"/>\n"
    "</sat>\n</satellites>\n";

TEST(FileFormats, EveryFormatIsRecognisedByItsContent) {
  // Three image formats and html are left out here: the images have a test of their own, and html
  // can only be written.
  const std::pair<std::string, std::string> cases[] = {
      {"dbm", AsString(testing::DbmBuilder().Build())},
      {"sdx", testing::SdxFileText({{}}, "\n")},
      {"satellites-xml", kSatellitesXml},
      {"vdr", std::string(":group\n") + kVdrLine},
      {"scan-table", std::string("# Kestrel\n") + kScanTable},
      {"csv", "Position,Frequency,Polarisation,Service ID,Name\r\n19.2E,11494,H,1,One\r\n"},
      {"none", "hello"},
      {"none", ""},
  };
  for (const auto& [name, bytes] : cases) EXPECT_EQ(NameOf(bytes), name) << name;
  for (const char* name : {"dbm", "image-current", "image-alternate", "image-programs", "sdx",
                           "satellites-xml", "vdr", "scan-table", "csv", "html"}) {
    ASSERT_NE(FindFileFormat(name), nullptr) << name;
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    EXPECT_STREQ(FindFileFormat(name)->Name(), name);
  }
  EXPECT_EQ(FindFileFormat("xls"), nullptr);
}

TEST(FileFormats, EachSaysWhatItOffers) {
  struct Case {
    const char* name;
    const char* displayName;
    bool reads, writes, channelList, choosesSatellites, needsPosition, sdxOptions;
  };
  // The flags stand in the order of the struct: reads, writes, channelList, choosesSatellites,
  // needsPosition, sdxOptions. They are spelled out for each format, so one that gains or loses a
  // capability needs its row changed too. The import and export tests lean on these values, for
  // example on scan-table needing a position.
  const Case cases[] = {
      {"dbm", "DBM file", true, false, false, false, false, false},
      {"image-current", "database image", true, false, false, false, false, false},
      {"image-alternate", "database image", true, false, false, false, false, false},
      {"image-programs", "database image", true, false, false, false, false, false},
      {"sdx", "SatcoDX list", true, false, true, false, false, true},
      {"satellites-xml", "satellites.xml", true, true, true, true, false, false},
      {"vdr", "VDR channels.conf", true, true, true, true, false, false},
      {"scan-table", "DVB scan table", true, false, true, false, true, false},
      {"csv", "CSV channel sheet", true, true, true, false, false, false},
      {"html", "HTML channel list", false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    const FileFormat* format = FindFileFormat(c.name);
    ASSERT_NE(format, nullptr) << c.name;
    EXPECT_STREQ(format->DisplayName(), c.displayName);
    EXPECT_EQ(format->Has(Capability::Reads), c.reads) << c.name;
    EXPECT_EQ(format->Has(Capability::Writes), c.writes) << c.name;
    EXPECT_EQ(format->Has(Capability::ChannelList), c.channelList) << c.name;
    EXPECT_EQ(format->Has(Capability::ChoosesSatellites), c.choosesSatellites) << c.name;
    EXPECT_EQ(format->Has(Capability::NeedsPosition), c.needsPosition) << c.name;
    EXPECT_EQ(format->Has(Capability::SdxOptions), c.sdxOptions) << c.name;
    EXPECT_FALSE(format->NameFilter().patterns.empty()) << c.name;
  }
  // Export offers exactly the formats that write, each with the name its save dialog offers.
  std::vector<std::string> writers, offered;
  for (const FileFormat* format : FileFormats()) {
    if (format->Has(Capability::Writes)) writers.push_back(format->Name());
  }
  for (const FileFormat* format : WritingFormats()) {
    offered.push_back(format->Name());
    EXPECT_NE(std::string(format->DefaultFileName()), "") << format->Name();
  }
  // Both lists are sorted before they are compared, so the test fixes which formats are offered
  // but not their order.
  std::sort(writers.begin(), writers.end());
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, writers);
}

TEST(FileFormats, ListsThatChooseSatellitesCountTheirTransponders) {
  // One and Two are both at 19.2E and Three is at 0.8W, which makes two satellites. One has S0 and
  // Two has S1, so the first satellite counts one DVB-S and one DVB-S2 transponder.
  const std::string vdr = std::string(kVdrLine) +
                          "Two;P:11700:vS1:S19.2E:27500:201:202:0:0:2:1:2:0\n"
                          "Three;P:12000:hS0:S0.8W:27500:301:302:0:0:3:1:3:0\n";
  // The chooser's satellites come from the list parsed once for the import.
  const auto choicesOf = [](const char* format, std::string_view text) {
    return SatelliteChoices(
        FindFileFormat(format)->ParseList(FileBytes(text.begin(), text.end()), "list", {}));
  };
  const auto vdrSatellites = choicesOf("vdr", vdr);
  ASSERT_TRUE(vdrSatellites.has_value());
  ASSERT_EQ(vdrSatellites->size(), 2u);
  EXPECT_EQ((*vdrSatellites)[0].position, 192);
  EXPECT_EQ((*vdrSatellites)[0].dvbS, 1);
  EXPECT_EQ((*vdrSatellites)[0].dvbS2, 1);
  const auto xmlSatellites = choicesOf("satellites-xml", kSatellitesXml);
  ASSERT_TRUE(xmlSatellites.has_value());
  ASSERT_EQ(xmlSatellites->size(), 1u);
  EXPECT_EQ((*xmlSatellites)[0].name, "A");
  EXPECT_FALSE(choicesOf("satellites-xml", "<nothing/>").has_value());
  // This list is valid, but its format does not have ChoosesSatellites, so there is no choice to
  // offer. The line above gets the same empty result for another reason: its text holds no
  // satellite list.
  EXPECT_FALSE(choicesOf("sdx", testing::SdxFileText({{}}, "\n")).has_value());
}

TEST(FileFormats, SatcoDXListsByTheirRecords) {
  const std::string record = testing::SdxRecordText({});
  EXPECT_EQ(NameOf(record), "sdx");
  // The record need not come first: a heading line may stand before it.
  EXPECT_EQ(NameOf("list of 2026\r\n" + record + "\r\n" + record), "sdx");
  EXPECT_EQ(NameOf("SATCODX"), "sdx");  // a version it cannot read is still one
  // The length is given because a std::string made from the bare literal would stop at the NUL.
  // With a NUL ahead of the record the content no longer counts as a text list.
  EXPECT_EQ(NameOf(std::string("x\0", 2) + record), "none");
  // The marker is matched in capitals only.
  EXPECT_EQ(NameOf("satcodx103"), "none");

  testing::TempFolder folder;
  // Only the start of a file is looked at.
  const RecognisedInput early =
      ReadAndRecognise(folder.Write("list.txt", std::string(1000, ' ') + record));
  EXPECT_STREQ(early.format->Name(), "sdx");
  EXPECT_FALSE(early.failed.has_value());
  // Exactly kKindHeadSize spaces put the record's first byte just behind the part that is
  // examined, while the 1000 spaces of the first file leave it inside.
  const RecognisedInput late =
      ReadAndRecognise(folder.Write("late.txt", std::string(kKindHeadSize, ' ') + record));
  EXPECT_EQ(late.format, nullptr);
  ASSERT_TRUE(late.failed.has_value());
  EXPECT_EQ(late.failed->message, "Invalid database file!");
}

TEST(FileFormats, AFileIsReadOnceAndRecognisedFromItsBytes) {
  testing::TempFolder folder;
  const std::vector<uint8_t> dbm = testing::DbmBuilder().Build();
  const std::string path = folder.Write("x.bin", std::string(dbm.begin(), dbm.end()));
  RecognisedInput input = ReadAndRecognise(path);
  EXPECT_STREQ(input.format->Name(), "dbm");
  // The whole file must be kept and not just the part needed to recognise it, since the later read
  // has nothing else to work from.
  EXPECT_EQ(input.bytes, testing::AsFileBytes(dbm));
  // Reading goes on from the bytes: the file is not opened again.
  std::filesystem::remove(path);
  ChannelDatabase db;
  std::optional<DbmTemplate> dbmTemplate;
  InputTarget target{db, dbmTemplate};
  ScriptedReporter reporter;
  // The move gives the bytes away, so input must not be used afterwards. By now path is no more
  // than a name, as the file behind it was removed above.
  const InputResult r = ReadRecognised(std::move(input), path, target, {}, reporter);
  EXPECT_TRUE(r.loaded);
  EXPECT_EQ(r.format, &DbmFormat());
  // A refused kind is recognised but not read.
  const InputResult refused = ReadRecognised(ReadAndRecognise(folder.Write("t", kScanTable)), "t",
                                             target, {}, reporter, Capability::ChannelList);
  // scan-table has Capability::ChannelList, the kind that the last argument refuses. The format is
  // still reported, so a caller can say what the file was.
  EXPECT_STREQ(refused.format->Name(), "scan-table");
  EXPECT_FALSE(refused.loaded);
  EXPECT_EQ(refused.message, "Invalid database file!");

  const RecognisedInput missing = ReadAndRecognise(folder.File("none"));
  ASSERT_TRUE(missing.failed.has_value());
  // failed is also set for a file that was read but matched no format; readable is what separates
  // the two.
  EXPECT_FALSE(missing.failed->readable);
  EXPECT_NE(missing.failed->detail.find("none"), std::string::npos);
}

TEST(FileFormats, ImagesAreRecognisedByTheirMagic) {
  const ChannelDatabase db = testing::BuildDatabase(1, 1, 2);
  // All three images are built from the same database, so only the kind can decide which format is
  // found. Their display names are equal, which is why the test compares Name.
  const std::pair<ImageKind, const char*> cases[] = {{ImageKind::Current, "image-current"},
                                                     {ImageKind::Alternate, "image-alternate"},
                                                     {ImageKind::ProgramsOnly, "image-programs"}};
  for (const auto& [kind, name] : cases) {
    EXPECT_EQ(NameOf(AsString(testing::BuildImage(testing::ImageSpecOf(db, kind)))), name);
  }
}

TEST(FileFormats, ReadingAFileSaysWhyItWasNotRead) {
  testing::TempFolder folder;
  ChannelDatabase db;
  std::optional<DbmTemplate> dbmTemplate;
  InputTarget target{db, dbmTemplate};
  ScriptedReporter reporter;
  const InputResult missing = ReadInputFile(folder.File("none"), target, {}, reporter);
  EXPECT_FALSE(missing.readable);
  // A search with rfind from position 0 can match only at the very start, so the result 0 means
  // that the detail begins with these words.
  EXPECT_EQ(missing.detail.rfind("cannot open ", 0), 0u) << missing.detail;
  // Open DBM File of a file that is not there: nothing changes, and no template stays behind.
  {
    ChannelDatabase kept = testing::BuildDatabase(2, 2, 2);
    std::optional<DbmTemplate> blank = DbmTemplate::Blank();
    // The target refers to these two variables and does not copy them, which is why blank can be
    // found empty after the call.
    InputTarget into{kept, blank};
    InputRequest replacing;
    // With replace set, a successful read would throw the old lists away. A failed one has to
    // leave them alone, so both satellites and both programs are still there, but the template is
    // cleared all the same.
    replacing.replace = true;
    const InputResult r = DbmFormat().Read(folder.File("missing.DBM"), into, replacing, reporter);
    EXPECT_FALSE(r.readable);
    EXPECT_EQ(r.message, "Invalid database file!");
    EXPECT_NE(r.detail.find("missing.DBM"), std::string::npos) << r.detail;
    EXPECT_EQ(kept.SatelliteCount(), 2);
    EXPECT_EQ(kept.TvCount() + kept.RadioCount(), 2);
    EXPECT_FALSE(blank);
  }

  const InputResult text =
      ReadInputFile(folder.Write("notes.txt", "hello"), target, {}, reporter);
  EXPECT_EQ(text.format, nullptr);
  EXPECT_FALSE(text.loaded);
  EXPECT_EQ(text.message, "Invalid database file!");

  // Neither the request nor the file name "table" gives a position, so the format is recognised
  // but its transponder cannot be placed on a satellite.
  const InputResult noPosition =
      ReadInputFile(folder.Write("table", kScanTable), target, {}, reporter);
  EXPECT_STREQ(noPosition.format->Name(), "scan-table");
  EXPECT_FALSE(noPosition.loaded);
  EXPECT_NE(noPosition.detail.find("give its position"), std::string::npos);
}

TEST(FileFormats, ChannelListsAreMergedOrReplaceTheLists) {
  testing::TempFolder folder;
  ChannelDatabase db = testing::BuildDatabase(2, 2, 2);
  std::optional<DbmTemplate> dbmTemplate;
  InputTarget target{db, dbmTemplate};
  ScriptedReporter reporter;
  // Here the file name supplies what the table lacks: the satellite is called Kestrel-7.0E and its
  // angle is 70, in tenths of a degree.
  const std::string path = folder.Write("Kestrel-7.0E", kScanTable);
  InputRequest request;
  const InputResult added = ReadInputFile(path, target, request, reporter);
  ASSERT_TRUE(added.loaded);
  ASSERT_TRUE(added.summary.has_value());
  EXPECT_EQ(added.summary->transponders.added, 1);
  // Merging adds the new satellite to the two already there and leaves the two programs as they
  // were.
  EXPECT_EQ(db.SatelliteCount(), 3);
  EXPECT_EQ(db.TvCount() + db.RadioCount(), 2);

  request.replace = true;
  // The same file is read again, now in place of the lists: of the three satellites only the one
  // from the file remains.
  ASSERT_TRUE(ReadInputFile(path, target, request, reporter).loaded);
  EXPECT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(db.Satellites().front().Name(), "Kestrel-7.0E");
  EXPECT_EQ(db.Satellites().front().Angle(), 70);

  // A list that gives nothing is not loaded.
  request.import.positions = {-300};
  const InputResult other =
      ReadInputFile(folder.Write("x.xml", kSatellitesXml), target, request, reporter);
  EXPECT_FALSE(other.loaded);
  // The only satellite in the file is at 192, which is not among the chosen positions, so it is
  // counted here as passed over. The summary is filled in even though nothing was loaded.
  EXPECT_EQ(other.summary->otherSatellites, 1);
}

}  // namespace
}  // namespace tivane
