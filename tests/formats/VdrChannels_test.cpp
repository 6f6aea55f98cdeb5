// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/VdrChannels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/DbmLoad.h"
#include "files/DbmSave.h"
#include "formats/ListMerge.h"
#include "support/RealData.h"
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
  EXPECT_TRUE(LoadDbmFile(path, DbmLoadMode::Replace, loaded, dbmTemplate).Loaded());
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

TEST(VdrChannels, WrittenBackLineByLine) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  ImportOptions options;
  options.includeDvbS2 = true;
  (void)MergeChannelList(db, ReadVdrChannels(kChannels).list, options, reporter);
  EXPECT_EQ(WriteVdrChannels(db),
            "Tivane Eins:11494:HS0:S19.2E:22000:101+102:103;105:106:FF:28006:1:1101:0\n"
            "Tivane Zwei:11494:HS0:S19.2E:22000:111:113:0:0:28007:1:1101:0\n"
            "Wide|Angle HD:12460:HS0:S19.2E:27500:301:302:303:0:1201:1:1001:0\n"
            "Radio Sieben:12188:VS0:S0.8W:27500:0:201:0:0:12007:1:1089:0\n");
}

// VDR -> DBM -> VDR -> DBM gives the same DBM file.
void ExpectRoundTrip(const std::string& channels, bool includeDvbS2) {
  ChannelDatabase first;
  ScriptedReporter reporter;
  ImportOptions options;
  options.includeDvbS2 = includeDvbS2;
  (void)MergeChannelList(first, ReadVdrChannels(channels).list, options, reporter);
  testing::TempFolder folder;
  ChannelDatabase saved;
  const std::string firstDbm = LoadThroughDbm(first, folder, "first.DBM", saved);

  ChannelDatabase second;
  (void)MergeChannelList(second, ReadVdrChannels(WriteVdrChannels(saved)).list, options, reporter);
  ChannelDatabase again;
  const std::string secondDbm = LoadThroughDbm(second, folder, "second.DBM", again);
  EXPECT_TRUE(firstDbm == secondDbm);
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

TEST_F(RealVdrChannels, RoundTripThroughADbmFile) {
  ExpectRoundTrip(testing::ReadTestFile(testing::RealDataPath("vdr/channels.conf")), false);
}

}  // namespace
}  // namespace tivane
