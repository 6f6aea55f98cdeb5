// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated receiver: boots, then plays one of the three transfers over the line.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "SimLine.h"
#include "SimOptions.h"

namespace tivane::sim {

// How a session of the tool ended for the receiver.
enum class SessionEnd {
  NoTransfer,  // the tool closed the port before a transfer ended
  Completed,   // every byte came (or went) and checked out
  Failed,      // a whole upload came in, but its body did not match the header's checksum
};

class Receiver {
 public:
  // `image` is what the download serves: a 32-byte header and the body.
  Receiver(const SimOptions& options, SimLine& line, std::vector<uint8_t> image);

  // Plays from the tool's opening of the port until it closes it, booting again on every
  // restart request.
  SessionEnd RunSession();

 private:
  void ResetCounts();
  void Boot();
  // Sends `noise` boot bytes and a two-byte greeting.
  void Greet(const uint8_t* greeting, int noise);
  // False when the received body does not match the header's checksum.
  bool PlayUpload();
  bool ReceiveUpload();
  void PlayDownload();
  void ServeDownload();
  void PlayUpgrade();
  void ReceiveSoftware();
  // The receiver that keeps its database: standby (a download), then the loader (an upgrade),
  // then the upload greeting (an upload, or still a download). False after a bad upload body.
  bool PlayStored(std::chrono::milliseconds bootDelay);
  // Answers download requests until the tool closes the port.
  [[noreturn]] void ServeInStandby();
  // Follows the connection request bytes; true once a request was answered and confirmed.
  bool ConnectionRequested(uint8_t& previous, uint8_t byte);
  // The image a download sends: the kept one, with the configured fault.
  std::vector<uint8_t> ServedImage() const;
  // Replaces the kept image and its file.
  void KeepImage(std::vector<uint8_t> image);
  // Receives one frame of `length` payload bytes, answering NAK until a good copy came.
  std::vector<uint8_t> ReceiveFrame(size_t length);
  // Checks a received frame (payload and checksum byte) and answers it: ACK and true when it is
  // good and not one to refuse, NAK and false otherwise.
  bool AcknowledgeFrame(const std::vector<uint8_t>& frame);
  // Sends one frame until the tool answers ACK.
  void SendFrame(const uint8_t* payload, size_t length);
  void Answer(uint8_t byte, const char* what);
  // Stops answering once the configured number of frames has passed.
  void CheckFallSilent();
  // Reads and ignores whatever comes until the tool closes the port or a restart.
  [[noreturn]] void StaySilent();
  void Save(const std::vector<uint8_t>& bytes, const char* what);

  const SimOptions& m_options;
  SimLine& m_line;
  std::vector<uint8_t> m_image;
  int m_framesReceived = 0;
  int m_framesSent = 0;
  int m_naksGiven = 0;
  int m_corruptionsMade = 0;
  int m_requestsSeen = 0;
};

}  // namespace tivane::sim
