// A serial port on POSIX termios: raw 8N1 without flow control, reads with the port's time-out
// and a monitor thread that reports when enough bytes are waiting.
//
// Threads: one thread (the transfer worker) calls Write, Read, Purge and SetReceiveThreshold;
// the monitor thread calls the receive handler; Open and Close belong to the owner and must not
// run while the worker uses the port.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "link/LinkPort.h"
#include "link/LinkTiming.h"

namespace tivane::link {

class cnComm : public LinkPort {
 public:
  // Called on the monitor thread with the number of bytes waiting.
  using ReceiveHandler = std::function<void(size_t waiting)>;

  explicit cnComm(LinkTiming timing = {});
  ~cnComm() override;
  cnComm(const cnComm&) = delete;
  cnComm& operator=(const cnComm&) = delete;

  // Opens the device exclusively and starts the monitor; closes a port that was open first.
  bool Open(const std::string& device);
  // Sets the read and write time-outs and purges both directions.
  bool Setup();
  // Baud rate, data bits, parity (0 none, 1 odd, 2 even), stop bits (0 one, 2 two).
  bool SetState(uint32_t baud, uint8_t byteSize, uint8_t parity, uint8_t stopBits);
  // Raw mode, 115200 8N1, no flow control, DTR and RTS dropped.
  bool ApplyLineSettings();
  // Stops the monitor and closes the device; safe on a closed port.
  void Close();

  void SetReceiveHandler(ReceiveHandler handler);
  size_t BytesWaiting() const;

  bool IsOpen() const override;
  void Write(const uint8_t* data, size_t count) override;
  size_t Read(uint8_t* buffer, size_t count) override;
  bool Purge(PurgeMode mode) override;
  void SetReceiveThreshold(size_t bytes) override;

 private:
  void MonitorLoop();
  void WakeMonitor();
  void ClearLineErrors();

  LinkTiming m_timing;
  int m_fd = -1;
  int m_wakeFd = -1;  // eventfd that wakes the monitor: stop, or a new threshold
  std::thread m_monitor;
  std::atomic<bool> m_running{false};
  std::atomic<size_t> m_threshold{0};
  // Grows whenever bytes are taken out or the threshold is set, so that bytes arriving after a
  // read are reported even if the monitor never saw the buffer empty in between.
  std::atomic<uint64_t> m_consumed{0};
  std::mutex m_handlerMutex;
  ReceiveHandler m_handler;
  uint64_t m_lineErrors = 0;  // error count seen by the last write
};

// Which port a session opens: a device path and the name its failure message uses.
struct PortName {
  std::string device;  // "/dev/ttyS0", "/dev/ttyUSB0", a pseudo-terminal
  std::string label;   // "COM1" for COM index 0, otherwise the device path
  bool valid = true;   // false for a COM index outside 0..1023
};
// COM index n (0-based) names /dev/ttyS<n>.
PortName PortFromComIndex(int index);
PortName PortFromDevice(const std::string& device);
// "Open COM1 faild. Make sure the COM can work well and is not be using."
std::string OpenFailedMessage(const PortName& port);

}  // namespace tivane::link
