// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TransferRunner.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "cli/CliTransferReporter.h"

namespace tivane::cli {

// Turns the shared port and time-out options into link values and runs one transfer session while
// the calling thread waits for signals. TimingOf and PortOf print their own reason when they
// return nothing, so a caller only has to exit. RunTransfer creates StopSignals before it starts
// the session, then wakes either for a stop signal, which it passes on as a cancel, or for the
// session's end. After that it writes the service log and turns the outcome into an exit status.
const std::vector<OptionSpec> kTransferOptions = {
    {"--port", true}, {"--com", true}, {"--timeout", true}, kLabelOption};

namespace {
constexpr long kLongestTimeoutSeconds = 24 * 60 * 60;
}

std::optional<link::LinkTiming> TimingOf(const Command& command, const ParsedArgs& parsed,
                                         Console& io) {
  link::LinkTiming timing;
  const std::optional<std::string> seconds = parsed.Value("--timeout");
  if (!seconds) return timing;
  char* end = nullptr;
  const long value = std::strtol(seconds->c_str(), &end, 10);
  // A character left at `end` means the text was not all number: "30s" stops at the "s" and is
  // refused. The empty text needs its own test, because there `end` already points at the
  // terminator. A number too large for a long comes back as the largest one and fails the range
  // test.
  if (seconds->empty() || *end || value < 1 || value > kLongestTimeoutSeconds) {
    std::fprintf(io.err, "tivane-cli %s: --timeout takes whole seconds 1-%ld, not '%s'\n",
                 command.name, kLongestTimeoutSeconds, seconds->c_str());
    return std::nullopt;
  }
  timing.silenceLimit = std::chrono::seconds(value);
  return timing;
}

std::optional<link::PortName> PortOf(const Command& command, const ParsedArgs& parsed, Console& io) {
  const std::optional<std::string> device = parsed.Value("--port");
  const std::optional<std::string> com = parsed.Value("--com");
  // The two are equal when both or neither are given, which is what has to be refused; past this
  // point exactly one is set.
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
  // The link layer counts from 0, so --com 1 becomes index 0.
  return link::PortFromComIndex(static_cast<int>(number - 1));
}

StopSignals::StopSignals() {
  sigemptyset(&m_stop);
  sigaddset(&m_stop, SIGINT);
  sigaddset(&m_stop, SIGTERM);
  // A signalfd only receives signals that are blocked; left unblocked, Ctrl-C would end the
  // process by its default action. The old mask is kept for the destructor.
  pthread_sigmask(SIG_BLOCK, &m_stop, &m_previous);
  m_signals = ::signalfd(-1, &m_stop, SFD_CLOEXEC | SFD_NONBLOCK);
}

StopSignals::~StopSignals() {
  if (m_signals >= 0) ::close(m_signals);
  // A stop signal that is still pending, such as a second Ctrl-C nobody read, is delivered as soon
  // as this restores the mask.
  pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}

StopSignals::Woken StopSignals::WaitFor(const std::vector<int>& descriptors, int milliseconds) {
  // The signal descriptor goes first so that its result is at index 0 however many descriptors the
  // caller passes.
  std::vector<pollfd> fds = {{m_signals, POLLIN, 0}};
  for (const int fd : descriptors) fds.push_back({fd, POLLIN, 0});
  int n;
  do {
    n = ::poll(fds.data(), fds.size(), milliseconds);
  } while (n < 0 && errno == EINTR);
  if (fds[0].revents & POLLIN) {
    signalfd_siginfo info{};
    // Reading takes the signal off the descriptor; otherwise the next poll would report the same
    // one again at once.
    [[maybe_unused]] const ssize_t got = ::read(m_signals, &info, sizeof info);
    return Woken::Stop;
  }
  return n > 0 ? Woken::Ready : Woken::Timeout;
}

int RunTransfer(link::TransferKind kind, const link::PortName& port, ChannelDatabase* database,
                Console& io, const ServiceLogEntry& logEntry, const std::string& softwareFile,
                link::UploadPlan plan, link::LinkTiming timing) {
  // Ctrl-C and SIGTERM are taken here, not by a handler: they become the session's cancel.
  StopSignals stop;

  const bool upgrade = kind == link::TransferKind::Upgrade;
  CliTransferReporter reporter(io, upgrade ? "bytes" : "blocks", upgrade ? 1 : 256, softwareFile);
  link::TransferSession session(reporter, timing);
  link::TransferLog log;
  // The handler has to be in place before Start, or a transfer could end without reaching the log.
  session.SetTransferEndHandler(log.Handler());
  session.Start(kind, port, database, TransponderOrder::AsListed, plan);
  // Ends the moment the worker has (a cancel included): nothing is polled meanwhile.
  while (stop.WaitFor({session.EndedDescriptor()}, -1) == StopSignals::Woken::Stop) {
    // A cancel does not leave the loop: it goes on waiting until the worker reports its end, and a
    // further Ctrl-C just asks for the cancel again.
    session.CancelTransfer();
  }
  session.WaitUntilIdle();  // the port is closed once this returns
  const link::TransferOutcome outcome = session.LastOutcome();
  WriteServiceLog(log, kind, outcome, logEntry, io);
  if (!outcome.portOpened) return kExitFailed;  // the open failure has been shown
  if (!outcome.result.completed && !outcome.result.failure.empty()) {
    // Indexed by the value of TransferKind, so the names must stay in the order of that enum.
    static const char* const kNames[] = {"upload", "download", "upgrade"};
    std::fprintf(io.err, "tivane-cli %s: %s\n", kNames[static_cast<int>(kind)],
                 outcome.result.failure.c_str());
  }
  // Tested ahead of `completed`, so a cancelled session gives 130 whatever else the outcome says.
  if (outcome.result.cancelled) return kExitInterrupted;
  return outcome.result.completed ? kExitOk : kExitFailed;
}

}  // namespace tivane::cli
