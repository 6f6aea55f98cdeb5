// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-stb-sim: a receiver on a pseudo-terminal, for trying and testing the transfers.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Receiver.h"
#include "SimLine.h"
#include "SimLog.h"
#include "SimOptions.h"
#include "common/AtomicFile.h"
#include "common/InputBytes.h"
#include "common/Version.h"
#include "files/DatabaseImage.h"
#include "link/ThreadTiming.h"
#include "link/TransferImage.h"

namespace {

using namespace tivane;

int g_restartWrite = -1;
char g_linkPath[4096] = {};

void OnRestartSignal(int) {
  const char byte = 'r';
  [[maybe_unused]] const ssize_t n = ::write(g_restartWrite, &byte, 1);
}

void OnQuitSignal(int) {
  if (g_linkPath[0]) ::unlink(g_linkPath);
  ::_exit(0);
}

// Every line typed on the simulator's terminal restarts the receiver.
void WatchKeyboard() {
  char buffer[256];
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) return;
    OnRestartSignal(0);
  }
}

// A small database to serve when no image file is given.
std::vector<uint8_t> DemoImage() {
  ChannelDatabase db;
  const char* satellites[] = {"Astra 19.2E", "Hotbird 13E"};
  for (uint8_t s = 0; s < 2; ++s) {
    SatelliteRecord sat = SatelliteRecord::NewDefault(s);
    sat.SetName(satellites[s]);
    db.AppendSatellite(sat);
  }
  for (uint16_t t = 0; t < 3; ++t) {
    TransponderRecord tp = TransponderRecord::NewDefault(t < 2 ? 0 : 1, t);
    tp.SetFreq(11000000 + t * 38000);
    tp.SetSymbolRate(27500);
    db.AppendTransponder(tp);
  }
  for (uint16_t p = 0; p < 4; ++p) {
    ProgramRecord prog = ProgramRecord::NewDefault(p % 3, p % 3 < 2 ? 0 : 1);
    prog.SetProgName("Demo " + std::to_string(p + 1));
    prog.SetServiceID(static_cast<uint16_t>(100 + p));
    db.AppendProgram(ProgramListKind::Tv, prog);
  }
  return link::BuildTransferImage(db);
}

bool LoadImage(const std::string& path, std::vector<uint8_t>& image) {
  std::string bytes;
  std::string error;
  if (!ReadWholeFile(path, bytes, &error)) {
    std::fprintf(stderr, "tivane-stb-sim: cannot read %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  image.assign(bytes.begin(), bytes.end());
  if (image.size() < kImageHeaderSize ||
      image.size() < kImageHeaderSize + uint64_t{ImageHeader::FromBytes(image.data()).BodySize()}) {
    std::fprintf(stderr, "tivane-stb-sim: %s is not a database image\n", path.c_str());
    return false;
  }
  image.resize(kImageHeaderSize + ImageHeader::FromBytes(image.data()).BodySize());
  return true;
}

// The receiver's kept database: the store file, or a blank database written there first.
bool LoadOrCreateStore(const std::string& path, std::vector<uint8_t>& image) {
  if (::access(path.c_str(), F_OK) == 0) return LoadImage(path, image);
  image = link::BuildTransferImage(ChannelDatabase());
  std::string error;
  if (!WriteFileAtomically(path, image.data(), image.size(), &error)) {
    std::fprintf(stderr, "tivane-stb-sim: cannot create %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

// The database the receiver starts with: a download's served image, a receiver's store, or
// none for the other roles; false (said) when it cannot be had.
bool LoadStartImage(const sim::SimOptions& options, std::vector<uint8_t>& image) {
  using sim::Role;
  if (options.role == Role::Download) {
    if (options.image.empty()) {
      image = DemoImage();
      return true;
    }
    return LoadImage(options.image, image);
  }
  if (options.role == Role::Receiver) return LoadOrCreateStore(options.store, image);
  return true;
}

// SIGUSR1 restarts the receiver; SIGINT, SIGTERM and SIGHUP end the simulator.
void HandleSignals() {
  struct sigaction restart {};
  restart.sa_handler = OnRestartSignal;
  restart.sa_flags = SA_RESTART;
  ::sigaction(SIGUSR1, &restart, nullptr);
  struct sigaction quit {};
  quit.sa_handler = OnQuitSignal;
  ::sigaction(SIGINT, &quit, nullptr);
  ::sigaction(SIGTERM, &quit, nullptr);
  ::sigaction(SIGHUP, &quit, nullptr);
}

// Makes the symbolic link `link` (none: nothing) to the line's slave, removed again at the end;
// false (said) when it cannot be made.
bool LinkSlave(const std::string& link, const sim::SimLine& line) {
  if (link.empty()) return true;
  ::unlink(link.c_str());
  if (::symlink(line.SlavePath().c_str(), link.c_str()) != 0) {
    std::perror("tivane-stb-sim: symlink");
    return false;
  }
  link.copy(g_linkPath, sizeof g_linkPath - 1);
  return true;
}

// Plays the receiver for each time the tool opens the port, until a completed transfer with
// --once; how the last session ended.
sim::SessionEnd ServeSessions(const sim::SimOptions& options, sim::SimLine& line,
                              std::vector<uint8_t> image) {
  using namespace tivane::sim;
  static const char* kRoles[] = {"upload (To DVB)", "download (From DVB)", "upgrade (Upgrade SW)",
                                 "receiver (every transfer, stored)"};
  Log("receiver ready on %s, role %s, %s", line.SlavePath().c_str(),
      kRoles[static_cast<int>(options.role)],
      options.baud ? (std::to_string(options.baud) + " baud").c_str() : "unpaced");
  Receiver receiver(options, line, std::move(image));
  SessionEnd end = SessionEnd::NoTransfer;
  while (end == SessionEnd::NoTransfer || !options.once) {
    Log("waiting for the tool to open the port");
    line.WaitForTool();
    line.TakeRestart();
    Log("tool opened the port");
    end = receiver.RunSession();
  }
  return end;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tivane::sim;
  link::UsePreciseTimersOnThisThread();  // pacing sleeps end on time, so the line rate holds
  SimRequest request = SimRequest::Run;
  const auto options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), request);
  if (!options) {
    if (request == SimRequest::Help) std::fputs(SimUsage(), stdout);
    if (request == SimRequest::Version) std::printf("tivane-stb-sim %s\n", kProgramVersion);
    return request == SimRequest::Run ? 2 : 0;
  }
  std::vector<uint8_t> image;
  if (!LoadStartImage(*options, image)) return 1;

  int restartPipe[2];
  if (::pipe2(restartPipe, O_CLOEXEC | O_NONBLOCK) != 0) return 1;
  g_restartWrite = restartPipe[1];
  SimLine line(options->baud, restartPipe[0]);
  if (!line.IsOpen()) {
    std::perror("tivane-stb-sim: openpty");
    return 1;
  }
  HandleSignals();
  if (!LinkSlave(options->link, line)) return 1;
  std::printf("%s\n", line.SlavePath().c_str());
  std::fflush(stdout);
  std::thread(WatchKeyboard).detach();

  const SessionEnd end = ServeSessions(*options, line, std::move(image));
  if (g_linkPath[0]) ::unlink(g_linkPath);
  FlushLog(std::chrono::milliseconds(1000));
  return end == SessionEnd::Completed ? 0 : 1;
}
