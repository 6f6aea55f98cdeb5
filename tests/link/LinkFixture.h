// SPDX-License-Identifier: GPL-3.0-or-later
// A port opened on one end of a pseudo-terminal, with its cancel signal and primitives, and a
// test peer on the other end; time-outs run at a twentieth of the real ones.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "link/LinkPrimitives.h"
#include "link/cnComm.h"
#include "support/PtyPeer.h"

namespace tivane::link {

class LinkFixture : public ::testing::Test {
 protected:
  static constexpr double kScale = 0.05;

  void SetUp() override {
    ASSERT_TRUE(port.Open(peer.SlavePath()));
    ASSERT_TRUE(port.Purge(PurgeMode::All));
    ASSERT_TRUE(port.ApplyLineSettings());
  }

  testing::PtyPeer peer;
  EventSignal cancel;
  cnComm port{LinkTiming{kScale}, &cancel};
  LinkPrimitives link{port, LinkTiming{kScale}};
};

inline std::vector<uint8_t> Frame(std::vector<uint8_t> payload) {
  payload.push_back(FrameChecksum(payload.data(), payload.size()));
  return payload;
}

}  // namespace tivane::link
