// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "common/InputBytes.h"
#include "db/ByteOrder.h"
#include "files/DatabaseImage.h"
#include "files/DbmSave.h"
#include "link/LinkConstants.h"
#include "link/TransferImage.h"
#include "support/DatabaseBuilder.h"
#include "cli/CliFixture.h"
#include "support/ProgramRun.h"
#include "support/PtyPeer.h"
#include "files/Backups.h"
#include "files/ServiceLog.h"
#include "common/Sha256.h"
#include <map>
#include "support/SimProcess.h"
#include "support/TempFolder.h"

namespace tivane::cli {
namespace {

using namespace std::chrono_literals;
using testing::RunProgram;
using testing::SimProcess;

// Runs the upload command as a separate process and checks what reaches the receiver, what the
// tool prints and how it exits. Most tests start a simulated receiver, upload a generated list to
// its device and then inspect the image it saved, its log, the backups or the service log. The
// later tests need finer timing: they play the receiver by hand over a pseudo-terminal, fork the
// tool and cut the line or send SIGINT while it waits. Runs that make backups or read the service
// log point XDG_DATA_HOME into a temporary folder, so the user's own data stays out of it.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Needs a simulator started with --once: it waits for that process to end before it reads the
// image, so the file is complete. Without --once the wait would run out after 10 s and fail the
// test.
std::vector<uint8_t> Saved(SimProcess& sim) {
  EXPECT_EQ(sim.WaitForExit(10s), 0) << sim.Log();
  return ReadBytes(sim.SavePath());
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
  // An ASSERT, because the reads below index up to byte 23 and must not run on a shorter image.
  ASSERT_GE(image.size(), 32u);
  // The header holds little-endian 16-bit counts: satellites at 16, transponders at 18, then two
  // program counts that together make up the 30 given to BuildDatabase.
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
  // The expected bytes are built from the database and not taken from the file, so the test holds
  // even where the file's image and the transfer image differ, as in their layout version.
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
  // The 32-byte header travels in a frame of its own, so only the rest is cut into blocks of 256,
  // rounded up: a body of 600 bytes gives 855 / 256 = 3 blocks.
  const size_t blocks = (image.size() - 32 + 255) / 256;
  EXPECT_NE(run.err.find("tivane-cli upload: block 2 of " + std::to_string(blocks) +
                         " was not acknowledged after 3 attempts\n"),
            std::string::npos)
      << run.err;
}

TEST(UploadCommand, AListWithErrorsIsSentOnlyWhenForced) {
  testing::TempFolder folder;
  ChannelDatabase db = testing::BuildCleanList();
  ProgramRecord clash = db.TvPrograms().front();
  // One PID for both video and audio is what the check reports as an error; the rest of the list
  // stays as BuildCleanList made it.
  clash.SetAudPid(clash.VidPid());
  db.Replace(ProgramListKind::Tv, db.TvPrograms().begin(), clash);
  const std::string dbm = testing::SaveDbmList(folder, "clash.DBM", db);

  // One --once simulator serves both runs. That works only because the refused run never opens the
  // port and so does not use up the single session.
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--boot-delay", "20", "--once"});
  ASSERT_TRUE(sim.Ready());
  const auto refused = RunProgram(TIVANE_CLI_PATH, {"upload", dbm, "--port", sim.Device()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("tivane-cli: " + dbm + ": check found 1 error; nothing was sent (--force sends it "
                             "anyway)\nerror: TV 1 \"Das Erste\", VidPid: the video PID 101 is "
                             "also the audio PID\n"),
            std::string::npos)
      << refused.err;
  // Refusing must come before the port is touched; a tool that had opened it would have left a
  // line with this word in the log.
  EXPECT_EQ(sim.Log().find("opened"), std::string::npos) << sim.Log();

  // Same file and same port, so --force alone makes the difference. The error is still reported,
  // but no longer stops the upload.
  const auto forced = RunProgram(TIVANE_CLI_PATH, {"upload", dbm, "--port", sim.Device(), "--force"});
  EXPECT_EQ(forced.status, 0) << forced.err << sim.Log();
  EXPECT_NE(forced.err.find("check found 1 error; sending it anyway (--force)"), std::string::npos);
  EXPECT_FALSE(Saved(sim).empty());
}

TEST(UploadCommand, RefusesInputItCannotSend) {
  testing::TempFolder folder;
  const std::string junk = folder.Write("junk.bin", "not a database");
  // A well-formed image of a database without satellites: it gets past the format check that
  // junk.bin fails, and must still be refused.
  const std::vector<uint8_t> empty = BuildCurrentImage(ChannelDatabase(), 1);
  const std::string noSatellites =
      folder.Write("empty.bin", std::string(empty.begin(), empty.end()));
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // Status 1 is for a file that is unusable or missing on disk, status 2 for a command line that
  // lacks the file or the port.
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

// A receiver that keeps its list in a store file, as on a service bench.
std::vector<std::string> StoredReceiver(const std::string& store, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--role", "receiver", "--store", store, "--boot-delay", "20",
                                   "--baud", "0"};
  // The extra options go last on purpose: a caller may repeat one of the defaults, as the
  // eight-receiver log test does with --boot-delay 300 after the 20 here, and counts on the later
  // value.
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(UploadCommand, VerifyReadsTheListBackAndNamesTheFirstDifference) {
  testing::TempFolder folder;
  const std::string dbm = testing::SaveDbmList(folder, "channels.DBM", testing::BuildDatabase(2, 4, 10));

  // Each simulator gets a store file of its own, so the altered byte of the faulty one cannot
  // affect the good one.
  SimProcess good(TIVANE_SIM_PATH, StoredReceiver(folder.File("good.bin")));
  ASSERT_TRUE(good.Ready());
  const auto verified = RunProgram(TIVANE_CLI_PATH, {"upload", dbm, "--port", good.Device(), "--verify"});
  EXPECT_EQ(verified.status, 0) << verified.err << good.Log();
  EXPECT_NE(verified.err.find("\nVerified: the receiver holds exactly what was sent.\n"),
            std::string::npos)
      << verified.err;

  // Body byte 224 is the first TV program's AudPid: 2 satellites and 4 transponders come first.
  SimProcess faulty(TIVANE_SIM_PATH, StoredReceiver(folder.File("bad.bin"), {"--alter-byte", "224"}));
  ASSERT_TRUE(faulty.Ready());
  const auto differs = RunProgram(TIVANE_CLI_PATH, {"upload", dbm, "--port", faulty.Device(), "--verify"});
  // The transfer itself goes through; the difference found on reading back is enough to make the
  // run fail.
  EXPECT_EQ(differs.status, 1);
  // The message counts programs from 1 while the generated names count from 0, hence program 1
  // with the name Program 0.
  EXPECT_NE(differs.err.find("The receiver does not hold what was sent:\nTV program 1 \"Program 0\": "
                             "AudPid 102 sent, 103 received"),
            std::string::npos)
      << differs.err;
}

TEST(UploadCommand, BackupFirstKeepsTheReceiversOldList) {
  testing::TempFolder folder;
  // Passed to each run in this test, so that the backup lands in the temporary folder and the
  // backups command later looks in the same place.
  const std::vector<std::pair<std::string, std::string>> env = {{"XDG_DATA_HOME", folder.File("data")}};
  const std::string first = testing::SaveDbmList(folder, "first.DBM", testing::BuildDatabase(1, 2, 5));
  const std::string second = testing::SaveDbmList(folder, "second.DBM", testing::BuildDatabase(2, 4, 9));
  SimProcess sim(TIVANE_SIM_PATH, StoredReceiver(folder.File("store.bin")));
  ASSERT_TRUE(sim.Ready());
  ASSERT_EQ(RunProgram(TIVANE_CLI_PATH, {"upload", first, "--port", sim.Device()}, env).status, 0);
  // The simulator stores an image once it has acknowledged the last block.
  const auto storeOnce = [&](const std::function<bool(const std::vector<uint8_t>&)>& written) {
    // Polls the store file until the caller's condition holds or 5 s have passed. The last bytes
    // read are returned in both cases, so after a time-out it is the caller's comparison that
    // fails and shows the difference.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    std::vector<uint8_t> bytes = ReadBytes(folder.File("store.bin"));
    while (!written(bytes) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(10ms);
      bytes = ReadBytes(folder.File("store.bin"));
    }
    return bytes;
  };
  // More than 32 bytes means that there is a body behind the header, so the first list has been
  // stored.
  const std::vector<uint8_t> firstStore =
      storeOnce([](const std::vector<uint8_t>& bytes) { return bytes.size() > 32; });

  const auto run = RunProgram(TIVANE_CLI_PATH, {"upload", second, "--port", sim.Device(), "--backup-first"}, env);
  EXPECT_EQ(run.status, 0) << run.err << sim.Log();
  const std::vector<BackupEntry> kept = ListBackups(folder.File("data") + "/tivane/backups");
  // Only the second upload asked for a backup, so there must be exactly one; the ASSERT also
  // guards the kept[0] accesses that follow.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].fileName.rfind("receiver-", 0), 0u) << kept[0].fileName;
  EXPECT_NE(run.err.find("The receiver's list was backed up to " + kept[0].path + ".\n"),
            std::string::npos)
      << run.err;
  // The copy holds what the receiver had, every byte of it: the first list.
  EXPECT_EQ(ReadBytes(kept[0].path), firstStore);
  // Compares contents across formats: the backup is a receiver image, first is a DBM file, and
  // status 0 means that diff found them equal.
  const auto same = RunProgram(TIVANE_CLI_PATH, {"diff", "--brief", kept[0].path, first}, env);
  EXPECT_EQ(same.status, 0) << same.out << same.err;
  const auto listed = RunProgram(TIVANE_CLI_PATH, {"backups"}, env);
  // 1/2/5 are the satellites, transponders and programs of the first list, which shows that the
  // backup was taken before the second list (2/4/9) arrived.
  EXPECT_NE(listed.out.find("\t1/2/5\t" + kept[0].fileName + "\t" + kept[0].path + "\n"),
            std::string::npos)
      << listed.out;

  // Uploaded back as it is, it gives the receiver its old image again, byte for byte.
  const auto restored = RunProgram(TIVANE_CLI_PATH, {"upload", kept[0].path, "--port", sim.Device()}, env);
  EXPECT_EQ(restored.status, 0) << restored.err << sim.Log();
  // Waiting for more than 32 bytes would not do here: the store already holds the second list, so
  // that condition would be true at once and could return the old bytes. Full equality waits for
  // the right image.
  EXPECT_EQ(storeOnce([&](const std::vector<uint8_t>& bytes) { return bytes == firstStore; }),
            firstStore)
      << sim.Log();
}

TEST(UploadCommand, SeveralReceiversAtOnceAndOneFaultyDoesNotStopTheOthers) {
  testing::TempFolder folder;
  const std::string dbm = testing::SaveDbmList(folder, "channels.DBM", testing::BuildDatabase(2, 4, 10));
  // Held by pointer, so a growing vector moves the pointers and not the running simulators.
  std::vector<std::unique_ptr<SimProcess>> sims;
  std::vector<std::string> args = {"upload", dbm, "--verify"};
  for (int i = 0; i < 8; ++i) {
    std::vector<std::string> fault;
    // Only the sixth receiver is faulty, with good ones before and after it in the argument list,
    // so a run that stopped at the first failure would leave later rows without ok.
    if (i == 5) fault = {"--bad-handshake"};
    sims.push_back(std::make_unique<SimProcess>(
        TIVANE_SIM_PATH, StoredReceiver(folder.File("r" + std::to_string(i) + ".bin"), fault)));
    ASSERT_TRUE(sims.back()->Ready());
    args.insert(args.end(), {"--port", sims.back()->Device()});
  }
  const auto run = RunProgram(TIVANE_CLI_PATH, args);
  // One failed port makes the whole run fail, although the other seven succeed.
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out.rfind("port ", 0), 0u) << run.out;
  for (int i = 0; i < 8; ++i) {
    const std::string& device = sims[static_cast<size_t>(i)]->Device();
    // The space after the device name keeps a name from matching a longer one that starts the same
    // way, such as /dev/pts/1 and /dev/pts/12.
    const size_t line = run.out.find(device + " ");
    ASSERT_NE(line, std::string::npos) << run.out;
    const std::string row = run.out.substr(line, run.out.find('\n', line) - line);
    if (i == 5) {
      EXPECT_NE(row.find(" failed "), std::string::npos) << row;
      // The cause, as the single-port run would give it.
      EXPECT_NE(row.find("  the receiver answered the handshake with a wrong byte"), std::string::npos)
          << row;
    } else {
      EXPECT_NE(row.find(" ok "), std::string::npos) << row;
      // The column that says the list was read back and matched, since the run used --verify.
      EXPECT_NE(row.find(" yes"), std::string::npos) << row;
    }
  }
}

TEST(UploadCommand, EightReceiversAtOnceLeaveWholeRecordsInTheServiceLog) {
  testing::TempFolder folder;
  const std::vector<std::pair<std::string, std::string>> env = {{"XDG_DATA_HOME", folder.File("data")}};
  const ChannelDatabase db = testing::BuildDatabase(2, 4, 10);
  const std::string dbm = testing::SaveDbmList(folder, "channels.DBM", db);
  std::vector<std::unique_ptr<SimProcess>> sims;
  // A greeting lost on a loaded machine ends the run instead of waiting for it for ever.
  std::vector<std::string> args = {"upload",  dbm,       "--verify",  "--backup-first",
                                   "--label", "Bench 3", "--timeout", "60"};
  for (int i = 0; i < 8; ++i) {
    // Booting 20 ms after the port opened, a receiver greeted before eight uploads forking
    // their port guards at once had purged the line, and the greeting was lost; 300 ms is the
    // simulator's own default.
    sims.push_back(std::make_unique<SimProcess>(
        TIVANE_SIM_PATH, StoredReceiver(folder.File("r" + std::to_string(i) + ".bin"),
                                        {"--boot-delay", "300"})));
    ASSERT_TRUE(sims.back()->Ready());
    args.insert(args.end(), {"--port", sims.back()->Device()});
  }
  const auto run = RunProgram(TIVANE_CLI_PATH, args, env);
  if (run.status != 0) {
    // The simulators' logs are added before the ASSERT below ends the test, as they are gone with
    // the folder afterwards.
    for (const auto& sim : sims) ADD_FAILURE() << sim->Device() << "\n" << sim->Log();
  }
  ASSERT_EQ(run.status, 0) << run.err;

  ServiceLogContents log;
  ASSERT_TRUE(ReadServiceLog(folder.File("data") + "/tivane/service-log.jsonl", log, nullptr));
  // Eight sessions append to one file; records written into each other would turn up here as
  // damaged lines.
  EXPECT_TRUE(log.damagedLines.empty());
  ASSERT_EQ(log.records.size(), 24u);  // backup, upload and verify for each receiver
  // What each receiver stored is what was sent.
  const std::vector<uint8_t> stored = ReadBytes(folder.File("r0.bin"));
  // Each receiver was sent the same list, so the hash of one store serves for all eight upload
  // records.
  const std::string sentSha = Sha256Hex(stored.data(), stored.size());
  // Records of different ports may be mixed in the log, so they are sorted by port first; within a
  // port the log's order is kept and is compared below.
  std::map<std::string, std::vector<std::string>> steps;
  for (const ServiceRecord& r : log.records) {
    EXPECT_EQ(r.result, "ok") << r.port << " " << r.direction << " " << r.reason;
    EXPECT_EQ(r.label, "Bench 3");
    // A SHA-256 is 32 bytes, written as 64 hex digits.
    EXPECT_EQ(r.sha256.size(), 64u);
    steps[r.port].push_back(r.direction);
    if (r.direction == "upload") {
      EXPECT_EQ(r.file, dbm);
      EXPECT_EQ(r.sha256, sentSha);
      EXPECT_TRUE(r.verified);
      EXPECT_EQ(r.tv + r.radio, 10);
    }
    if (r.direction == "backup") {
      EXPECT_EQ(r.file.rfind(folder.File("data"), 0), 0u) << r.file;
    }
  }
  ASSERT_EQ(steps.size(), 8u);
  for (const auto& [port, directions] : steps) {
    // The order matters: the backup has to be taken before the upload replaces the list, and
    // verifying makes sense only after it.
    EXPECT_EQ(directions, (std::vector<std::string>{"backup", "upload", "verify"})) << port;
  }
}

}  // namespace
}  // namespace tivane::cli

namespace tivane::cli {
namespace {

// tivane-cli run as a child whose stderr is kept, so that a test can pull the cable or press
// Ctrl-C while it waits.
class CliChild {
 public:
  // Forks and replaces the child with the tool, its stderr going into a pipe of which the parent
  // keeps the read end. It returns at once, without waiting for the tool to start up.
  explicit CliChild(const std::vector<std::string>& args) {
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    m_pid = ::fork();
    if (m_pid == 0) {
      ::dup2(pipeFds[1], STDERR_FILENO);
      // Nothing of the test's own, the receiver's end of the line least of all, stays open.
      ::close_range(3, ~0U, 0);
      std::vector<char*> argv = {const_cast<char*>(TIVANE_CLI_PATH)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      // execv finds the end of the arguments by this null pointer.
      argv.push_back(nullptr);
      ::execv(TIVANE_CLI_PATH, argv.data());
      ::_exit(127);
    }
    ::close(pipeFds[1]);
    // The parent has just closed its own write end; were it still open, Err would never see the
    // end of the pipe and would block.
    m_err = pipeFds[0];
  }
  ~CliChild() {
    // Wait sets m_pid to -1, so a child already waited for is not killed again. For one still
    // running, after a failed ASSERT for instance, the kill makes sure that Wait returns.
    if (m_pid > 0) ::kill(m_pid, SIGKILL), Wait();
    if (m_err >= 0) ::close(m_err);
  }
  // Call it before Wait: afterwards m_pid is -1, and kill with -1 addresses every process the
  // caller may signal.
  void Signal(int signal) const { ::kill(m_pid, signal); }
  // The exit status, once the program has ended.
  int Wait() {
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    // -1 means that a signal ended the program, which no expected exit status matches.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Reads until the pipe's end, which comes when the tool has ended, so call it after Wait. What
  // has been read is gone from the pipe; a second call returns an empty string.
  std::string Err() const {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(m_err, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    return text;
  }

 private:
  pid_t m_pid = -1;
  int m_err = -1;
};

// The points at which an upload waits for the receiver, in the order it reaches them.
enum class UploadPhase { Greeting, HandshakeAnswer, SoftwareType, Blocks };

// Plays the receiver until the tool waits in `phase`.
void PlayUploadUpTo(UploadPhase phase, testing::PtyPeer& peer) {
  // The tool waits for the greeting first, so the receiver's silence is all this phase needs.
  if (phase == UploadPhase::Greeting) return;
  // Two zero bytes come ahead of the greeting, so the tool has to find it behind other input. The
  // handshake byte read next shows that it did.
  peer.Write({0x00, 0x00, link::kUploadGreeting[0], link::kUploadGreeting[1]});
  EXPECT_EQ(peer.Read(1, 5s), std::vector<uint8_t>{link::kHandshakeByte});
  if (phase == UploadPhase::HandshakeAnswer) return;
  peer.Write({link::kHandshakeAnswer});
  // These four bytes are left without an acknowledgement when the phase is SoftwareType, and that
  // is the wait to be interrupted.
  EXPECT_EQ(peer.Read(4, 5s).size(), 4u);
  if (phase == UploadPhase::SoftwareType) return;
  peer.Write({link::kAck});
  EXPECT_EQ(peer.Read(link::kHeaderFrameSize + 1, 5s).size(), link::kHeaderFrameSize + 1);
  peer.Write({link::kAck});
  EXPECT_EQ(peer.Read(1, 5s).size(), 1u);  // the first block is on its way
}

TEST(UploadCommand, ALostLineOrACancelIsNamedOnceAsTheLastLineInEveryPhase) {
  testing::TempFolder folder;
  const std::string dbm = testing::SaveDbmList(folder, "channels.DBM", testing::BuildDatabase(2, 4, 10));
  struct Case {
    const char* name;
    UploadPhase phase;
  };
  const Case phases[] = {
      {"greeting", UploadPhase::Greeting},
      {"handshake answer", UploadPhase::HandshakeAnswer},
      {"software type", UploadPhase::SoftwareType},
      {"blocks", UploadPhase::Blocks},
  };
  const std::string kLost = "The serial line was lost (cable pulled or adapter unplugged).";
  for (const Case& c : phases) {
    // Each of the four phases is run twice, once with the line cut and once with Ctrl-C, with a
    // new terminal and a new child each time.
    for (const bool hangUp : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (hangUp ? ", cable pulled" : ", Ctrl-C"));
      testing::PtyPeer peer;
      CliChild cli({"upload", dbm, "--port", peer.SlavePath()});
      // The tool has opened and purged the port once its reads see nothing for a while.
      std::this_thread::sleep_for(300ms);
      PlayUploadUpTo(c.phase, peer);
      // Lets the tool take in the last answer and settle in the wait that is to be interrupted.
      std::this_thread::sleep_for(100ms);
      if (hangUp) {
        // Closing the receiver's end hangs up the tool's side of the pseudo-terminal, as a pulled
        // adapter would.
        peer.Close();
      } else {
        cli.Signal(SIGINT);
      }
      const int status = cli.Wait();
      const std::string err = cli.Err();
      // Takes the last line with its newline: the search starts before the final newline and finds
      // the one ahead of it. For "a\nb\n" it starts at 2, finds 1 and leaves "b\n"; with a single
      // line npos + 1 is 0 and the whole text stays.
      const std::string last = err.substr(err.rfind('\n', err.size() - 2) + 1);
      if (hangUp) {
        EXPECT_EQ(status, 1);
        EXPECT_EQ(last, "tivane-cli upload: " + kLost + "\n") << err;
        size_t said = 0;
        // Counts how often the message appears: it must be there exactly once, not reported by the
        // transfer and again by the command.
        for (size_t at = err.find(kLost); at != std::string::npos; at = err.find(kLost, at + 1)) {
          ++said;
        }
        EXPECT_EQ(said, 1u) << err;
      } else {
        EXPECT_EQ(status, 130);
        EXPECT_EQ(last, "tivane-cli upload: cancelled\n") << err;
      }
    }
  }
}

TEST(UploadCommand, CtrlCEndsAnUploadToSeveralReceiversAtOnceAndEachRowSaysCancelled) {
  testing::TempFolder folder;
  const std::string dbm = testing::SaveDbmList(folder, "channels.DBM", testing::BuildDatabase(1, 2, 3));
  // Receivers that are never restarted: every port waits for its greeting.
  testing::PtyPeer first, second;
  int outPipe[2];
  ASSERT_EQ(::pipe(outPipe), 0);
  // CliChild keeps stderr, but the table of ports goes to stdout, so this test sets up its own
  // pipe and child.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(outPipe[1], STDOUT_FILENO);
    ::close_range(3, ~0U, 0);
    ::execl(TIVANE_CLI_PATH, TIVANE_CLI_PATH, "upload", dbm.c_str(), "--port",
            first.SlavePath().c_str(), "--port", second.SlavePath().c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(outPipe[1]);
  // Time for the tool to start and open both ports, so that the signal meets it while it waits for
  // the greetings.
  std::this_thread::sleep_for(300ms);
  const auto start = std::chrono::steady_clock::now();
  ::kill(pid, SIGINT);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The sessions' ends are waited for, not polled every 200 ms.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 130);
  // The tool has ended and the parent's write end is closed, so the loop below reads the whole
  // table and then stops at the pipe's end.
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(outPipe[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  ::close(outPipe[0]);
  for (const std::string& device : {first.SlavePath(), second.SlavePath()}) {
    const size_t line = out.find(device + " ");
    ASSERT_NE(line, std::string::npos) << out;
    const std::string row = out.substr(line, out.find('\n', line) - line);
    EXPECT_NE(row.find(" cancelled "), std::string::npos) << row;
    EXPECT_NE(row.find("  cancelled"), row.find(" cancelled ")) << row;  // the reason says it too
  }
}

TEST(UploadCommand, TimeoutBoundsTheWaitsThatHaveNoTimeOutOfTheirOwn) {
  testing::TempFolder folder;
  const std::string dbm = testing::SaveDbmList(folder, "channels.DBM", testing::BuildDatabase(1, 1, 1));
  testing::PtyPeer silent;  // an adapter whose cable was pulled: it stays, nothing comes
  const auto start = std::chrono::steady_clock::now();
  const auto run = RunProgram(TIVANE_CLI_PATH, {"upload", dbm, "--port", silent.SlavePath(), "--timeout", "1"});
  // The lower bound shows that the tool really waited the full second and did not fail for some
  // other reason right away.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.substr(run.err.rfind('\n', run.err.size() - 2) + 1),
            "tivane-cli upload: the receiver stayed silent for 1 s\n")
      << run.err;

  // 0 and 86401 lie just outside the range, -3 is negative, 1.5 is not whole and x is no number;
  // each must be turned down as a usage error.
  for (const char* bad : {"0", "-3", "1.5", "x", "86401"}) {
    const auto refused = RunProgram(TIVANE_CLI_PATH, {"upload", dbm, "--port", silent.SlavePath(), "--timeout", bad});
    EXPECT_EQ(refused.status, 2) << bad;
    EXPECT_NE(refused.err.find("--timeout takes whole seconds 1-86400"), std::string::npos) << refused.err;
  }
}

}  // namespace
}  // namespace tivane::cli
