// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/UploadDatabase.h"

#include <gtest/gtest.h>

#include "TransferFixture.h"
#include "link/TransferImage.h"
#include "support/DatabaseBuilder.h"

namespace tivane::link {
namespace {

using testing::BuildDatabase;
using testing::ScriptedReporter;
using testing::SimProcess;

// Uploads channel databases to a simulated receiver and compares the image it saved with the one
// built from the database. An image is a 32-byte header and a body of 52 bytes per satellite, 28
// per transponder and 104 per program, sent in blocks of 256. An upload also tidies the caller's
// database, so the expected image is built after the session, or from a copy that has been through
// the same steps. Other tests cover refused and noisy links, progress counting and an empty
// database.
TEST(UploadDatabase, SendsTheWholeImageAndEndsWithTheWarning) {
  SimProcess sim(TIVANE_SIM_PATH, FastSim("upload"));
  ScriptedReporter reporter;
  ChannelDatabase db = BuildDatabase(3, 12, 40);
  const TransferOutcome outcome = RunSession(sim, reporter, TransferKind::Upload, &db);
  EXPECT_TRUE(outcome.portOpened);
  EXPECT_EQ(outcome.result.code, 0);
  EXPECT_TRUE(outcome.result.completed) << sim.Log();

  const std::vector<uint8_t> received = SavedBySim(sim);
  const std::vector<uint8_t> expected = BuildTransferImage(db);
  // Sizes must match before the comparison below: std::mismatch with three iterators reads as many
  // bytes from the second range as the first one has, and would run past a shorter expected image.
  ASSERT_EQ(received.size(), expected.size()) << sim.Log();
  const auto diff = std::mismatch(received.begin(), received.end(), expected.begin());
  EXPECT_EQ(diff.first, received.end())
      << "first difference at byte " << (diff.first - received.begin()) << "\n"
      << sim.Log();
  EXPECT_EQ(
      reporter.StatusTexts(),
      (std::vector<std::string>{"Prepare transfering...", "connecting...", "connecting1...",
                                "transfering version", "Begin transfering...", "transfer over"}));
  ASSERT_EQ(reporter.Messages().size(), 1u);
  EXPECT_EQ(reporter.Messages()[0].text, "DO NOT turn off the DVB untile LED display OK");
  EXPECT_EQ(reporter.Messages()[0].icon, Icon::Warning);
  // Body 3×52 + 12×28 + 40×104 = 4652 bytes: 18 full blocks and a remainder.
  EXPECT_EQ(reporter.ProgressUpper(), 19);
  // The 18 full blocks hold 4608 bytes and the last one 44, which makes 19 blocks. The final
  // position is one less than the range because positions count from 0.
  EXPECT_EQ(reporter.LastProgressPos(), 18);
}

TEST(UploadDatabase, MakesTheDatabaseConsistentFirstAndKeepsThoseChanges) {
  SimProcess sim(TIVANE_SIM_PATH, FastSim("upload"));
  ScriptedReporter reporter;
  ChannelDatabase db = BuildDatabase(2, 6, 9, /*shuffle=*/true);
  // Copied before the session, because the upload changes the database it is given. The three
  // calls below then bring the copy to the state the upload should leave behind.
  ChannelDatabase expected = db;
  expected.RederiveProgramSatIDs();
  expected.RegroupTransponders(TransponderOrder::AsListed);
  expected.Renumber();
  RunSession(sim, reporter, TransferKind::Upload, &db);
  // The first check shows that the caller's own database keeps the changes, the second that the
  // changed version is what was sent.
  EXPECT_EQ(BuildTransferImage(db), BuildTransferImage(expected));
  EXPECT_EQ(SavedBySim(sim), BuildTransferImage(expected));
}

// Failures before the data phase end with code 1, later ones with 0, so only the completed flag
// marks the latter as failed. A refused header, frame 1, is reported in a message, while a refused
// data block or a receiver that falls silent ends without one.
TEST(UploadDatabase, FailureTable) {
  struct Case {
    std::vector<std::string> faults;
    std::vector<std::string> messages;
    int code;
    const char* lastStatus;
  };
  const Case cases[] = {
      {{"--noise", "13"}, {"Handshake failed2!"}, 1, "connecting1..."},
      {{"--bad-handshake"}, {"Handshake failed1!"}, 1, "connecting1..."},
      {{"--reject-type"}, {"software type not matched"}, 1, "transfering version"},
      {{"--nak-frame", "1", "--nak-times", "3"}, {"send header failed"}, 0, "Begin transfering..."},
      {{"--nak-frame", "3", "--nak-times", "3"}, {}, 0, "Begin transfering..."},
      {{"--silent-after", "2"}, {}, 0, "Begin transfering..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faults[0]);
    SimProcess sim(TIVANE_SIM_PATH, FastSim("upload", c.faults));
    ScriptedReporter reporter;
    ChannelDatabase db = BuildDatabase(2, 4, 10);
    const TransferOutcome outcome = RunSession(sim, reporter, TransferKind::Upload, &db);
    EXPECT_EQ(outcome.result.code, c.code) << sim.Log();
    EXPECT_FALSE(outcome.result.completed);
    EXPECT_EQ(reporter.MessageTexts(), c.messages);
    EXPECT_EQ(LastStatus(reporter), c.lastStatus);
  }
}

// These are the last values that still succeed: 12 wrong bytes, where 13 fail the handshake, and
// two refusals of a frame, where a third ends the transfer.
TEST(UploadDatabase, GetsThroughNoiseAndRepeatedNaks) {
  for (const std::vector<std::string>& faults :
       {std::vector<std::string>{"--noise", "12"},
        std::vector<std::string>{"--nak-frame", "2", "--nak-times", "2"}}) {
    SimProcess sim(TIVANE_SIM_PATH, FastSim("upload", faults));
    ScriptedReporter reporter;
    ChannelDatabase db = BuildDatabase(2, 4, 10);
    EXPECT_TRUE(RunSession(sim, reporter, TransferKind::Upload, &db).result.completed) << sim.Log();
    EXPECT_EQ(SavedBySim(sim), BuildTransferImage(db));
    // The log proves that the frame arrived intact and was refused twice on purpose. Without this
    // check the test would also pass if the fault had never taken effect.
    if (faults[0] == "--nak-frame") {
      EXPECT_NE(sim.Log().find("frame 2: 256 bytes, good, refused (2 of 2)"), std::string::npos);
    }
  }
}

// The range is the number of blocks rounded up, and the last position is one below it. One
// satellite and one transponder give 52 + 28 = 80 bytes, so one block. The second row gives 52 +
// 9×28 + 2×104 = 512 bytes, exactly two blocks, with no third for an empty remainder.
TEST(UploadDatabase, ProgressCountsBlocks) {
  struct Case {
    int satellites, transponders, programs;
    size_t body;
    int upper, last;
  };
  const Case cases[] = {
      {1, 1, 0, 80, 1, 0},   // one short frame: range 0..1, final position 0
      {1, 9, 2, 512, 2, 1},  // two full frames, no remainder
  };
  for (const Case& c : cases) {
    SimProcess sim(TIVANE_SIM_PATH, FastSim("upload"));
    ScriptedReporter reporter;
    ChannelDatabase db = BuildDatabase(c.satellites, c.transponders, c.programs);
    // Checks the table's own arithmetic first, so that a change in record sizes shows up here and
    // not as a puzzling progress value.
    ASSERT_EQ(BuildTransferImage(db).size(), 32 + c.body);
    EXPECT_TRUE(RunSession(sim, reporter, TransferKind::Upload, &db).result.completed);
    EXPECT_EQ(reporter.ProgressUpper(), c.upper);
    EXPECT_EQ(reporter.LastProgressPos(), c.last);
  }
}

// An empty database ends with code 1 and without any text, not even the first status of a normal
// upload.
TEST(UploadDatabase, WithoutSatellitesEndsAtOnceShowingNothing) {
  SimProcess sim(TIVANE_SIM_PATH, FastSim("upload"));
  ScriptedReporter reporter;
  ChannelDatabase db;
  const TransferOutcome outcome = RunSession(sim, reporter, TransferKind::Upload, &db);
  EXPECT_EQ(outcome.result.code, 1);
  EXPECT_TRUE(reporter.MessageTexts().empty());
  EXPECT_TRUE(reporter.StatusTexts().empty());
}

// The body is 2×52 + 8×28 + 20×104 = 2408 bytes, nine full blocks and one of 104, sent at scale
// 1.0 without the shortened simulator options.
TEST(UploadDatabase, AtRealTimingsAndLineRate) {
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--once"});
  ScriptedReporter reporter;
  ChannelDatabase db = BuildDatabase(2, 8, 20);
  const TransferOutcome outcome = RunSession(sim, reporter, TransferKind::Upload, &db, 1.0);
  EXPECT_TRUE(outcome.result.completed) << sim.Log();
  EXPECT_EQ(SavedBySim(sim), BuildTransferImage(db));
}

}  // namespace
}  // namespace tivane::link
