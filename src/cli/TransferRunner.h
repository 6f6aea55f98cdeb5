// SPDX-License-Identifier: GPL-3.0-or-later
// What the upload, download and upgrade commands share: the port options, the progress
// display and running one transfer session with Ctrl-C as its cancel.
#pragma once

#include <signal.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/ServiceLogging.h"
#include "db/ChannelDatabase.h"
#include "link/TransferSession.h"

namespace tivane::cli {

// Exit status after Ctrl-C cancelled a transfer.
constexpr int kExitInterrupted = 130;

// The options every transfer command takes: the port, and --timeout SECONDS.
extern const std::vector<OptionSpec> kTransferOptions;

// The timing of "--timeout SECONDS": it bounds the waits the protocol leaves without a time-out
// (none given: the protocol as it is). Nothing, after printing why, when SECONDS is not a whole
// number of 1 to 86400.
std::optional<link::LinkTiming> TimingOf(const Command& command, const ParsedArgs& parsed,
                                         Console& io);

// The port of "--port DEVICE" or "--com N" (N = 1 for COM1, /dev/ttyS0); prints the reason and
// returns nothing when neither or both are given or N is not a number.
std::optional<link::PortName> PortOf(const Command& command, const ParsedArgs& parsed, Console& io);

// Ctrl-C and SIGTERM, blocked on the calling thread for the life of the object, so that every
// thread started meanwhile inherits them blocked and this thread alone turns them into cancels.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();  // the signal mask as it was
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  enum class Woken { Stop, Ready, Timeout };
  // Waits until Ctrl-C or SIGTERM comes (Stop, which wins), one of `descriptors` is readable
  // (Ready) or `milliseconds` have passed (-1: no time-out).
  Woken WaitFor(const std::vector<int>& descriptors, int milliseconds);

 private:
  sigset_t m_stop;
  sigset_t m_previous;
  int m_signals = -1;  // a signalfd for the two
};

// Runs one session to its end and returns the exit status: 0 when the transfer completed,
// 1 when it failed (its cause on the last line), 130 when Ctrl-C or SIGTERM cancelled it (the
// last line says "cancelled"). `softwareFile` answers Upgrade SW's dialog; an upload runs `plan`.
// Every transfer of the session goes into the service log with `logEntry`.
int RunTransfer(link::TransferKind kind, const link::PortName& port, ChannelDatabase* database,
                Console& io, const ServiceLogEntry& logEntry, const std::string& softwareFile = {},
                link::UploadPlan plan = {}, link::LinkTiming timing = {});

}  // namespace tivane::cli
