#include "cli/TransferRunner.h"

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "cli/CliTransferReporter.h"

namespace tivane::cli {

std::optional<link::PortName> TakePortOption(std::vector<std::string>& args, const char* command) {
  std::optional<link::PortName> port;
  int given = 0;
  for (size_t i = 0; i < args.size();) {
    if ((args[i] != "--port" && args[i] != "--com") || i + 1 >= args.size()) {
      ++i;
      continue;
    }
    ++given;
    const std::string value = args[i + 1];
    if (args[i] == "--port") {
      port = link::PortFromDevice(value);
    } else {
      char* end = nullptr;
      const long number = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end || number < 1 || number > 1024) {
        std::fprintf(stderr, "tivane-cli %s: --com takes a port number 1-1024, not '%s'\n", command,
                     value.c_str());
        return std::nullopt;
      }
      port = link::PortFromComIndex(static_cast<int>(number - 1));
    }
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
  }
  if (given != 1) {
    std::fprintf(stderr, "tivane-cli %s: give the port as --port DEVICE or --com N\n", command);
    return std::nullopt;
  }
  return port;
}

int RunTransfer(link::TransferKind kind, const link::PortName& port, ChannelDatabase* database,
                const std::string& softwareFile) {
  // Ctrl-C and SIGTERM are taken here, not by a handler, so that every thread started below
  // inherits them blocked and the main thread alone turns them into the session's cancel.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &stop, &previous);

  const bool upgrade = kind == link::TransferKind::Upgrade;
  CliTransferReporter reporter(upgrade ? "bytes" : "blocks", upgrade ? 1 : 256, softwareFile);
  bool interrupted = false;
  {
    link::TransferSession session(reporter);
    session.Start(kind, port, database);
    while (session.IsTransferring()) {
      const timespec tick{0, 100 * 1000 * 1000};
      const int signal = sigtimedwait(&stop, nullptr, &tick);
      if (signal == SIGINT || signal == SIGTERM) {
        interrupted = true;
        session.CancelTransfer();
      }
    }
    session.WaitUntilIdle();  // the port is closed once this returns
    const link::TransferOutcome outcome = session.LastOutcome();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (interrupted) return kExitInterrupted;
    return outcome.portOpened && outcome.result.completed ? kExitOk : kExitFailed;
  }
}

}  // namespace tivane::cli
