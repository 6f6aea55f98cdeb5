#include <gtest/gtest.h>

#include "common/AtomicFile.h"
#include "db/ByteOrder.h"
#include "files/DatabaseImage.h"
#include "files/DbmSave.h"
#include "link/TransferImage.h"
#include "support/DatabaseBuilder.h"
#include "support/ProgramRun.h"
#include "support/SimProcess.h"
#include "support/TempFolder.h"

namespace tivane::cli {
namespace {

using namespace std::chrono_literals;
using testing::RunProgram;
using testing::SimProcess;

std::vector<uint8_t> Saved(SimProcess& sim) {
  EXPECT_EQ(sim.WaitForExit(10s), 0) << sim.Log();
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(sim.SavePath(), bytes));
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

TEST(UploadCommand, SendsADbmFilesDatabase) {
  testing::TempFolder folder;
  ChannelDatabase db = testing::BuildDatabase(3, 9, 30);
  const std::string dbm = folder.File("channels.DBM");
  ASSERT_TRUE(SaveDbmFile(dbm, db, nullptr).written);

  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--boot-delay", "20", "--once"});
  ASSERT_TRUE(sim.Ready());
  const auto run = RunProgram(TIVANE_CLI_PATH, {"upload", dbm, "--port", sim.Device()});
  EXPECT_EQ(run.status, 0) << run.err << sim.Log();
  EXPECT_NE(run.err.find("Begin transfering...\ntransfer over\n"
                         "DO NOT turn off the DVB untile LED display OK\n"),
            std::string::npos)
      << run.err;
  const std::vector<uint8_t> image = Saved(sim);
  ASSERT_GE(image.size(), 32u);
  EXPECT_EQ(ReadLe16(&image[16]), 3);
  EXPECT_EQ(ReadLe16(&image[18]), 9);
  EXPECT_EQ(ReadLe16(&image[20]) + ReadLe16(&image[22]), 30);
  EXPECT_NE(sim.Log().find("body checksum matches"), std::string::npos);
}

TEST(UploadCommand, SendsAnImageFilesRecordsAsTheyAre) {
  testing::TempFolder folder;
  const ChannelDatabase db = testing::BuildDatabase(2, 4, 11);
  const std::vector<uint8_t> file = BuildCurrentImage(db, kLayoutVersionCurrentFile);
  const std::string path = folder.Write("channels.bin", std::string(file.begin(), file.end()));

  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--boot-delay", "20", "--once"});
  ASSERT_TRUE(sim.Ready());
  const auto run = RunProgram(TIVANE_CLI_PATH, {"upload", path, "--port", sim.Device()});
  EXPECT_EQ(run.status, 0) << run.err << sim.Log();
  EXPECT_EQ(Saved(sim), link::BuildTransferImage(db));
}

TEST(UploadCommand, AFailedBlockIsNamed) {
  testing::TempFolder folder;
  const std::vector<uint8_t> image = BuildCurrentImage(testing::BuildDatabase(3, 9, 30), 1);
  const std::string path = folder.Write("channels.bin", std::string(image.begin(), image.end()));
  // The third frame is the second block: refused three times, it fails at once.
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--baud", "0", "--boot-delay", "20",
                                   "--nak-frame", "3", "--nak-times", "3"});
  ASSERT_TRUE(sim.Ready());
  const auto run = RunProgram(TIVANE_CLI_PATH, {"upload", path, "--port", sim.Device()});
  EXPECT_EQ(run.status, 1);
  const size_t blocks = (image.size() - 32 + 255) / 256;
  EXPECT_NE(run.err.find("tivane-cli upload: block 2 of " + std::to_string(blocks) +
                         " was not acknowledged after 3 attempts\n"),
            std::string::npos)
      << run.err;
}

TEST(UploadCommand, RefusesInputItCannotSend) {
  testing::TempFolder folder;
  const std::string junk = folder.Write("junk.bin", "not a database");
  const std::vector<uint8_t> empty = BuildCurrentImage(ChannelDatabase(), 1);
  const std::string noSatellites =
      folder.Write("empty.bin", std::string(empty.begin(), empty.end()));
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"upload", junk, "--port", "/dev/null"}, 1},
      {{"upload", noSatellites, "--port", "/dev/null"}, 1},
      {{"upload", folder.File("missing.DBM"), "--port", "/dev/null"}, 1},
      {{"upload", "--port", "/dev/null"}, 2},
      {{"upload", junk}, 2},
  };
  for (const Case& c : cases) {
    const auto run = RunProgram(TIVANE_CLI_PATH, c.args);
    EXPECT_EQ(run.status, c.status) << c.args[1] << run.err;
    EXPECT_FALSE(run.err.empty());
  }
}

}  // namespace
}  // namespace tivane::cli
