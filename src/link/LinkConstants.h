// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes, sizes and time-outs of the receiver's serial protocol; the receiver uses the same values.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tivane::link {

constexpr uint8_t kAck = 0xAA;
constexpr uint8_t kNak = 0xEE;

// Upload (To DVB): the receiver greets, the tool answers with the handshake byte.
constexpr uint8_t kUploadGreeting[2] = {0xA5, 0x5A};
constexpr uint8_t kHandshakeByte = 0x3C;
constexpr uint8_t kHandshakeAnswer = 0xC3;
constexpr uint8_t kSoftwareTypeFrame[4] = {0x15, 0x00, 0xEE, 0xEE};

// Download (From DVB): the tool asks, the receiver answers with the handshake byte and the tool
// confirms with the handshake answer.
constexpr uint8_t kConnectionRequest[2] = {0x96, 0x69};
constexpr uint8_t kConnectionAnswer = kHandshakeByte;
constexpr uint8_t kConnectionConfirmation = kHandshakeAnswer;
constexpr size_t kVersionAnswerSize = 4;

// Upgrade SW: the receiver's loader greets, the tool answers.
constexpr uint8_t kLoaderGreeting[2] = {0x4C, 0x44};
constexpr uint8_t kLoaderAnswer = 0x47;

constexpr size_t kHeaderFrameSize = 32;
constexpr size_t kBlockSize = 256;
// The largest software file sent. The loader's frames carry no length, so nothing in the
// protocol bounds it: this is far above any receiver's flash, and stops a device named as the
// file (/dev/zero) before it fills the memory.
constexpr size_t kLargestSoftwareFile = size_t{64} << 20;
// Frames a body of `bytes` takes: full blocks, and the remainder in a last, shorter one.
constexpr size_t BlockCount(size_t bytes) { return (bytes + kBlockSize - 1) / kBlockSize; }

// Greeting search: first read and further single-byte reads.
constexpr size_t kUploadGreetingFirstRead = 4;
constexpr int kUploadGreetingFurtherReads = 10;
constexpr size_t kLoaderGreetingFirstRead = 2;
constexpr int kLoaderGreetingFurtherReads = 4;

// Time-outs in milliseconds; kNoTimeout waits until data or cancel.
constexpr int kNoTimeout = -1;
constexpr int kFrameAttempts = 3;
constexpr int kUploadFrameTimeoutMs = 3000;
constexpr int kDownloadFrameTimeoutMs = 2500;
constexpr int kVersionTimeoutMs = 3500;
constexpr int kConnectionAttempts = 5;
constexpr int kConnectionWaitMs = 7000;
constexpr int kConnectionPauseMs = 200;
constexpr int kRetryPauseMs = 1;
constexpr int kBlockPauseMs = 1;
constexpr int kHandshakePauseMs = 3;

// The port's read time-out: a constant plus a time per requested byte.
constexpr int kReadConstantMs = 1000;
constexpr int kReadPerByteMs = 1;

}  // namespace tivane::link
