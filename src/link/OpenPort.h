// Opens a session's port: 115200 8N1, raw, no flow control, with the receive notification
// wired to the data-ready event.
#pragma once

#include <memory>

#include "common/Reporter.h"
#include "link/ManualResetEvent.h"
#include "link/cnComm.h"

namespace tivane::link {

// The open port, or nothing after the failure message was shown. Resets both events.
std::unique_ptr<cnComm> OpenPort(const PortName& port, Reporter& reporter,
                                 ManualResetEvent& dataReady, ManualResetEvent& cancel,
                                 LinkTiming timing = {});

}  // namespace tivane::link
