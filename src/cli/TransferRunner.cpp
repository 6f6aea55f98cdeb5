// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TransferRunner.h"

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "cli/CliTransferReporter.h"

namespace tivane::cli {

const std::vector<OptionSpec> kPortOptions = {{"--port", true}, {"--com", true}};

std::optional<link::PortName> PortOf(const Command& command, const ParsedArgs& parsed, Console& io) {
  const std::optional<std::string> device = parsed.Value("--port");
  const std::optional<std::string> com = parsed.Value("--com");
  if (device.has_value() == com.has_value()) {
    std::fprintf(io.err, "tivane-cli %s: give the port as --port DEVICE or --com N\n", command.name);
    return std::nullopt;
  }
  if (device) return link::PortFromDevice(*device);
  char* end = nullptr;
  const long number = std::strtol(com->c_str(), &end, 10);
  if (com->empty() || *end || number < 1 || number > 1024) {
    std::fprintf(io.err, "tivane-cli %s: --com takes a port number 1-1024, not '%s'\n",
                 command.name, com->c_str());
    return std::nullopt;
  }
  return link::PortFromComIndex(static_cast<int>(number - 1));
}

StopSignals::StopSignals() {
  sigemptyset(&m_stop);
  sigaddset(&m_stop, SIGINT);
  sigaddset(&m_stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &m_stop, &m_previous);
}

StopSignals::~StopSignals() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }

bool StopSignals::Wait(int milliseconds) {
  const timespec tick{milliseconds / 1000, (milliseconds % 1000) * 1000L * 1000L};
  const int signal = sigtimedwait(&m_stop, nullptr, &tick);
  return signal == SIGINT || signal == SIGTERM;
}

int RunTransfer(link::TransferKind kind, const link::PortName& port, ChannelDatabase* database,
                Console& io, const std::string& softwareFile) {
  // Ctrl-C and SIGTERM are taken here, not by a handler: they become the session's cancel.
  StopSignals stop;

  const bool upgrade = kind == link::TransferKind::Upgrade;
  CliTransferReporter reporter(io, upgrade ? "bytes" : "blocks", upgrade ? 1 : 256, softwareFile);
  bool interrupted = false;
  {
    link::TransferSession session(reporter);
    session.Start(kind, port, database);
    while (session.IsTransferring()) {
      if (stop.Wait(100)) {
        interrupted = true;
        session.CancelTransfer();
      }
    }
    session.WaitUntilIdle();  // the port is closed once this returns
    const link::TransferOutcome outcome = session.LastOutcome();
    if (interrupted) return kExitInterrupted;
    if (!outcome.portOpened) return kExitFailed;
    if (!outcome.result.completed && !outcome.result.failure.empty()) {
      static const char* const kNames[] = {"upload", "download", "upgrade"};
      std::fprintf(io.err, "tivane-cli %s: %s\n", kNames[static_cast<int>(kind)],
                   outcome.result.failure.c_str());
    }
    return outcome.result.completed ? kExitOk : kExitFailed;
  }
}

}  // namespace tivane::cli
