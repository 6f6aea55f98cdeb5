// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/VdrChannels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "db/DisplayTexts.h"
#include "files/DbmLoad.h"
#include "files/DbmSave.h"
#include "formats/ListMerge.h"
#include "support/DbmBuilder.h"
#include "support/MergedList.h"
#include "support/RealData.h"
#include "support/ReleasedRead.h"
#include "support/ScriptedReporter.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;

// Channels invented for these tests, written the way VDR writes them.
constexpr const char* kChannels =
    ":Tivane group\n"
    "Tivane Eins,TV1;Tivane Media:11494:hC34M2O0S0:S19.2E:22000:101+102=2:103=deu@3,104=eng;"
    "105=deu@106:106;107=deu:1702,0D05:28006:1:1101:0\n"
    "Radio Sieben;Tivane:12188:VC34M2O0S0:S0.8W:27500:0:201=deu:0:0:12007:1:1089:0\r\n"
    "Wide|Angle HD;X:12460:hC23M5O35S1:S19.2E:27500:301=27:302=deu@3:303:0:1201:1:1001:0\n"
    "Tivane Zwei;Tivane Media:11494:hC34M2O0S0:S19.2E:22000:111=2:113=deu:0:0:28007:1:1101:0\n"
    "Cable One:410000:M256:C:6900:401:402:0:0:1:2:3:0\n"
    "\n";

std::string LoadThroughDbm(ChannelDatabase& db, const testing::TempFolder& folder,
                           const std::string& name, ChannelDatabase& loaded) {
  const std::string path = folder.File(name);
  EXPECT_TRUE(SaveDbmFile(path, db, nullptr).written);
  std::optional<DbmTemplate> dbmTemplate;
  EXPECT_TRUE(testing::LoadDbmFile(path, DbmLoadMode::Replace, loaded, dbmTemplate).Loaded());
  return testing::ReadTestFile(path);
}

TEST(VdrChannels, EveryFieldOfAChannelLine) {
  const ChannelListRead read = ReadVdrChannels(kChannels);
  ASSERT_TRUE(read.ok);
  const ChannelList& list = read.list;
  EXPECT_EQ(list.recordsRead, 5);
  EXPECT_EQ(list.otherServices, 1);  // the cable channel
  ASSERT_EQ(list.satellites.size(), 2u);
  const ListSatellite& astra = list.satellites[0];
  EXPECT_EQ(astra.position, 192);
  ASSERT_EQ(astra.transponders.size(), 2u);
  const ListTransponder& t = astra.transponders[0];
  EXPECT_EQ(t.frequency, 11494000u);
  EXPECT_EQ(t.symbolRate, 22000u);
  EXPECT_EQ(t.polarisation, 0);
  EXPECT_FALSE(t.dvbS2);
  EXPECT_EQ(t.networkId, 1);
  EXPECT_EQ(t.transportStreamId, 1101);
  ASSERT_EQ(t.services.size(), 2u);
  const ListService& eins = t.services[0];
  EXPECT_EQ(eins.name, "Tivane Eins");
  EXPECT_EQ(eins.serviceId, 28006);
  EXPECT_EQ(eins.videoPid, 101);
  EXPECT_EQ(eins.pcrPid, 102);
  EXPECT_EQ(eins.audioPid, 103);
  EXPECT_EQ(eins.ac3Pid, 105);
  EXPECT_EQ(eins.teletextPid, 106);
  EXPECT_TRUE(eins.scrambled);
  EXPECT_FALSE(eins.radio);
  EXPECT_EQ(t.services[1].pcrPid, 111);  // no "+": the video PID
  EXPECT_EQ(t.services[1].teletextPid, kNoPid);
  EXPECT_FALSE(t.services[1].scrambled);

  const ListService& wide = astra.transponders[1].services[0];
  EXPECT_EQ(wide.name, "Wide:Angle HD");
  EXPECT_TRUE(astra.transponders[1].dvbS2);

  const ListSatellite& west = list.satellites[1];
  EXPECT_EQ(west.position, -8);
  EXPECT_EQ(west.transponders[0].polarisation, 1);
  const ListService& radio = west.transponders[0].services[0];
  EXPECT_TRUE(radio.radio);
  EXPECT_EQ(radio.videoPid, kNoPid);
  EXPECT_EQ(radio.audioPid, 201);
  EXPECT_EQ(radio.ac3Pid, kNoPid);
}

TEST(VdrChannels, AReadThatReleasesWhatItPassedReadsTheSame) {
  // Services of one transponder far apart, lines of other sources and group markers between.
  const std::string text = testing::Repeated(
      ":Group #\n"
      "Tivane #,T#;Media #:11494:hC34M2O0S0:S19.2E:22000:101=2:103=deu@3,104=eng;105=deu@106:106;"
      "107=deu:1702,0D05:1#:1:1101:0\n"
      "Cable #:410000:M256:C:6900:401:402:0:0:1:2:3:0\n"
      "Radio #;Tivane:12188:VC34M2O0S1:S0.8W:27500:0:201=deu:0:0:2#:1:1089:0\r\n",
      20000);
  const ChannelListRead whole = ReadVdrChannels(text);
  ASSERT_EQ(whole.list.recordsRead, 60000);
  EXPECT_EQ(testing::DescribeRead(testing::ReadReleasing(
                text, [](auto t, PassedText passed) { return ReadVdrChannels(t, passed); })),
            testing::DescribeRead(whole));
}

TEST(VdrChannels, RecognisedByItsFirstChannelLine) {
  EXPECT_TRUE(LooksLikeVdrChannels(kChannels));
  EXPECT_FALSE(LooksLikeVdrChannels(":only a group\n"));
  EXPECT_FALSE(LooksLikeVdrChannels("a:b:c\n"));
  EXPECT_FALSE(LooksLikeVdrChannels("[CHANNEL]\n\tFREQUENCY = 1\n"));
  EXPECT_FALSE(ReadVdrChannels("no channel here\n").ok);
}

TEST(VdrChannels, ProgramsAsTheMergeMakesThem) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  ImportOptions options;
  options.includeDvbS2 = true;
  const ImportSummary s = MergeChannelList(db, ReadVdrChannels(kChannels).list, options, reporter);
  EXPECT_EQ(s.programs.added, 4);
  ASSERT_EQ(db.TvCount(), 3);
  ASSERT_EQ(db.RadioCount(), 1);
  const ProgramRecord& eins = db.TvPrograms().front();
  EXPECT_EQ(eins.ProgName(), "Tivane Eins");
  EXPECT_EQ(eins.PmtPid(), kNoPid);
  EXPECT_EQ(eins.FreeCA(), 1u);
  EXPECT_EQ(eins.SlotWord22(), 1101);
  const ProgramRecord& radio = db.RadioPrograms().front();
  EXPECT_EQ(radio.Radio(), 1u);
  EXPECT_EQ(radio.VidPid(), kNoPid);
  EXPECT_EQ(radio.TtxPid(), kNoPid);
}

ChannelDatabase Imported(const std::string& channels, bool includeDvbS2 = true) {
  return testing::MergedList(ReadVdrChannels(channels).list, includeDvbS2);
}

// A channels.conf line split at its colons by the test itself.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, ':');) fields.push_back(field);
  return fields;
}

// One field of the first line of `text`.
std::string FirstLineField(const std::string& text, size_t column) {
  return Fields(text.substr(0, text.find('\n'))).at(column);
}

ChannelDatabase ThroughDbm(ChannelDatabase& db) {
  testing::TempFolder folder;
  ChannelDatabase loaded;
  (void)LoadThroughDbm(db, folder, "through.DBM", loaded);
  return loaded;
}

// Written in the same run, a line keeps what the list said; through a DBM file, what the
// receiver's record keeps (H.264, scrambling) and VDR's defaults for the rest.
TEST(VdrChannels, WrittenBackLineByLine) {
  ChannelDatabase db = Imported(kChannels);
  EXPECT_EQ(WriteVdrChannels(db).text,
            "Tivane Eins,TV1;Tivane Media:11494:HS0:S19.2E:22000:101+102=2:103;105:106:1702,D05:"
            "28006:1:1101:0\n"
            "Tivane Zwei;Tivane Media:11494:HS0:S19.2E:22000:111=2:113:0:0:28007:1:1101:0\n"
            "Wide|Angle HD;X:12460:HM5O35S1:S19.2E:27500:301=27:302:303:0:1201:1:1001:0\n"
            "Radio Sieben;Tivane:12188:VS0:S0.8W:27500:0:201:0:0:12007:1:1089:0\n");
  const ChannelDatabase loaded = ThroughDbm(db);
  // A DBM file never claims DVB-S2 (the receiver that reads it is DVB-S) and keeps no teletext.
  EXPECT_EQ(WriteVdrChannels(loaded).text,
            "Tivane Eins:11494:HS0:S19.2E:22000:101+102=2:103;105:0:FFFF:28006:1:1101:0\n"
            "Tivane Zwei:11494:HS0:S19.2E:22000:111=2:113:0:0:28007:1:1101:0\n"
            "Wide|Angle HD:12460:HS0:S19.2E:27500:301=27:302:0:0:1201:1:1001:0\n"
            "Radio Sieben:12188:VS0:S0.8W:27500:0:201:0:0:12007:1:1089:0\n");
}

// vdr(5): the provider follows the first ";", the short name the rightmost comma, "|" is ":".
TEST(VdrChannels, NameShortNameAndProviderAsVdrSplitsThem) {
  struct Case {
    const char* field;
    const char* name;
    const char* shortName;
    const char* provider;
  } cases[] = {
      {"RTL Television,RTL;RTL World", "RTL Television", "RTL", "RTL World"},
      {"NDR 90,3,;ARD NDR", "NDR 90,3", "", "ARD NDR"},
      {"radioBERLIN 88,8,", "radioBERLIN 88,8", "", ""},
      {"Wide|Angle;A|B", "Wide:Angle", "", "A:B"},
      {"#hashtag TV", "#hashtag TV", "", ""},
      {"Plain", "Plain", "", ""},
  };
  for (const Case& c : cases) {
    const std::string line =
        std::string(c.field) + ":12188:hC34M2O0S0:S19.2E:27500:101=2:102:0:0:7:1:1089:0\n";
    const ChannelListRead read = ReadVdrChannels(line);
    ASSERT_EQ(read.list.satellites.size(), 1u) << c.field;
    const ListService& s = read.list.satellites[0].transponders.at(0).services.at(0);
    EXPECT_EQ(s.name, c.name) << c.field;
    EXPECT_EQ(s.shortName, c.shortName) << c.field;
    EXPECT_EQ(s.provider, c.provider) << c.field;
  }
}

// What a name field becomes when written, with and without the list's short name; read back it
// gives the same name.
TEST(VdrChannels, NamesWithCommasKeepTheirDelimitingComma) {
  struct Case {
    const char* line;
    const char* written;
  } cases[] = {
      {"NDR 90,3,;ARD NDR", "NDR 90,3,;ARD NDR"},
      {"radioBERLIN 88,8,", "radioBERLIN 88,8,"},
      {"RTL Television,RTL;RTL World", "RTL Television,RTL;RTL World"},
      {"Wide|Angle,W,A", "Wide|Angle,W,A"},
      {"#hashtag TV", "#hashtag TV"},
  };
  for (const Case& c : cases) {
    const std::string line =
        std::string(c.line) + ":12188:hC34M2O0S0:S19.2E:27500:101=2:102:0:0:7:1:1089:0\n";
    ChannelDatabase db = Imported(line);
    const std::string sameRun = WriteVdrChannels(db).text;
    EXPECT_EQ(sameRun.substr(0, sameRun.find(':')), c.written) << c.line;
    const std::string name = ReadVdrChannels(line).list.satellites[0].transponders[0].services[0].name;
    const std::string later = WriteVdrChannels(ThroughDbm(db)).text;
    EXPECT_EQ(ReadVdrChannels(later).list.satellites[0].transponders[0].services[0].name, name)
        << c.line << " -> " << later;
  }
}

// The CA field: CAIDs give the record its CA systems; the export writes the list's own CAIDs in
// the same run, one per system later, and for a scrambled program of no known system a value VDR
// replaces from the stream, never one of the user values 0010-00FF.
TEST(VdrChannels, ConditionalAccessIdsAndSystems) {
  struct Case {
    const char* ca;
    uint8_t encryptSystem;
    const char* sameRun;
    const char* throughDbm;  // EncryptSystem is not in a DBM file
  } cases[] = {
      {"0", 0, "0", "0"},
      {"500", 0x01, "500", "FFFF"},
      {"0604,1802", 0x06, "604,1802", "FFFF"},
      {"100,963,E00,D02,B00", 0xF8, "100,963,E00,D02,B00", "FFFF"},
      {"FF", 0, "FFFF", "FFFF"},
      {"1702", 0, "1702", "FFFF"},
  };
  for (const Case& c : cases) {
    const std::string line = std::string("Pay:12188:hC34M2O0S0:S19.2E:27500:101=2:102:0:") + c.ca +
                             ":7:1:1089:0\n";
    ChannelDatabase db = Imported(line);
    ASSERT_EQ(db.TvCount(), 1) << c.ca;
    EXPECT_EQ(db.TvPrograms().front().EncryptSystem(), c.encryptSystem) << c.ca;
    EXPECT_EQ(FirstLineField(WriteVdrChannels(db).text, 8), c.sameRun) << c.ca;
    EXPECT_EQ(FirstLineField(WriteVdrChannels(ThroughDbm(db)).text, 8), c.throughDbm) << c.ca;
  }
  // Without the list's CAIDs, the record's systems give one CAID each.
  ChannelDatabase db = Imported(std::string("Pay:12188:hC34M2O0S0:S19.2E:27500:101=2:102:0:0:7:1:1089:0\n"));
  ProgramRecord p = db.TvPrograms().front();
  p.SetFreeCA(1);
  p.SetEncryptSystem(0x81);
  db.Replace(ProgramListKind::Tv, db.TvPrograms().begin(), p);
  EXPECT_NE(WriteVdrChannels(db).text.find(":500,B00:"), std::string::npos);
}

// The video stream type after the video PID gives the record's VideoType and is written back.
TEST(VdrChannels, VideoStreamTypes) {
  struct Case {
    const char* vpid;
    uint32_t videoType;
    const char* sameRun;
    const char* throughDbm;  // a DBM slot keeps H.264 only
  } cases[] = {
      {"101", 0, "101=2", "101=2"},
      {"101=2", 0, "101=2", "101=2"},
      {"101+102=16", 1, "101+102=16", "101+102=2"},
      {"101=27", 2, "101=27", "101=27"},
      {"101=36", 3, "101=36", "101=2"},
  };
  for (const Case& c : cases) {
    const std::string line =
        std::string("Video:12188:hC34M2O0S0:S19.2E:27500:") + c.vpid + ":102:0:0:7:1:1089:0\n";
    ChannelDatabase db = Imported(line);
    ASSERT_EQ(db.TvCount(), 1) << c.vpid;
    EXPECT_EQ(db.TvPrograms().front().VideoType(), c.videoType) << c.vpid;
    EXPECT_EQ(FirstLineField(WriteVdrChannels(db).text, 5), c.sameRun) << c.vpid;
    EXPECT_EQ(FirstLineField(WriteVdrChannels(ThroughDbm(db)).text, 5), c.throughDbm) << c.vpid;
  }
}

// Each line's own delivery system decides: a DVB-S line naming a DVB-S2 line's transponder does
// not bring the DVB-S2 service in; with DVB-S2 both are on one transponder, written as DVB-S2.
TEST(VdrChannels, EachLinesDeliverySystemDecides) {
  const std::string channels =
      "Sky HD:11914:hC910M5O35S1:S19.2E:27500:511=27:512:0:1833:131:133:6:0\n"
      "Sky SD:11914:hC56M2O35S0:S19.2E:27500:255=2:256:0:1833:129:133:6:0\n";
  ChannelDatabase withoutS2 = Imported(channels, false);
  ASSERT_EQ(withoutS2.TvCount(), 1);
  EXPECT_EQ(withoutS2.TvPrograms().front().ProgName(), "Sky SD");
  ChannelDatabase withS2 = Imported(channels, true);
  EXPECT_EQ(withS2.TvCount(), 2);
  EXPECT_EQ(withS2.TransponderCount(), 1);
  EXPECT_EQ(WriteVdrChannels(withS2).text,
            "Sky HD:11914:HM5O35S1:S19.2E:27500:511=27:512:0:1833:131:133:6:0\n"
            "Sky SD:11914:HM5O35S1:S19.2E:27500:255=2:256:0:1833:129:133:6:0\n");
}

// A program without a name would be a group separator (":" first) to VDR: it is written with its
// service id, and counted.
TEST(VdrChannels, ProgramsWithoutANameAreNamedByTheirServiceId) {
  ChannelDatabase db = Imported(
      ":group\n"
      ":12188:hC34M2O0S0:S19.2E:27500:101=2:102:0:0:4711:1:1089:0\n"
      " :12188:hC34M2O0S0:S19.2E:27500:0:202:0:0:4712:1:1089:0\n");
  ASSERT_EQ(db.TvCount() + db.RadioCount(), 1);  // the first line is a group marker to VDR too
  const WrittenList written = WriteVdrChannels(db);
  EXPECT_EQ(written.text, "Service 4712:12188:HS0:S19.2E:27500:0:202:0:0:4712:1:1089:0\n");
  EXPECT_EQ(written.namedFromServiceId, 1);
  EXPECT_EQ(written.Describe("a.conf"), "a.conf: 1 programs without a name written as \"Service N\"");
}

// Lines whose frequency or symbol rate no satellite transponder has are skipped and counted.
TEST(VdrChannels, ImpossibleTuningIsSkippedAndCounted) {
  struct Case {
    const char* frequency;
    const char* symbolRate;
    bool taken;
  } cases[] = {
      {"4294967295", "27500", false}, {"0", "27500", false},     {"1999", "27500", false},
      {"2000", "27500", true},        {"13000", "27500", true},  {"13001", "27500", false},
      {"12188", "99", false},         {"12188", "100", true},    {"12188", "70000", true},
      {"12188", "70001", false},      {"11494000", "22000", true},
  };
  for (const Case& c : cases) {
    const std::string line = std::string("T:") + c.frequency + ":hS0:S19.2E:" + c.symbolRate +
                             ":101=2:102:0:0:7:1:1089:0\n";
    ChannelDatabase db;
    ScriptedReporter reporter;
    const ImportSummary s = MergeChannelList(db, ReadVdrChannels(line).list, {}, reporter);
    EXPECT_EQ(db.TvCount(), c.taken ? 1 : 0) << c.frequency << " " << c.symbolRate;
    EXPECT_EQ(s.impossibleTuning, c.taken ? 0 : 1) << c.frequency << " " << c.symbolRate;
    EXPECT_EQ(db.SatelliteCount(), c.taken ? 1 : 0) << c.frequency << " " << c.symbolRate;
  }
}

// VDR -> DBM -> VDR is a fixed point after the first pass (which names nameless programs).
void ExpectRoundTrip(const std::string& channels, bool includeDvbS2) {
  ChannelDatabase first = Imported(channels, includeDvbS2);
  const ChannelDatabase saved = ThroughDbm(first);
  const std::string firstText = WriteVdrChannels(saved).text;
  ChannelDatabase second = Imported(firstText, includeDvbS2);
  const ChannelDatabase again = ThroughDbm(second);
  EXPECT_TRUE(WriteVdrChannels(again).text == firstText);
  EXPECT_EQ(again.TvCount(), saved.TvCount());
  EXPECT_EQ(again.RadioCount(), saved.RadioCount());
}

TEST(VdrChannels, RoundTripThroughADbmFile) { ExpectRoundTrip(kChannels, true); }

class RealVdrChannels : public testing::RealDataTest {};

TEST_F(RealVdrChannels, CountsWithAndWithoutDvbS2) {
  const std::string text = testing::ReadTestFile(testing::RealDataPath("vdr/channels.conf"));
  const ChannelListRead read = ReadVdrChannels(text);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.list.recordsRead, 3141);
  ASSERT_EQ(read.list.satellites.size(), 2u);
  struct Case {
    bool includeDvbS2;
    int transponders, tv, radio, dvbS2;
  };
  const Case cases[] = {{false, 142, 1990, 464, 687}, {true, 210, 2649, 492, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.includeDvbS2);
    ChannelDatabase db;
    ScriptedReporter reporter;
    ImportOptions options;
    options.includeDvbS2 = c.includeDvbS2;
    const ImportSummary s = MergeChannelList(db, read.list, options, reporter);
    EXPECT_EQ(db.SatelliteCount(), 2);
    EXPECT_EQ(db.TransponderCount(), c.transponders);
    EXPECT_EQ(db.TvCount(), c.tv);
    EXPECT_EQ(db.RadioCount(), c.radio);
    EXPECT_EQ(s.dvbS2, c.dvbS2);
    // The list is UTF-8; its names arrive in ISO 8859-1 or behind their table byte.
    const bool decoded =
        std::any_of(db.TvPrograms().begin(), db.TvPrograms().end(),
                    [](const ProgramRecord& p) { return p.ProgName() == "WDR HD K\xf6ln"; });
    EXPECT_TRUE(decoded);
  }
}

std::vector<std::vector<std::string>> ChannelLines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ':') continue;
    lines.push_back(Fields(line));
  }
  return lines;
}

// The long name by vdr(5): before the first ";", then before the rightmost ",".
std::string LongNameOf(const std::string& field) {
  const std::string name = field.substr(0, field.find(';'));
  return name.substr(0, name.rfind(','));
}

std::string ServiceKey(const std::vector<std::string>& f) { return f[3] + "/" + f[9] + "/" + f[11]; }
std::string CarrierKey(const std::vector<std::string>& f) {
  std::string polarisation;
  for (char c : f[2]) {
    if (std::string("HVLRhvlr").find(c) != std::string::npos) polarisation = std::string(1, std::toupper(c));
  }
  return f[3] + "/" + f[1] + "/" + polarisation + "/" + f[4];
}
bool IsDvbS2(const std::vector<std::string>& f) { return f[2].find("S1") != std::string::npos; }

// The whole list with DVB-S2, written in the same run: names, H.264 and DVB-S2 come back as the
// file says them.
TEST_F(RealVdrChannels, WrittenInTheSameRunAsTheListSaysIt) {
  const std::string text = testing::ReadTestFile(testing::RealDataPath("vdr/channels.conf"));
  const ChannelDatabase db = Imported(text, true);
  const WrittenList written = WriteVdrChannels(db);
  const auto in = ChannelLines(text);
  const auto out = ChannelLines(written.text);
  ASSERT_EQ(out.size(), in.size());

  std::map<std::string, std::string> names;
  std::set<std::string> dvbS2Carriers;
  int h264 = 0;
  for (const auto& f : in) {
    names[ServiceKey(f)] = LongNameOf(f[0]);
    if (IsDvbS2(f)) dvbS2Carriers.insert(CarrierKey(f));
    h264 += f[5].find("=27") != std::string::npos;
  }
  int commaNames = 0;
  int writtenH264 = 0;
  int unnamed = 0;
  int replaced = 0;  // "™" fits neither ISO 8859-1 nor a DVB table
  for (const auto& f : out) {
    const std::string name = LongNameOf(f[0]);
    if (name == "Service " + f[9] && names[ServiceKey(f)] == " ") {
      ++unnamed;
    } else if (name != names[ServiceKey(f)] && name.find('?') != std::string::npos) {
      ++replaced;
    } else {
      EXPECT_EQ(name, names[ServiceKey(f)]) << f[0];
    }
    commaNames += LongNameOf(f[0]).find(',') != std::string::npos;
    // No line of a DVB-S2 transponder is written as DVB-S.
    EXPECT_EQ(IsDvbS2(f), dvbS2Carriers.count(CarrierKey(f)) == 1) << f[0];
    writtenH264 += f[5].find("=27") != std::string::npos;
  }
  EXPECT_GT(commaNames, 0);
  EXPECT_EQ(unnamed, 1);
  EXPECT_EQ(replaced, 2);
  EXPECT_EQ(writtenH264, h264);
  // The window's list says "h.264" for each of them.
  int listed = 0;
  for (const ProgramRecord& p : db.TvPrograms()) listed += std::string(VideoTypeListText(p.VideoType())) == "h.264";
  EXPECT_EQ(listed, h264);
}

TEST_F(RealVdrChannels, RoundTripThroughADbmFile) {
  ExpectRoundTrip(testing::ReadTestFile(testing::RealDataPath("vdr/channels.conf")), false);
}

}  // namespace
}  // namespace tivane
