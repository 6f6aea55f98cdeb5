// SPDX-License-Identifier: GPL-3.0-or-later
#include "Receiver.h"

#include <algorithm>
#include <string>

#include "SimLog.h"
#include "common/AtomicFile.h"
#include "files/DatabaseImage.h"
#include "link/LinkConstants.h"
#include "link/LinkPrimitives.h"

namespace tivane::sim {

namespace {
using namespace tivane::link;
using std::chrono::milliseconds;

// What the receiver prints while it starts up, before its greeting (none of it a greeting byte).
constexpr uint8_t kBootNoise[] = {0x0D, 0x0A, 0x42, 0x6F, 0x6F, 0x74, 0x00, 0x11, 0x22, 0x33};
constexpr uint8_t kVersionBytes[kVersionAnswerSize] = {0x01, 0x08, 0x00, 0x00};
constexpr uint8_t kWrongHandshakeAnswer = 0x00;
// A received upload header claiming more than this is treated as noise.
constexpr uint32_t kLargestBody = 16 * 1024 * 1024;
// A restarted receiver boots this long after the restart request.
constexpr milliseconds kRestartBootDelay(50);
// How long the booting receiver's loader waits for the tool's answer to its greeting.
constexpr milliseconds kLoaderAnswerWindow(200);
}  // namespace

Receiver::Receiver(const SimOptions& options, SimLine& line, std::vector<uint8_t> image)
    : m_options(options), m_line(line), m_image(std::move(image)) {}

// StaySilent and ServeInStandby never return, so each round ends in an exception from the line: a
// restart boots again, a closed port returns. `end` lives outside the loop, so the result of the
// last finished transfer survives a restart that is followed by a close.
SessionEnd Receiver::RunSession() {
  SessionEnd end = SessionEnd::NoTransfer;
  milliseconds bootDelay(m_options.bootDelayMs);
  for (;;) {
    try {
      bool good = true;
      if (m_options.role == Role::Receiver) {
        good = PlayStored(bootDelay);
      } else {
        m_line.Sleep(bootDelay);
        Boot();
      }
      switch (m_options.role) {
        case Role::Upload:
          good = PlayUpload();
          break;
        case Role::Download:
          PlayDownload();
          break;
        case Role::Upgrade:
          PlayUpgrade();
          break;
        case Role::Receiver:
          break;
      }
      end = good ? SessionEnd::Completed : SessionEnd::Failed;
      Log("%s", good ? "transfer complete" : "transfer failed");
      // A receiver that is on stays in standby: a tool that reopens the port at once (a
      // read-back after an upload) may not be seen closing it.
      if (m_options.role == Role::Receiver) ServeInStandby();
      // Stay on the line until the tool has closed the port: a terminal that goes away drops
      // what the tool has not read yet, the last acknowledgement included.
      StaySilent();
    } catch (const RestartRequested&) {
      Log("restart requested");
      // The configured delay applies to the first boot only; each later round of this session uses
      // the short one.
      bootDelay = kRestartBootDelay;
    } catch (const ToolClosedPort&) {
      Log("tool closed the port");
      return end;
    }
  }
}

// m_requestsSeen is left out on purpose of the loop here: ignoreRequests counts over the
// receiver's whole life, not per boot or transfer.
void Receiver::ResetCounts() {
  m_framesReceived = m_framesSent = m_naksGiven = m_corruptionsMade = 0;
}

void Receiver::Greet(const uint8_t* greeting, int noise) {
  std::vector<uint8_t> bytes;
  // The ten noise bytes repeat when more are asked for: with noise 12 the last two sent are 0x0D
  // and 0x0A again.
  for (int i = 0; i < noise; ++i) bytes.push_back(kBootNoise[i % sizeof kBootNoise]);
  bytes.insert(bytes.end(), greeting, greeting + 2);
  Log("boot: %d boot bytes, then the greeting %02x %02x", noise, greeting[0], greeting[1]);
  m_line.Write(bytes);
}

void Receiver::Boot() {
  ResetCounts();
  if (m_options.role == Role::Download) {
    Log("standby: waiting for the connection request");
    return;
  }
  // Only the upload and upgrade roles get here, because RunSession sends the Receiver role to
  // PlayStored, which does its own greeting.
  Greet(m_options.role == Role::Upload ? kUploadGreeting : kLoaderGreeting, m_options.noise);
}

void Receiver::Answer(uint8_t byte, const char* what) {
  Log("sent %s %02x", what, byte);
  m_line.Write({byte});
}

// Zero turns this off. AcknowledgeFrame calls it before its ACK and SendFrame after the tool's:
// with silentAfter 3 the third received frame stays unanswered, while the third sent frame is
// still acknowledged by the tool. Once silent, control leaves only by an exception.
void Receiver::CheckFallSilent() {
  const int frames = std::max(m_framesReceived, m_framesSent);
  if (m_options.silentAfter > 0 && frames >= m_options.silentAfter) {
    Log("falling silent after %d frames", frames);
    StaySilent();
  }
}

void Receiver::StaySilent() {
  // Read throws when the tool closes the port or a restart is requested, and that is the way out.
  // The timeout merely starts another round.
  for (;;) m_line.Read(4096, milliseconds(1000));
}

void Receiver::Save(const std::vector<uint8_t>& bytes, const char* what) {
  std::string error;
  if (WriteFileAtomically(m_options.save, bytes.data(), bytes.size(), &error)) {
    Log("saved %s: %zu bytes to %s", what, bytes.size(), m_options.save.c_str());
  } else {
    Log("could not save %s to %s: %s", what, m_options.save.c_str(), error.c_str());
  }
}

std::vector<uint8_t> Receiver::ReceiveFrame(size_t length) {
  for (;;) {
    // One byte more than the payload, for the checksum. Without a timeout Read returns the full
    // count or throws, so a lost byte keeps this waiting until further bytes fill the frame.
    std::vector<uint8_t> frame = m_line.Read(length + 1);
    if (!AcknowledgeFrame(frame)) continue;
    frame.pop_back();
    return frame;
  }
}

bool Receiver::AcknowledgeFrame(const std::vector<uint8_t>& frame) {
  // The counter moves only when a frame is accepted, so every repeat of a refused frame has the
  // same number.
  const int number = m_framesReceived + 1;
  // A frame needs at least one payload byte and its checksum. ReadUntilGap can deliver a single
  // byte, which is refused here.
  if (frame.size() < 2 || FrameChecksum(frame.data(), frame.size() - 1) != frame.back()) {
    Log("frame %d: %zu bytes, bad checksum", number, frame.size());
    // Leftover bytes would be read as the start of the repeated frame. They must go before the
    // NAK, because the tool may send again as soon as it gets that.
    m_line.DiscardInput();
    Answer(kNak, "NAK");
    return false;
  }
  const size_t length = frame.size() - 1;
  // With nakFrame 2 and nakTimes 2, two good copies of the second frame are refused and the third
  // is accepted. NAKs for bad checksums do not use up this count.
  if (number == m_options.nakFrame && m_naksGiven < m_options.nakTimes) {
    ++m_naksGiven;
    Log("frame %d: %zu bytes, good, refused (%d of %d)", number, length, m_naksGiven,
        m_options.nakTimes);
    Answer(kNak, "NAK");
    return false;
  }
  ++m_framesReceived;
  CheckFallSilent();
  m_line.Write({kAck});  // answered before the log line, so that logging never slows the line
  Log("frame %d: %zu bytes, good", number, length);
  return true;
}

void Receiver::SendFrame(const uint8_t* payload, size_t length) {
  std::vector<uint8_t> frame(payload, payload + length);
  frame.push_back(FrameChecksum(payload, length));
  const int number = m_framesSent + 1;
  for (;;) {
    std::vector<uint8_t> copy = frame;
    // With corruptFrame 1 and corruptTimes 1 the first copy goes out bad and the second good. Only
    // `copy` is altered, so a repeat starts from the right bytes; adding one changes the checksum
    // even at 0xFF, which wraps to 0x00.
    const bool corrupt =
        number == m_options.corruptFrame && m_corruptionsMade < m_options.corruptTimes;
    if (corrupt) {
      ++m_corruptionsMade;
      copy.back() = static_cast<uint8_t>(copy.back() + 1);
    }
    Log("frame %d: sending %zu bytes%s", number, length, corrupt ? " with a bad checksum" : "");
    m_line.Write(copy);
    const uint8_t reply = m_line.Read(1).front();
    // Any other reply, not just a NAK, causes a repeat, and there is no limit on the repeats.
    if (reply == kAck) break;
    Log("frame %d: tool answered %02x, sending again", number, reply);
  }
  ++m_framesSent;
  CheckFallSilent();
}

bool Receiver::PlayUpload() {
  for (;;) {
    const uint8_t byte = m_line.Read(1).front();
    if (byte == kHandshakeByte) break;
    Log("ignored %02x while waiting for the handshake", byte);
  }
  return ReceiveUpload();
}

bool Receiver::ReceiveUpload() {
  Log("handshake received");
  if (m_options.badHandshake) {
    Answer(kWrongHandshakeAnswer, "wrong handshake answer");
    StaySilent();
  }
  Answer(kHandshakeAnswer, "handshake answer");

  const std::vector<uint8_t> type = m_line.Read(sizeof kSoftwareTypeFrame);
  const bool typeMatches = std::equal(type.begin(), type.end(), kSoftwareTypeFrame);
  Log("software type %s", typeMatches ? "matches" : "does not match");
  if (!typeMatches || m_options.rejectType) {
    Answer(kNak, "NAK to the software type");
    StaySilent();
  }
  Answer(kAck, "ACK to the software type");

  // The header stays at the front of `image`, so the offsets below include kHeaderFrameSize and
  // the finished buffer has the same layout that ServedImage sends.
  std::vector<uint8_t> image = ReceiveFrame(kHeaderFrameSize);
  const ImageHeader header = ImageHeader::FromBytes(image.data());
  const uint32_t bodySize = header.BodySize();
  Log("header: body of %u bytes", bodySize);
  if (bodySize > kLargestBody) {
    Log("header is not plausible; waiting for a restart");
    StaySilent();
  }
  while (image.size() < kHeaderFrameSize + bodySize) {
    // The last block carries only what remains: a body of two and a half blocks arrives as two
    // full frames and a half one. An empty body skips the loop.
    const size_t left = kHeaderFrameSize + bodySize - image.size();
    const std::vector<uint8_t> block = ReceiveFrame(std::min(kBlockSize, left));
    image.insert(image.end(), block.begin(), block.end());
  }
  const uint32_t sum = ByteSum(image.data() + kHeaderFrameSize, bodySize);
  if (sum != header.BodyChecksum()) {
    Log("body checksum DOES NOT match: the image is not saved");
    return false;
  }
  Log("body checksum matches");
  if (m_options.role == Role::Receiver) {
    KeepImage(std::move(image));
  } else {
    Save(image, "database image");
  }
  return true;
}

// The caller owns `previous`, so the two request bytes may arrive in separate reads. With
// ignoreRequests 2, the first two requests get no answer and the third does.
bool Receiver::ConnectionRequested(uint8_t& previous, uint8_t byte) {
  const bool request = previous == kConnectionRequest[0] && byte == kConnectionRequest[1];
  previous = byte;
  if (!request) return false;
  ++m_requestsSeen;
  if (m_requestsSeen <= m_options.ignoreRequests) {
    Log("connection request %d: staying silent", m_requestsSeen);
    return false;
  }
  Log("connection request %d", m_requestsSeen);
  Answer(kConnectionAnswer, "connection answer");
  const uint8_t confirmation = m_line.Read(1).front();
  if (confirmation == kConnectionConfirmation) return true;
  Log("expected the confirmation, got %02x", confirmation);
  // The unexpected byte may itself be the first half of a new request, so it is remembered as
  // such.
  previous = confirmation;
  return false;
}

void Receiver::PlayDownload() {
  uint8_t previous = 0;
  while (!ConnectionRequested(previous, m_line.Read(1).front())) {
  }
  ServeDownload();
}

void Receiver::ServeDownload() {
  Log("connection confirmed");
  m_line.Write(std::vector<uint8_t>(kVersionBytes, kVersionBytes + sizeof kVersionBytes));
  Log("sent the version");
  // The value is only logged; whatever byte the tool sends, the image follows.
  const uint8_t ack = m_line.Read(1).front();
  Log("version answered with %02x", ack);

  const std::vector<uint8_t> image = ServedImage();
  SendFrame(image.data(), kHeaderFrameSize);
  for (size_t at = kHeaderFrameSize; at < image.size(); at += kBlockSize) {
    SendFrame(&image[at], std::min(kBlockSize, image.size() - at));
  }
}

std::vector<uint8_t> Receiver::ServedImage() const {
  std::vector<uint8_t> image = m_image;
  // alterByte counts from the start of the body, so 0 is the first byte after the header. A
  // negative value wraps in this cast, but the test below returns before `at` is used.
  const size_t at = kHeaderFrameSize + static_cast<size_t>(m_options.alterByte);
  if (m_options.alterByte < 0 || at >= image.size()) return image;
  // A faulty memory: one byte differs, and the checksum the receiver computes covers it.
  ++image[at];
  // With the sum renewed, the tool's checksum test passes and only comparing the bytes shows the
  // change. m_image itself stays as it was.
  ImageHeader header = ImageHeader::FromBytes(image.data());
  header.SetBodyChecksum(ByteSum(image.data() + kHeaderFrameSize, image.size() - kHeaderFrameSize));
  header.CopyTo(image.data());
  Log("serving body byte %d changed", m_options.alterByte);
  return image;
}

void Receiver::KeepImage(std::vector<uint8_t> image) {
  // Memory is replaced before the file is written, so later downloads serve the new image even
  // when storing fails.
  m_image = std::move(image);
  std::string error;
  if (WriteFileAtomically(m_options.store, m_image.data(), m_image.size(), &error)) {
    Log("stored the database image: %zu bytes in %s", m_image.size(), m_options.store.c_str());
  } else {
    Log("could not store the database image in %s: %s", m_options.store.c_str(), error.c_str());
  }
}

void Receiver::ServeInStandby() {
  uint8_t previous = 0;
  for (;;) {
    if (!ConnectionRequested(previous, m_line.Read(1).front())) continue;
    // Each download starts from zero, so the frame numbers in the options apply to every one of
    // them.
    ResetCounts();
    ServeDownload();
    Log("transfer complete");
    previous = 0;
  }
}

bool Receiver::PlayStored(milliseconds bootDelay) {
  ResetCounts();
  // In standby the receiver answers a download request; it boots once the delay has passed.
  Log("standby: a download request is answered until the boot");
  // A fixed deadline: stray bytes do not postpone the boot, since each read gets only the time
  // left.
  const auto bootAt = std::chrono::steady_clock::now() + bootDelay;
  uint8_t previous = 0;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<milliseconds>(bootAt - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    const std::vector<uint8_t> got = m_line.Read(1, left);
    if (got.empty()) break;
    if (ConnectionRequested(previous, got.front())) {
      ServeDownload();
      return true;
    }
  }
  // Booting, the loader greets first and takes a software upgrade when answered at once.
  Greet(kLoaderGreeting, 0);
  const std::vector<uint8_t> answer = m_line.Read(1, kLoaderAnswerWindow);
  if (!answer.empty() && answer.front() == kLoaderAnswer) {
    ReceiveSoftware();
    return true;
  }
  Greet(kUploadGreeting, m_options.noise);
  // Half a request seen in standby must not pair with a byte that comes after the boot.
  previous = 0;
  for (;;) {
    const uint8_t byte = m_line.Read(1).front();
    if (byte == kHandshakeByte) return ReceiveUpload();
    if (ConnectionRequested(previous, byte)) {
      ServeDownload();
      return true;
    }
  }
}

void Receiver::PlayUpgrade() {
  for (;;) {
    const uint8_t byte = m_line.Read(1).front();
    if (byte == kLoaderAnswer) break;
    Log("ignored %02x while waiting for the loader answer", byte);
  }
  ReceiveSoftware();
}

// No length is known beforehand. After the header frame, the file ends at a frame shorter than a
// full block, at a silence of idleMs, or when the port closes; a file whose last block is full
// needs one of the latter two.
void Receiver::ReceiveSoftware() {
  Log("loader answer received");
  std::vector<uint8_t> file = ReceiveFrame(kHeaderFrameSize);
  for (;;) {
    std::vector<uint8_t> frame;
    try {
      frame = m_line.ReadUntilGap(kBlockSize + 1, milliseconds(m_options.gapMs),
                                  milliseconds(m_options.idleMs));
    } catch (const ToolClosedPort&) {
      // The tool ends the session as soon as its last full frame was acknowledged.
      Log("tool closed the port after a full frame: the file is complete");
      // The exception is swallowed so that the file is still saved and counted as complete. The
      // next read after the transfer throws it again, which ends the session.
      break;
    }
    if (frame.empty()) {
      Log("no further frame: the file is complete");
      break;
    }
    // A refused frame is not appended; the loop waits for its repeat.
    if (!AcknowledgeFrame(frame)) continue;
    file.insert(file.end(), frame.begin(), frame.end() - 1);
    if (frame.size() - 1 < kBlockSize) break;
  }
  Save(file, "software");
}

}  // namespace tivane::sim
