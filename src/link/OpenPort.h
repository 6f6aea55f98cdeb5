// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a session's port: 115200 8N1, raw, no flow control, its waits ended by the session's
// cancel signal.
#pragma once

#include <memory>

#include "common/Reporter.h"
#include "link/EventSignal.h"
#include "link/cnComm.h"

namespace tivane::link {

// The open port, or nothing after the failure message (with its reason) was shown.
std::unique_ptr<cnComm> OpenPort(const PortName& port, Reporter& reporter,
                                 const EventSignal& cancel, LinkTiming timing = {});

}  // namespace tivane::link
