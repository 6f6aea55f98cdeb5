// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/SatellitesXml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "files/DbmLoad.h"
#include "files/DbmSave.h"
#include "formats/ListMerge.h"
#include "support/RealData.h"
#include "support/ScriptedReporter.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;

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
  EXPECT_EQ(list.recordsRead, 4);
  EXPECT_EQ(list.otherServices, 1);  // the transponder without a frequency
  ASSERT_EQ(list.satellites.size(), 3u);
  const ListSatellite& kestrel = list.satellites[0];
  EXPECT_EQ(kestrel.name, "19.2E Kestrel & Kite");
  EXPECT_EQ(kestrel.position, 192);
  ASSERT_EQ(kestrel.transponders.size(), 2u);
  EXPECT_EQ(kestrel.transponders[0].frequency, 10743750u);
  EXPECT_EQ(kestrel.transponders[0].symbolRate, 22000u);
  EXPECT_EQ(kestrel.transponders[0].polarisation, 0);
  EXPECT_FALSE(kestrel.transponders[0].dvbS2);
  EXPECT_EQ(kestrel.transponders[1].polarisation, 1);
  EXPECT_TRUE(kestrel.transponders[1].dvbS2);
  EXPECT_EQ(list.satellites[1].position, -300);
  EXPECT_EQ(list.satellites[1].transponders[0].polarisation, 2);
  EXPECT_TRUE(list.satellites[2].transponders.empty());
}

TEST(SatellitesXml, RecognisedByItsSatElements) {
  EXPECT_TRUE(LooksLikeSatellitesXml(kTwoSatellites));
  EXPECT_TRUE(LooksLikeSatellitesXml("<satellites>"));
  EXPECT_TRUE(LooksLikeSatellitesXml("<sat\tname=\"x\">"));
  EXPECT_FALSE(LooksLikeSatellitesXml("<satcodx>"));
  EXPECT_FALSE(LooksLikeSatellitesXml("[CHANNEL]"));
  EXPECT_FALSE(ReadSatellitesXml("<satellites></satellites>").ok);
  EXPECT_FALSE(ReadSatellitesXml("<sat name=\"cut").ok);
}

// A satellites.xml of one satellite, through a DBM file and back, keeps every transponder the
// DBM file can hold (one per polarisation and 2 MHz; the file keeps whole MHz).
TEST(SatellitesXml, OneSatelliteThroughADbmFileAndBack) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  const ChannelList list = ReadSatellitesXml(kTwoSatellites).list;
  ImportOptions options;
  options.positions = {192};
  options.includeDvbS2 = true;
  (void)MergeChannelList(db, list, options, reporter);
  testing::TempFolder folder;
  ASSERT_TRUE(SaveDbmFile(folder.File("a.DBM"), db, nullptr).written);
  ChannelDatabase saved;
  std::optional<DbmTemplate> dbmTemplate;
  ASSERT_TRUE(LoadDbmFile(folder.File("a.DBM"), DbmLoadMode::Replace, saved, dbmTemplate).Loaded());

  const ChannelListRead back = ReadSatellitesXml(WriteSatellitesXml(saved));
  ASSERT_TRUE(back.ok);
  ASSERT_EQ(back.list.satellites.size(), 1u);
  const ListSatellite& sat = back.list.satellites[0];
  EXPECT_EQ(sat.name, "19.2E Kestrel & Kite");
  EXPECT_EQ(sat.position, 192);
  ASSERT_EQ(sat.transponders.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const ListTransponder& was = list.satellites[0].transponders[i];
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
  const uint16_t tpId = db.Transponders().front().TpID();

  const ImportSummary s =
      MergeChannelList(db, ReadSatellitesXml(kTwoSatellites).list, {}, reporter);
  EXPECT_EQ(s.satellites.updated, 1);
  EXPECT_EQ(s.transponders.updated, 1);
  EXPECT_EQ(db.SatelliteCount(), 2);  // 19.2E found again, 30.0W added
  const TransponderNode updated = db.FindTransponder(tpId);
  ASSERT_NE(updated, db.Transponders().end());
  EXPECT_EQ(updated->Freq(), 10743750u);
  EXPECT_EQ(updated->SymbolRate(), 22000u);
  ASSERT_EQ(db.TvCount(), 1);
  EXPECT_EQ(db.TvPrograms().front().TpID(), tpId);
  EXPECT_EQ(db.Satellites().front().Name(), "Astra");
}

TEST(SatellitesXml, WriterEscapesNamesAndWritesWestPositions) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  (void)MergeChannelList(db, ReadSatellitesXml(kTwoSatellites).list, {}, reporter);
  const std::string xml = WriteSatellitesXml(db);
  EXPECT_NE(xml.find("<sat name=\"19.2E Kestrel &amp; Kite\" flags=\"0\" position=\"192\">"),
            std::string::npos);
  EXPECT_NE(xml.find("position=\"-300\""), std::string::npos);
  EXPECT_NE(xml.find("<transponder frequency=\"3900000\" symbol_rate=\"27500000\" "
                     "polarization=\"2\""),
            std::string::npos);
}

class RealSatellitesXml : public testing::RealDataTest {};

// The distinct (frequency, polarisation, symbol rate) of the <sat> at `position`, counted from
// the text with patterns of its own (DVB-S2 ones, system="1", only when asked for).
int DistinctTransponders(const std::string& xml, int position, bool withS2) {
  const std::regex sat("<sat [^>]*position=\"" + std::to_string(position) + "\"[^>]*>");
  std::smatch found;
  if (!std::regex_search(xml, found, sat)) return -1;
  const size_t from = static_cast<size_t>(found.position(0));
  const std::string body = xml.substr(from, xml.find("</sat>", from) - from);
  const std::regex transponder("<transponder [^>]*>");
  auto attribute = [](const std::string& element, const std::string& name) {
    std::smatch value;
    return std::regex_search(element, value, std::regex(" " + name + "=\"([^\"]*)\""))
               ? value[1].str()
               : std::string();
  };
  std::set<std::tuple<std::string, std::string, std::string>> distinct;
  for (auto it = std::sregex_iterator(body.begin(), body.end(), transponder);
       it != std::sregex_iterator(); ++it) {
    const std::string element = it->str();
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
    EXPECT_EQ(sat->transponders.size(), c.transponders);
    EXPECT_EQ(std::count_if(sat->transponders.begin(), sat->transponders.end(),
                            [](const ListTransponder& t) { return t.dvbS2; }),
              c.dvbS2);
    for (bool withS2 : {false, true}) {
      ChannelDatabase db;
      ScriptedReporter reporter;
      ImportOptions options;
      options.positions = {c.position};
      options.includeDvbS2 = withS2;
      const ImportSummary s = MergeChannelList(db, read.list, options, reporter);
      EXPECT_EQ(db.SatelliteCount(), 1);
      EXPECT_EQ(db.TransponderCount(), DistinctTransponders(text, c.position, withS2));
      EXPECT_EQ(s.dvbS2, withS2 ? 0 : c.dvbS2);
    }
  }
  const bool west = std::any_of(read.list.satellites.begin(), read.list.satellites.end(),
                                [](const ListSatellite& s) { return s.position == -1771; });
  EXPECT_TRUE(west);
}

}  // namespace
}  // namespace tivane
