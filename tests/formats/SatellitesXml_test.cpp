// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/SatellitesXml.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <tuple>

#include "files/DbmLoad.h"
#include "files/DbmSave.h"
#include "formats/ListMerge.h"
#include "support/DbmBuilder.h"
#include "support/MergedList.h"
#include "support/ProgramRun.h"
#include "support/RealData.h"
#include "support/ReleasedRead.h"
#include "support/ScriptedReporter.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;

// The sample packs in what the reader has to cope with: a <sat inside a comment, named and numeric
// references, an unknown attribute, both kinds of quotes, attributes spread over two lines, a
// transponder without a frequency, a western position and a satellite that closes itself. Several
// tests below count on exactly these contents.
constexpr const char* kTwoSatellites = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a comment with <sat name="not one"> in it -->
<satellites>
	<sat name="19.2E Kestrel &amp; &#x4B;ite" flags="1" position="192" unknown="x">
		<transponder frequency="10743750" symbol_rate="22000000" polarization="0" fec_inner="3"
		  system="0" modulation="1" />
		<transponder frequency='11229000' symbol_rate="22000000" polarization="1" system="1"
		  pls_mode="0"/>
		<transponder symbol_rate="22000000" polarization="1"/>
	</sat>
	<sat name="30.0W Meridian" flags="0" position="-300">
		<transponder frequency="3900000" symbol_rate="27500000" polarization="2" system="0"/>
	</sat>
	<sat name="Empty" position="100"/>
</satellites>
)";

TEST(SatellitesXml, ReadsSatellitesAndTransponders) {
  const ChannelListRead read = ReadSatellitesXml(kTwoSatellites);
  ASSERT_TRUE(read.ok);
  const ChannelList& list = read.list;
  // The three transponders of the first satellite and the one of the second are counted, including
  // the one that is then left out for want of a frequency.
  EXPECT_EQ(list.recordsRead, 4);
  EXPECT_EQ(list.otherServices, 1);  // the transponder without a frequency
  ASSERT_EQ(list.satellites.size(), 3u);
  const ListSatellite& kestrel = list.satellites[0];
  EXPECT_EQ(kestrel.name, "19.2E Kestrel & Kite");
  EXPECT_EQ(kestrel.position, 192);
  ASSERT_EQ(kestrel.transponders.size(), 2u);
  EXPECT_EQ(kestrel.transponders[0].frequency, 10743750u);
  // The file gives symbol rates in S/s and the list holds kS/s, so 22000000 becomes 22000.
  // Frequencies are in kHz in both and stay as they are.
  EXPECT_EQ(kestrel.transponders[0].symbolRate, 22000u);
  EXPECT_EQ(kestrel.transponders[0].polarisation, 0);
  EXPECT_FALSE(kestrel.transponders[0].dvbS2);
  EXPECT_EQ(kestrel.transponders[1].polarisation, 1);
  EXPECT_TRUE(kestrel.transponders[1].dvbS2);
  EXPECT_EQ(list.satellites[1].position, -300);
  EXPECT_EQ(list.satellites[1].transponders[0].polarisation, 2);
  // A satellite without transponders still gets its entry in the list; it is the merge that does
  // not add it.
  EXPECT_TRUE(list.satellites[2].transponders.empty());
}

// Reads one long text twice, once in one piece and once with a PassedText through which the reader
// reports what it has finished with, and compares a description of both results. The repeated
// block has a comment, references, both kinds of quotes and an incomplete transponder.
TEST(SatellitesXml, AReadThatReleasesWhatItPassedReadsTheSame) {
  const std::string text =
      "<satellites>\n" +
      testing::Repeated(
          "<!-- <sat name=\"no\"> --><sat name=\"# Kestrel &amp; &#x4B;ite\" "
          "position=\"#\">\n\t<transponder frequency=\"10743#\" "
          "symbol_rate=\"22000000\" polarization=\"1\" system=\"1\" "
          "modulation=\"2\" rolloff=\"1\"/>\n\t<transponder symbol_rate=\"1\"/>"
          "<transponder frequency='#' symbol_rate=\"22000000\"/>\n</sat>\n",
          12000) +
      "</satellites>\n";
  const ChannelListRead whole = ReadSatellitesXml(text);
  // Each of the 12000 repetitions gives one satellite. The <sat inside the comment must not be
  // counted, and the check also keeps the comparison below from passing on two empty reads.
  ASSERT_EQ(whole.list.satellites.size(), 12000u);
  EXPECT_EQ(testing::DescribeRead(testing::ReadReleasing(
                text, [](auto t, PassedText passed) { return ReadSatellitesXml(t, passed); })),
            testing::DescribeRead(whole));
}

TEST(SatellitesXml, RecognisedByItsSatElements) {
  EXPECT_TRUE(LooksLikeSatellitesXml(kTwoSatellites));
  EXPECT_TRUE(LooksLikeSatellitesXml("<satellites>"));
  EXPECT_TRUE(LooksLikeSatellitesXml("<sat\tname=\"x\">"));
  // This begins with the same four characters as a <sat element, so the character after them has
  // to decide.
  EXPECT_FALSE(LooksLikeSatellitesXml("<satcodx>"));
  EXPECT_FALSE(LooksLikeSatellitesXml("[CHANNEL]"));
  // Looking like the format is not enough: the same opening tag was recognised above, but a text
  // that yields no satellite is not read successfully.
  EXPECT_FALSE(ReadSatellitesXml("<satellites></satellites>").ok);
  // The text ends inside an attribute value, so the element never closes and nothing can be taken
  // from it.
  EXPECT_FALSE(ReadSatellitesXml("<sat name=\"cut").ok);
}

// A satellites.xml of one satellite, through a DBM file and back, keeps every transponder the
// DBM file can hold (one per polarisation and 2 MHz; the file keeps whole MHz).
TEST(SatellitesXml, OneSatelliteThroughADbmFileAndBack) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  // The list is kept as it was read, since the values that come back are compared with it at the
  // end.
  const ChannelList list = ReadSatellitesXml(kTwoSatellites).list;
  ImportOptions options;
  // Choosing one position is what makes a single satellite come back; DVB-S2 must be let in,
  // because one of the two transponders compared below is DVB-S2.
  options.positions = {192};
  options.includeDvbS2 = true;
  (void)MergeChannelList(db, list, options, reporter);
  testing::TempFolder folder;
  ASSERT_TRUE(SaveDbmFile(folder.File("a.DBM"), db, nullptr).written);
  ChannelDatabase saved;
  std::optional<DbmTemplate> dbmTemplate;
  ASSERT_TRUE(testing::LoadDbmFile(folder.File("a.DBM"), DbmLoadMode::Replace, saved, dbmTemplate).Loaded());

  const ChannelListRead back = ReadSatellitesXml(WriteSatellitesXml(saved).text);
  ASSERT_TRUE(back.ok);
  ASSERT_EQ(back.list.satellites.size(), 1u);
  const ListSatellite& sat = back.list.satellites[0];
  EXPECT_EQ(sat.name, "19.2E Kestrel & Kite");
  EXPECT_EQ(sat.position, 192);
  ASSERT_EQ(sat.transponders.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const ListTransponder& was = list.satellites[0].transponders[i];
    // The integer division drops the part below one MHz: 10743750 / 1000 * 1000 is 10743000, which
    // is what the saved file can still give back.
    EXPECT_EQ(sat.transponders[i].frequency, was.frequency / 1000 * 1000);
    EXPECT_EQ(sat.transponders[i].symbolRate, was.symbolRate);
    EXPECT_EQ(sat.transponders[i].polarisation, was.polarisation);
  }
}

// Imported into a database that already holds the satellite, a satellites.xml updates the
// transponders it matches in place; the programs on them stay linked.
TEST(SatellitesXml, ImportIntoAKnownSatelliteKeepsItsProgramsLinked) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  ListSatellite known;
  known.position = 192;
  known.name = "Astra";
  ListTransponder t;
  // Close to the first transponder of the sample but not equal to it: 250 kHz away, and a symbol
  // rate of 21000 against 22000. That is within the tolerance of the merge, so it must be updated
  // and not added again.
  t.frequency = 10744000;
  t.symbolRate = 21000;
  ListService service;
  service.name = "Kept";
  service.serviceId = 7;
  service.videoPid = 101;
  service.audioPid = 102;
  t.services = {service};
  known.transponders = {t};
  ChannelList before;
  before.satellites = {known};
  (void)MergeChannelList(db, before, {}, reporter);
  // The merge chose this identity, so it is noted here in order to find the same transponder after
  // the second merge.
  const uint16_t tpId = db.Transponders().front().TpID();

  const ImportSummary s =
      MergeChannelList(db, ReadSatellitesXml(kTwoSatellites).list, {}, reporter);
  EXPECT_EQ(s.satellites.updated, 1);
  EXPECT_EQ(s.transponders.updated, 1);
  // The sample's third satellite has no transponders and is not added, so the count stops at two.
  EXPECT_EQ(db.SatelliteCount(), 2);  // 19.2E found again, 30.0W added
  const TransponderNode updated = db.FindTransponder(tpId);
  ASSERT_NE(updated, db.Transponders().end());
  EXPECT_EQ(updated->Freq(), 10743750u);
  EXPECT_EQ(updated->SymbolRate(), 22000u);
  ASSERT_EQ(db.TvCount(), 1);
  EXPECT_EQ(db.TvPrograms().front().TpID(), tpId);
  // An update takes over the tuning but not the satellite's name, which stays as it was in the
  // database.
  EXPECT_EQ(db.Satellites().front().Name(), "Astra");
}

TEST(SatellitesXml, WriterEscapesNamesAndWritesWestPositions) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  (void)MergeChannelList(db, ReadSatellitesXml(kTwoSatellites).list, {}, reporter);
  const std::string xml = WriteSatellitesXml(db).text;
  // The "&" is escaped again on the way out, while the numeric reference for K has become a plain
  // letter. The flags are written as 0 although the sample had 1.
  EXPECT_NE(xml.find("<sat name=\"19.2E Kestrel &amp; Kite\" flags=\"0\" position=\"192\">"),
            std::string::npos);
  EXPECT_NE(xml.find("position=\"-300\""), std::string::npos);
  // The database keeps kS/s, so the writer has to multiply by 1000 again: 27500 becomes 27500000.
  EXPECT_NE(xml.find("<transponder frequency=\"3900000\" symbol_rate=\"27500000\" "
                     "polarization=\"2\""),
            std::string::npos);
}

// xmllint, when installed, says whether the text is well-formed XML: "" when it is or when xmllint
// is missing (with a note), its complaint otherwise.
std::string XmllintComplaint(const std::string& xml) {
  // A machine without the tool must not fail the tests, so the missing check counts as no
  // complaint and only leaves a note in the output.
  if (access("/usr/bin/xmllint", X_OK) != 0) {
    std::cout << "xmllint is not installed: the text is not checked by it\n";
    return "";
  }
  testing::TempFolder folder;
  const std::string path = folder.Write("satellites.xml", xml);
  const auto r = testing::RunProgram("/usr/bin/xmllint", {"--noout", path});
  // The status is added so that a failure without any error output still gives a text that is not
  // empty.
  return r.status == 0 ? "" : r.err + " (status " + std::to_string(r.status) + ")";
}

// Takes the XML through the reader and the merge into a new database. DVB-S2 transponders come
// along, which the test of modulation and roll-off below depends on.
ChannelDatabase ImportedXml(const std::string& xml) {
  return testing::MergedList(ReadSatellitesXml(xml).list, true);
}

// Readers key their tables by position: the C and Ku band satellites of one position are
// written as one <sat> holding the transponders of both.
TEST(SatellitesXml, OneSatElementPerPosition) {
  const ChannelDatabase db = ImportedXml(R"(<satellites>
    <sat name="22.0W Kestrel" position="-220">
      <transponder frequency="11525000" symbol_rate="27500000" polarization="1" system="0"/>
      <transponder frequency="3816200" symbol_rate="257000" polarization="3" system="0"/>
    </sat></satellites>)");
  // This has to hold for the test to mean anything: the position must really be split over two
  // records before the writer can join them again.
  ASSERT_EQ(db.SatelliteCount(), 2);  // Ku and C band
  const WrittenList written = WriteSatellitesXml(db);
  // The complete text is compared, so the order of attributes, the indentation and the final line
  // break are fixed as well. The input has no fec_inner or modulation; they are written as 0 and 1
  // for DVB-S.
  EXPECT_EQ(written.text,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n"
            "\t<sat name=\"22.0W Kestrel\" flags=\"0\" position=\"-220\">\n"
            "\t\t<transponder frequency=\"11525000\" symbol_rate=\"27500000\" polarization=\"1\" "
            "fec_inner=\"0\" system=\"0\" modulation=\"1\"/>\n"
            "\t\t<transponder frequency=\"3816200\" symbol_rate=\"257000\" polarization=\"3\" "
            "fec_inner=\"0\" system=\"0\" modulation=\"1\"/>\n"
            "\t</sat>\n</satellites>\n");
  EXPECT_EQ(XmllintComplaint(written.text), "");
}

// DVB-S2 with its modulation and roll-off is written back in the same run; through a DBM file
// (which keeps no delivery system) the transponder is DVB-S.
TEST(SatellitesXml, DvbS2IsNeverWrittenAsDvbS) {
  // The first transponder names its modulation and roll-off, the second names neither, so both the
  // values carried through and the ones written in their absence can be seen.
  ChannelDatabase db = ImportedXml(R"(<satellites><sat name="Kestrel" position="192">
      <transponder frequency="11229000" symbol_rate="22000000" polarization="1" system="1"
        modulation="2" rolloff="0"/>
      <transponder frequency="11300000" symbol_rate="27500000" polarization="0" system="1"/>
    </sat></satellites>)");
  const std::string sameRun = WriteSatellitesXml(db).text;
  EXPECT_NE(sameRun.find("frequency=\"11229000\" symbol_rate=\"22000000\" polarization=\"1\" "
                         "fec_inner=\"0\" system=\"1\" modulation=\"2\" rolloff=\"0\"/>"),
            std::string::npos)
      << sameRun;
  // Nothing was known of this one but that it is DVB-S2; it is written with modulation 0 and
  // rolloff 3, not with the values of its neighbour.
  EXPECT_NE(sameRun.find("frequency=\"11300000\" symbol_rate=\"27500000\" polarization=\"0\" "
                         "fec_inner=\"0\" system=\"1\" modulation=\"0\" rolloff=\"3\"/>"),
            std::string::npos)
      << sameRun;
  // Both transponders are DVB-S2, so no element may say otherwise.
  EXPECT_EQ(sameRun.find("system=\"0\""), std::string::npos);
  testing::TempFolder folder;
  ASSERT_TRUE(SaveDbmFile(folder.File("a.DBM"), db, nullptr).written);
  ChannelDatabase loaded;
  std::optional<DbmTemplate> dbmTemplate;
  ASSERT_TRUE(testing::LoadDbmFile(folder.File("a.DBM"), DbmLoadMode::Replace, loaded, dbmTemplate).Loaded());
  // The modulation and the system live only in memory. Once the database has been saved and
  // loaded, nothing marks the transponders as DVB-S2, and the writer no longer claims it.
  EXPECT_EQ(WriteSatellitesXml(loaded).text.find("system=\"1\""), std::string::npos);
}

// XML 1.0 holds no C0 control but tab, LF and CR, not even as a reference: they are left out of
// a written name and counted; tab, LF and CR are written as references.
TEST(SatellitesXml, ControlCharactersInNames) {
  // The name holds characters 1, 27 and 9 as references. The reader decodes them, so it is the
  // writer that has to sort them out: the first two are dropped and make the count of 2, the tab
  // goes back as a reference.
  const ChannelDatabase db = ImportedXml(
      "<satellites><sat name=\"A&#1;&#27;B&#9;C\" position=\"192\">"
      "<transponder frequency=\"11229000\" symbol_rate=\"22000000\" polarization=\"1\"/>"
      "</sat></satellites>");
  const WrittenList written = WriteSatellitesXml(db);
  EXPECT_NE(written.text.find("<sat name=\"AB&#9;C\" flags=\"0\" position=\"192\">"),
            std::string::npos)
      << written.text;
  EXPECT_EQ(written.droppedControlCharacters, 2);
  EXPECT_EQ(written.Describe("s.xml"),
            "s.xml: 2 control characters left out of names (XML cannot hold them)");
  // Had a dropped character slipped through, the text would not be well-formed XML.
  EXPECT_EQ(XmllintComplaint(written.text), "");
}

TEST(SatellitesXml, ImpossibleTuningIsSkippedAndCounted) {
  // The first entry has no usable frequency, the second has the largest number 32 bits can hold,
  // and the third asks for 71000 kS/s. Each is skipped and counted, and none of them ends the
  // reading of the satellite.
  const ChannelListRead read = ReadSatellitesXml(R"(<satellites><sat name="K" position="192">
      <transponder frequency="0" symbol_rate="27500000" polarization="0"/>
      <transponder frequency="4294967295" symbol_rate="27500000" polarization="0"/>
      <transponder frequency="11494000" symbol_rate="71000000" polarization="0"/>
      <transponder frequency="11494000" symbol_rate="22000000" polarization="0"/>
    </sat></satellites>)");
  ASSERT_EQ(read.list.satellites.size(), 1u);
  // Four entries less the three impossible ones leave the last.
  EXPECT_EQ(read.list.satellites[0].transponders.size(), 1u);
  EXPECT_EQ(read.list.impossibleTuning, 3);
}

// References end within a few characters: a lone "&" is kept, so are a long or an unknown name.
TEST(SatellitesXml, EntityReferencesInNames) {
  // What cannot be decoded stays in the name exactly as written. In "&&&amp;" the first two signs
  // stand alone and the third starts a reference, which gives three signs. The two references to
  // 10FFFF, the highest Unicode code point, have the same value, but the one padded with zeros is
  // too long and is kept as text.
  struct Case {
    const char* name;
    const char* decoded;
  } cases[] = {
      {"a &amp; b", "a & b"},         {"&#x4B;&#75;", "KK"},        {"& alone", "& alone"},
      {"&&&amp;", "&&&"},             {"&unknown;", "&unknown;"},   {"&#0;", "&#0;"},
      {"&#x10FFFF;", "\xf4\x8f\xbf\xbf"}, {"&#x0000010FFFF;", "&#x0000010FFFF;"},
      {"&verylongname;", "&verylongname;"}, {"tail &amp", "tail &amp"},
  };
  for (const Case& c : cases) {
    // The <sat element stands without a <satellites> around it, which the reader accepts.
    const std::string xml = std::string("<sat name=\"") + c.name + "\" position=\"1\"/>";
    const ChannelListRead read = ReadSatellitesXml(xml);
    // Reading names must not lose the satellite; the assertion also guards the access to element 0
    // below.
    ASSERT_EQ(read.list.satellites.size(), 1u) << c.name;
    EXPECT_EQ(read.list.satellites[0].name, c.decoded) << c.name;
  }
  // Many "&" without a ";" (the time this takes is measured in bench/, not here).
  const std::string many(1 << 16, '&');
  // All 65536 signs must come back: none starts a reference, and none may be lost or doubled.
  EXPECT_EQ(ReadSatellitesXml("<sat name=\"" + many + "\" position=\"1\"/>").list.satellites[0].name,
            many);
}

class RealSatellitesXml : public testing::RealDataTest {};



// The distinct (frequency, polarisation, symbol rate) of the <sat> at `position`, counted from
// the text with patterns of its own (DVB-S2 ones, system="1", only when asked for).
int DistinctTransponders(const std::string& xml, int position, bool withS2) {
  // The closing quote belongs to the pattern, so that a search for 19 does not stop at 192. The
  // search starts from the position attribute, which is enough because only the transponders after
  // it are wanted.
  const size_t from = xml.find("position=\"" + std::to_string(position) + "\"");
  // No count of transponders can be -1, so a satellite that is not in the text cannot be mistaken
  // for one without transponders.
  if (from == std::string::npos) return -1;
  const std::string body = xml.substr(from, xml.find("</sat>", from) - from);
  auto attribute = [](const std::string& element, const std::string& name) {
    // The leading space keeps the name from matching at the end of a longer attribute name.
    const size_t at = element.find(" " + name + "=\"");
    if (at == std::string::npos) return std::string();
    // Skips the space, the name, the equals sign and the opening quote: for "system" that is 6 + 3
    // = 9 characters.
    const size_t value = at + name.size() + 3;
    return element.substr(value, element.find('"', value) - value);
  };
  // The values are compared as text, and the set keeps one of each, which mirrors the rule that
  // entries of one list are one transponder only when identical.
  std::set<std::tuple<std::string, std::string, std::string>> distinct;
  for (size_t at = body.find("<transponder "); at != std::string::npos;
       at = body.find("<transponder ", at + 1)) {
    // Cutting the element at its ">" keeps the attribute search from running on into the next
    // transponder when an attribute is absent.
    const std::string element = body.substr(at, body.find('>', at) - at);
    if (!withS2 && attribute(element, "system") == "1") continue;
    distinct.emplace(attribute(element, "frequency"), attribute(element, "polarization"),
                     attribute(element, "symbol_rate"));
  }
  return static_cast<int>(distinct.size());
}

TEST_F(RealSatellitesXml, CountsOfTheFullList) {
  std::string text = testing::ReadTestFile(testing::RealDataPath("transponders/satellites.xml"));
  const ChannelListRead read = ReadSatellitesXml(text);
  ASSERT_TRUE(read.ok);
  // These totals, like the names and counts below, hold for one particular copy of the file and
  // have to change along with it.
  EXPECT_EQ(read.list.satellites.size(), 208u);
  EXPECT_EQ(read.list.recordsRead, 3368);
  struct Case {
    int position;
    std::string name;
    size_t transponders;
    long dvbS2;
  };
  const Case cases[] = {{192, "19.2E Astra 1N/1P", 89, 52}, {130, "13.0E Hotbird 13F/13G", 73, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto sat = std::find_if(read.list.satellites.begin(), read.list.satellites.end(),
                                  [&](const ListSatellite& s) { return s.position == c.position; });
    ASSERT_NE(sat, read.list.satellites.end());
    EXPECT_EQ(sat->name, c.name);
    // The reader keeps repeated entries, so this is the number as read. The database below can
    // hold fewer, and its count is therefore compared with the distinct entries in the text
    // instead.
    EXPECT_EQ(sat->transponders.size(), c.transponders);
    EXPECT_EQ(std::count_if(sat->transponders.begin(), sat->transponders.end(),
                            [](const ListTransponder& t) { return t.dvbS2; }),
              c.dvbS2);
    // Both settings run on the same list that was read once, each with a database of its own.
    for (bool withS2 : {false, true}) {
      ChannelDatabase db;
      ScriptedReporter reporter;
      ImportOptions options;
      options.positions = {c.position};
      options.includeDvbS2 = withS2;
      const ImportSummary s = MergeChannelList(db, read.list, options, reporter);
      EXPECT_EQ(db.SatelliteCount(), 1);
      EXPECT_EQ(db.TransponderCount(), DistinctTransponders(text, c.position, withS2));
      // These transponders carry no programs, so each one left out counts as one record: 52 at
      // 19.2E when DVB-S2 is not wanted, and none when it is.
      EXPECT_EQ(s.dvbS2, withS2 ? 0 : c.dvbS2);
    }
  }
  // A position of -1771 is 177.1W, close to the end of the range, where a lost sign or a number
  // cut short would show.
  const bool west = std::any_of(read.list.satellites.begin(), read.list.satellites.end(),
                                [](const ListSatellite& s) { return s.position == -1771; });
  EXPECT_TRUE(west);
}


// The two best-known positions with DVB-S2, exported in the same run: one <sat> each, every
// DVB-S2 transponder of the file (counted from its text) written as DVB-S2.
TEST_F(RealSatellitesXml, ExportOfTwoPositionsKeepsDvbS2) {
  const std::string text = testing::ReadTestFile(testing::RealDataPath("transponders/satellites.xml"));
  ChannelDatabase db;
  ScriptedReporter reporter;
  ImportOptions options;
  options.positions = {192, 130};
  options.includeDvbS2 = true;
  (void)MergeChannelList(db, ReadSatellitesXml(text).list, options, reporter);
  const std::string xml = WriteSatellitesXml(db).text;
  // Counts how often a piece of text occurs in the export; each search starts one character after
  // the last match, so it always moves on.
  auto occurrences = [&xml](const std::string& what) {
    int count = 0;
    for (size_t at = xml.find(what); at != std::string::npos; at = xml.find(what, at + 1)) ++count;
    return count;
  };
  const int written = occurrences("system=\"1\"");
  // For each position, the distinct entries with DVB-S2 less those without it are the ones DVB-S2
  // adds. The numbers come from the source text, not from the reader, so an error in the reader
  // cannot hide itself.
  EXPECT_EQ(written, DistinctTransponders(text, 192, true) - DistinctTransponders(text, 192, false) +
                         DistinctTransponders(text, 130, true) - DistinctTransponders(text, 130, false));
  // Every distinct transponder of both positions is written, and the trailing space keeps other
  // uses of the word from being counted.
  EXPECT_EQ(occurrences("<transponder "),
            DistinctTransponders(text, 192, true) + DistinctTransponders(text, 130, true));
  for (const char* position : {"position=\"192\"", "position=\"130\""}) {
    const size_t first = xml.find(position);
    EXPECT_NE(first, std::string::npos);
    // A second match would mean that the two bands of one position had been written as separate
    // elements.
    EXPECT_EQ(xml.find(position, first + 1), std::string::npos) << position;
  }
  EXPECT_EQ(XmllintComplaint(xml), "");
}

}  // namespace
}  // namespace tivane
