#include "link/OpenPort.h"

#include "link/LinkConstants.h"

namespace tivane::link {

std::unique_ptr<cnComm> OpenPort(const PortName& port, Reporter& reporter,
                                 ManualResetEvent& dataReady, ManualResetEvent& cancel,
                                 LinkTiming timing) {
  auto comm = std::make_unique<cnComm>(timing);
  if (!port.valid || !comm->Open(port.device) || !comm->Setup() ||
      !comm->SetState(kLineBaud, 8, 0, 0) || !comm->ApplyLineSettings()) {
    comm.reset();
    reporter.Message(OpenFailedMessage(port), Icon::Error, Buttons::Ok);
    return nullptr;
  }
  comm->SetReceiveHandler([&dataReady](size_t) { dataReady.Set(); });
  cancel.Reset();
  dataReady.Reset();
  return comm;
}

}  // namespace tivane::link
