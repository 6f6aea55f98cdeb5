// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/DownloadDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "TransferFixture.h"
#include "db/ByteOrder.h"
#include "files/DatabaseImage.h"
#include "link/LinkConstants.h"
#include "link/TransferImage.h"
#include "support/DatabaseBuilder.h"
#include "support/PtyPeer.h"
#include "support/TempFolder.h"

namespace tivane::link {
namespace {

using namespace std::chrono_literals;
using testing::BuildDatabase;
using testing::ScriptedReporter;
using testing::SimProcess;
using Bytes = std::vector<uint8_t>;

// A database whose every byte survives the trip: the upload sends Spare as 0xFF anyway.
ChannelDatabase RoundTripDatabase() {
  ChannelDatabase db = BuildDatabase(3, 20, 45);
  // Each record is changed as a copy and handed back through Replace. The loop goes on with the
  // same iterator, so it relies on Replace keeping that iterator valid.
  for (auto it = db.Satellites().begin(); it != db.Satellites().end(); ++it) {
    SatelliteRecord r = *it;
    r.SetSpare(0xFF);
    db.Replace(it, r);
  }
  for (auto it = db.Transponders().begin(); it != db.Transponders().end(); ++it) {
    TransponderRecord r = *it;
    r.SetSpare(0xFF);
    db.Replace(it, r);
  }
  return db;
}

// Flattens records to their raw bytes in list order, so a comparison notices a swapped pair of
// records as well as a change in a field that has no getter in these tests.
template <typename Record>
std::vector<std::array<uint8_t, Record::kSize>> AllBytes(const std::list<Record>& records) {
  std::vector<std::array<uint8_t, Record::kSize>> bytes;
  for (const Record& r : records) bytes.push_back(r.Bytes());
  return bytes;
}

// Uses EXPECT for the four lists, so one mismatch does not hide the others. The Modified flag is
// not compared; callers check it themselves.
void ExpectSameDatabase(const ChannelDatabase& a, const ChannelDatabase& b) {
  EXPECT_EQ(AllBytes(a.Satellites()), AllBytes(b.Satellites()));
  EXPECT_EQ(AllBytes(a.Transponders()), AllBytes(b.Transponders()));
  EXPECT_EQ(AllBytes(a.TvPrograms()), AllBytes(b.TvPrograms()));
  EXPECT_EQ(AllBytes(a.RadioPrograms()), AllBytes(b.RadioPrograms()));
}

// A download simulator serving `image`, written to a file in its folder.
struct DownloadSim {
  explicit DownloadSim(const Bytes& image, std::vector<std::string> faults = {}) {
    const std::string path = folder.Write("image.bin", std::string(image.begin(), image.end()));
    // The image option goes in front of the caller's fault options. `faults` is taken by value, so
    // the case table it may come from stays unchanged.
    faults.insert(faults.begin(), {"--image", path});
    sim = std::make_unique<SimProcess>(TIVANE_SIM_PATH, FastSim("download", faults));
  }
  // Declared before `sim` on purpose: members are destroyed in reverse order, so the folder
  // holding the image outlives the simulator that serves it.
  testing::TempFolder folder;
  std::unique_ptr<SimProcess> sim;
};

// Body of 2×52 + 5×28 + 12×104 = 1492 bytes, that is five full blocks of 256 and one of 212. The
// altered counts below are measured against this size.
Bytes SmallImage() { return (BuildTransferImage(BuildDatabase(2, 5, 12))); }

TEST(DownloadDatabase, RoundTripsEveryByteOfAnUploadedDatabase) {
  const ChannelDatabase original = RoundTripDatabase();
  SimProcess uploadSim(TIVANE_SIM_PATH, FastSim("upload"));
  ScriptedReporter uploadReporter;
  // The session gets a non-const pointer, so it works on a copy and the final comparison is made
  // with an untouched original.
  ChannelDatabase sent = original;
  ASSERT_TRUE(RunSession(uploadSim, uploadReporter, TransferKind::Upload, &sent).result.completed);
  const Bytes image = SavedBySim(uploadSim);

  DownloadSim download(image);
  ScriptedReporter reporter;
  // Starts with different contents, so equality at the end can only come from the download
  // replacing them.
  ChannelDatabase received = BuildDatabase(1, 1, 1);
  const TransferOutcome outcome =
      RunSession(*download.sim, reporter, TransferKind::Download, &received);
  EXPECT_EQ(outcome.result.code, 0);
  EXPECT_TRUE(outcome.result.completed) << download.sim->Log();
  ExpectSameDatabase(received, original);
  EXPECT_TRUE(received.Modified());
  EXPECT_EQ(reporter.StatusTexts(),
            (std::vector<std::string>{"connecting...", "transfering version", "transfering num",
                                      "begin transfering data", "Transfer over"}));
  // Body 3×52 + 20×28 + 45×104 = 5396 bytes: 21 full blocks and a remainder.
  EXPECT_EQ(reporter.ProgressUpper(), 22);
  EXPECT_EQ(reporter.LastProgressPos(), 22);
  EXPECT_TRUE(reporter.MessageTexts().empty());
}

TEST(DownloadDatabase, FailureLeavesTheDatabaseAsItWas) {
  // Bytes 8-11 of the header hold the sum of the body bytes. One more makes the sum wrong while
  // the counts stay valid, so the mismatch shows up only once the body has been transferred.
  const auto setChecksum = [](Bytes& image) { WriteLe32(&image[8], ReadLe32(&image[8]) + 1); };
  // 0xFFFF is -1 as a signed 16-bit count. The expected last status shows that it is refused on
  // the header alone, before the data phase begins.
  const auto negativeCount = [](Bytes& image) { WriteLe16(&image[20], 0xFFFF); };
  // One more than the 12 programs in the image, so the records announced need more room than the
  // 1492 bytes of body.
  const auto tooManyRecords = [](Bytes& image) { WriteLe16(&image[20], 13); };
  // Two satellites of one SatID: no receiver sends them, and regrouping would copy records.
  const auto repeatedSatId = [](Bytes& image) {
    // Replaces the whole image instead of patching it. Its counts and checksum agree with its
    // body, so the refusal has to come from looking at the records after the transfer.
    ChannelDatabase db;
    db.AppendSatellite(testing::MakeSatellite(0, "A"));
    db.AppendSatellite(testing::MakeSatellite(0, "B"));
    db.AppendTransponder(testing::MakeTransponder(0, 0));
    image = BuildTransferImage(db);
  };
  // `change` may be empty, which leaves the image as built. `messages` is filled only where the
  // contents are refused; link failures and a wrong body sum show in the status alone.
  struct Case {
    const char* name;
    std::vector<std::string> faults;
    std::function<void(Bytes&)> change;
    const char* lastStatus;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"no answer", {"--ignore-requests", "5"}, {}, "connect err", {}},
      {"bad header", {"--corrupt-frame", "1", "--corrupt-times", "3"}, {}, "transfering num", {}},
      {"bad block",
       {"--corrupt-frame", "2", "--corrupt-times", "3"},
       {},
       "begin transfering data",
       {}},
      {"falls silent", {"--silent-after", "2"}, {}, "begin transfering data", {}},
      {"body checksum", {}, setChecksum, "begin transfering data", {}},
      {"negative count", {}, negativeCount, "transfering num", {"Invalid database file!"}},
      {"records do not fit", {}, tooManyRecords, "transfering num", {"Invalid database file!"}},
      {"repeated SatID", {}, repeatedSatId, "begin transfering data", {"Invalid database file!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes image = SmallImage();
    // Calling an empty std::function would throw, hence the test first.
    if (c.change) c.change(image);
    DownloadSim download(image, c.faults);
    ScriptedReporter reporter;
    ChannelDatabase db = BuildDatabase(1, 2, 3);
    const ChannelDatabase before = db;
    const TransferOutcome outcome =
        RunSession(*download.sim, reporter, TransferKind::Download, &db);
    EXPECT_EQ(outcome.result.code, 1) << download.sim->Log();
    EXPECT_EQ(LastStatus(reporter), c.lastStatus);
    EXPECT_EQ(reporter.MessageTexts(), c.messages);
    ExpectSameDatabase(db, before);
    // A failed download must not flag the list as changed either, even though its records are the
    // same.
    EXPECT_FALSE(db.Modified());
  }
}

// Plays the receiver by hand: it answers the connection request, takes the confirmation and then
// stays silent, so the session gives up waiting for the version. The peer needs its own thread
// because the session runs at the same time.
TEST(DownloadDatabase, NoVersionAnswerIsSwVersionErr) {
  testing::PtyPeer peer;
  std::thread receiver([&] {
    EXPECT_EQ(peer.Read(2, 5s), (Bytes{0x96, 0x69}));
    peer.Write({kConnectionAnswer});
    EXPECT_EQ(peer.Read(1, 5s), Bytes{kConnectionConfirmation});
  });
  ScriptedReporter reporter;
  ChannelDatabase db = BuildDatabase(1, 1, 1);
  TransferSession session(reporter, LinkTiming{kFastScale});
  ASSERT_TRUE(session.Start(TransferKind::Download, PortFromDevice(peer.SlavePath()), &db));
  // The session must be idle before the reporter and database are read, and the thread joined
  // before `peer`, which it uses by reference, goes away.
  session.WaitUntilIdle();
  receiver.join();
  EXPECT_EQ(LastStatus(reporter), "sw version err");
  EXPECT_EQ(db.SatelliteCount(), 1);
}

// Two bad copies are the most a block survives: the "bad block" case above fails with three. Frame
// 1 is the header, so frame 3 is the second body block.
TEST(DownloadDatabase, GetsThroughTwoBadCopiesOfABlock) {
  const ChannelDatabase original = BuildDatabase(2, 5, 12);
  DownloadSim download(BuildTransferImage(original),
                       {"--corrupt-frame", "3", "--corrupt-times", "2"});
  ScriptedReporter reporter;
  ChannelDatabase db;
  EXPECT_TRUE(RunSession(*download.sim, reporter, TransferKind::Download, &db).result.completed)
      << download.sim->Log();
  EXPECT_EQ(db.TvCount() + db.RadioCount(), 12);
  EXPECT_EQ(db.TransponderCount(), 5);
  // Proves that the fault really happened; without this the test would also pass if no frame had
  // been corrupted.
  EXPECT_NE(download.sim->Log().find("frame 3: tool answered ee, sending again"),
            std::string::npos);
}

TEST(DownloadDatabase, AnswerToTheThirdRequestComesAfterTwoFullAttempts) {
  DownloadSim download(BuildTransferImage(BuildDatabase(1, 1, 1)), {"--ignore-requests", "2"});
  ScriptedReporter reporter;
  ChannelDatabase db;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(RunSession(*download.sim, reporter, TransferKind::Download, &db).result.completed);
  // Two attempts of 7000 + 1001 + 200 ms, then the third one's 7000 ms: about 23 s, scaled.
  const auto took =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
  // At full scale the bounds are 23402 and 31603 ms, one whole attempt apart. A missing attempt
  // falls below the lower one, an extra attempt reaches the upper one.
  EXPECT_GE(took.count(), (2 * 8201 + 7000) * kFastScale);
  EXPECT_LT(took.count(), (3 * 8201 + 7000) * kFastScale);
}

// Builds the image by hand to reach sizes that whole records do not give: 0 bytes need no block,
// 300 bytes need 256 + 44, so two.
TEST(DownloadDatabase, BlockCountFollowsTheBodySize) {
  struct Case {
    uint32_t bodySize;
    int satellites;
    int upper;
  };
  const Case cases[] = {{0, 0, 0}, {300, 1, 2}};
  for (const Case& c : cases) {
    Bytes image(32 + c.bodySize, 0);
    // The satellite fills the first 52 bytes of the body; the other 248 stay zero and belong to no
    // record. It has to be in place before the body is summed below.
    if (c.satellites) {
      SatelliteRecord sat = SatelliteRecord::NewDefault(0);
      sat.CopyTo(&image[32]);
    }
    WriteLe32(&image[0], 0x00300000);
    WriteLe32(&image[4], c.bodySize);
    WriteLe32(&image[8], ByteSum(&image[32], c.bodySize));
    WriteLe16(&image[16], static_cast<uint16_t>(c.satellites));
    DownloadSim download(image);
    ScriptedReporter reporter;
    // Begins with one record of each kind, so the zero counts show that an empty image empties the
    // list.
    ChannelDatabase db = BuildDatabase(1, 1, 1);
    EXPECT_TRUE(RunSession(*download.sim, reporter, TransferKind::Download, &db).result.completed);
    EXPECT_EQ(db.SatelliteCount(), c.satellites);
    EXPECT_EQ(db.TransponderCount() + db.TvCount() + db.RadioCount(), 0);
    EXPECT_EQ(reporter.ProgressUpper(), c.upper);
    EXPECT_EQ(reporter.LastProgressPos(), c.upper);
  }
}

TEST(DownloadDatabase, AtRealTimingsAndLineRate) {
  const ChannelDatabase original = BuildDatabase(2, 5, 12);
  testing::TempFolder folder;
  const Bytes image = BuildTransferImage(original);
  const std::string path = folder.Write("image.bin", std::string(image.begin(), image.end()));
  // Spells out its options instead of using FastSim, and the session below runs at scale 1.0, so
  // this test really takes over seven seconds.
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "download", "--image", path, "--once"});
  ScriptedReporter reporter;
  ChannelDatabase db;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(RunSession(sim, reporter, TransferKind::Download, &db, 1.0).result.completed)
      << sim.Log();
  // Answered at the first request, after its pause of 7 s.
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, 7s);
  // Leaves under a second for the 1524 bytes of header and body, and rules out a second request,
  // whose answer could not come before about 15 s.
  EXPECT_LT(took, 8s);
  EXPECT_EQ(db.TvCount() + db.RadioCount(), 12);
}

}  // namespace
}  // namespace tivane::link
