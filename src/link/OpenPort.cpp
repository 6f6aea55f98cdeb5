// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/OpenPort.h"

#include "link/LinkConstants.h"

namespace tivane::link {

// Stops at the first step that fails and returns null after one message; a port marked invalid is
// reported as NoDevice without trying to open it.
std::unique_ptr<cnComm> OpenPort(const PortName& port, Reporter& reporter,
                                 const EventSignal& cancel, LinkTiming timing) {
  auto comm = std::make_unique<cnComm>(timing, &cancel);
  if (!port.valid) {
    reporter.Message(OpenFailedMessage(port, OpenFailure::NoDevice), Icon::Error, Buttons::Ok);
    return nullptr;
  }
  if (!comm->Open(port.device) || !comm->Purge(PurgeMode::All) || !comm->ApplyLineSettings()) {
    // Read before the reset, which destroys the object holding the reason.
    const OpenFailure why = comm->LastOpenFailure();
    comm.reset();
    reporter.Message(OpenFailedMessage(port, why), Icon::Error, Buttons::Ok);
    return nullptr;
  }
  return comm;
}

}  // namespace tivane::link
