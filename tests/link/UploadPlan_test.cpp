// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/UploadPlan.h"

#include <gtest/gtest.h>

#include "TransferFixture.h"
#include "files/Backups.h"
#include "files/ReceiverBackup.h"
#include "link/LinkTexts.h"
#include "link/TransferImage.h"
#include "support/DatabaseBuilder.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace tivane::link {
namespace {

using testing::BuildDatabase;
using testing::ScriptedReporter;
using testing::SimProcess;

// A receiver that keeps its image in `store` across the plan's transfers.
SimProcess StoredReceiver(const std::string& store, std::vector<std::string> more = {}) {
  // The caller chooses the store path and can read that file after the plan to see what the
  // receiver ended up holding.
  std::vector<std::string> args = {"--role", "receiver", "--store", store, "--baud", "0",
                                   "--boot-delay", "20"};
  args.insert(args.end(), more.begin(), more.end());
  // Returned as a temporary, so the object is built directly in the caller's variable and is not
  // moved.
  return SimProcess(TIVANE_SIM_PATH, args);
}

// Blocks until the whole plan is over, backup and check included. The database, the reporter and
// the report list belong to the caller and are in use by the session until then.
TransferOutcome RunPlan(SimProcess& sim, ScriptedReporter& reporter, ChannelDatabase& db,
                        UploadPlan plan, std::vector<TransferReport>* reports = nullptr) {
  EXPECT_TRUE(sim.Ready()) << sim.Log();
  TransferSession session(reporter, LinkTiming{kFastScale});
  // The handler has to be in place before Start, or the report of the first transfer could be
  // missed. The list is read only after the session is idle.
  if (reports) session.SetTransferEndHandler([reports](const TransferReport& r) {
    reports->push_back(r);
  });
  // A true result only means that the session began; whether the plan succeeded is in the outcome
  // returned below.
  EXPECT_TRUE(session.Start(TransferKind::Upload, PortFromDevice(sim.Device()), &db,
                            TransponderOrder::AsListed, plan));
  session.WaitUntilIdle();
  return session.LastOutcome();
}

// The simulator alters one byte of the body. Two satellites and two transponders take 2×52 + 2×28
// = 160 bytes, so 160 + 26 = 186 is the SatID of the first program. The radio program follows two
// TV programs of 104 bytes each, which gives 160 + 208 + 26 = 394. SatIDs can be derived again
// from the rest of the list, so a comparison made after that step would find no difference.
TEST(UploadPlan, TheCheckCatchesAChangedSatIdThatRenumberingWouldHide) {
  // 2 satellites and 2 transponders take body bytes 0-159; byte 26 of a program is its SatID.
  struct Case {
    int byte;
    const char* difference;
  };
  const Case cases[] = {
      {186, "TV program 1 \"Program 0\": SatID 00 sent, 01 received"},
      {394, "radio program 1 \"Program 2\": SatID 00 sent, 01 received"},
  };
  testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byte);
    ChannelDatabase db;
    for (int i = 0; i < 2; ++i) db.AppendSatellite(testing::MakeSatellite(static_cast<uint8_t>(i)));
    for (int i = 0; i < 2; ++i) {
      db.AppendTransponder(testing::MakeTransponder(static_cast<uint8_t>(i), static_cast<uint16_t>(i)));
    }
    for (int i = 0; i < 3; ++i) {
      ProgramRecord p = testing::MakeProgram(0, 0, "Program " + std::to_string(i));
      p.SetRadio(i == 2);
      db.AppendProgram(i == 2 ? ProgramListKind::Radio : ProgramListKind::Tv, p);
    }
    // Each row gets its own store file, so the second receiver does not start with the image left
    // by the first.
    SimProcess sim = StoredReceiver(folder.File(std::to_string(c.byte) + ".bin"),
                                    {"--alter-byte", std::to_string(c.byte)});
    ScriptedReporter reporter;
    // In the plan the first flag asks for a backup and the second for the check after sending.
    const TransferOutcome outcome = RunPlan(sim, reporter, db, {false, true});
    EXPECT_FALSE(outcome.result.completed) << sim.Log();
    EXPECT_EQ(outcome.verified, false);
    EXPECT_EQ(outcome.result.failure, text::kFailedCheck);
    ASSERT_FALSE(reporter.Messages().empty());
    EXPECT_EQ(reporter.Messages().back().text,
              std::string("The receiver does not hold what was sent:\n") + c.difference);
    EXPECT_EQ(reporter.Messages().back().icon, Icon::Warning);
  }
}

// Runs the full plan as three transfers: a download for the backup, the upload, and a second
// download for the check.
TEST(UploadPlan, BacksUpTheReceiversImageByteForByteThenUploadsAndVerifies) {
  testing::TempFolder folder;
  // Moves the data folder into the temporary one, so the backup lands there and exactly one entry
  // can be expected below.
  testing::ScopedEnv data("XDG_DATA_HOME", folder.File("data"));
  const std::string store = folder.File("store.bin");
  // What the receiver holds: a list it was given before, with a program the tool would regroup.
  const std::vector<uint8_t> old = BuildTransferImage(BuildDatabase(2, 3, 7, true));
  ASSERT_TRUE(WriteFileAtomically(store, old.data(), old.size(), nullptr));
  SimProcess sim = StoredReceiver(store);
  ScriptedReporter reporter;
  ChannelDatabase db = BuildDatabase(3, 5, 12);
  std::vector<TransferReport> reports;
  const TransferOutcome outcome = RunPlan(sim, reporter, db, {true, true}, &reports);
  ASSERT_TRUE(outcome.result.completed) << outcome.result.failure << sim.Log();
  EXPECT_EQ(outcome.verified, true);

  const std::vector<BackupEntry> kept = ListBackups(folder.File("data") + "/tivane/backups");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].path, outcome.backupPath);
  EXPECT_EQ(kept[0].fileName, ReceiverBackupName(sim.Device()));
  // The old list was built shuffled, so a backup that had been regrouped on its way to disk would
  // differ here. Only the image as received can match.
  EXPECT_EQ(ReadBytes(kept[0].path), old);
  EXPECT_EQ(ReadBytes(store), BuildTransferImage(db));
  EXPECT_EQ(reporter.MessageTexts().back(), "Verified: the receiver holds exactly what was sent.");

  // Each transfer on the port is reported once, in order, with what went across.
  ASSERT_EQ(reports.size(), 3u);
  const TransferKind kinds[] = {TransferKind::Download, TransferKind::Upload, TransferKind::Download};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(reports[i].kind, kinds[i]);
    EXPECT_EQ(reports[i].port, sim.Device());
    EXPECT_TRUE(reports[i].result.completed);
  }
  // The reports carry what really crossed the port: first the old image, then the five
  // transponders of the new list, and last the new image read back.
  EXPECT_EQ(reports[0].result.bytes, old.size());
  EXPECT_EQ(reports[1].result.counts.transponders, 5);
  EXPECT_EQ(reports[2].result.bytes, BuildTransferImage(db).size());
}

TEST(UploadPlan, NothingIsSentWhenTheBackupCannotBeTaken) {
  testing::TempFolder folder;
  // The backups folder cannot be made: a file stands where it belongs.
  const std::string blocked = folder.Write("data", "not a folder");
  testing::ScopedEnv data("XDG_DATA_HOME", blocked);
  const std::string store = folder.File("store.bin");
  SimProcess sim = StoredReceiver(store);
  ScriptedReporter reporter;
  ChannelDatabase db = BuildDatabase(1, 1, 1);
  // Only the backup is asked for, so the failure cannot come from the check after sending.
  const TransferOutcome outcome = RunPlan(sim, reporter, db, {true, false});
  EXPECT_FALSE(outcome.result.completed);
  ASSERT_FALSE(reporter.Messages().empty());
  EXPECT_EQ(reporter.Messages().back().icon, Icon::Error);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. The text in the brackets is the reason and is left open.
  EXPECT_EQ(reporter.Messages().back().text.rfind("The receiver's list could not be backed up (", 0),
            0u)
      << reporter.Messages().back().text;
  EXPECT_EQ(outcome.result.failure, reporter.Messages().back().text);
  // The test never writes the store itself, so the simulator's own empty list must still be there.
  // The database to be sent has one satellite, so an upload would have changed the file.
  EXPECT_EQ(ReadBytes(store), BuildTransferImage(ChannelDatabase())) << "something was sent";
}

}  // namespace
}  // namespace tivane::link
