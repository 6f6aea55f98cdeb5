// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated receiver judged as a whole upload: a body that does not match its header's
// checksum is a failed transfer, not a saved image.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "files/DatabaseImage.h"
#include "link/LinkPrimitives.h"
#include "link/TransferImage.h"
#include "link/cnComm.h"
#include "support/DatabaseBuilder.h"
#include "support/SimProcess.h"
#include "support/TempFolder.h"

namespace tivane::testing {
namespace {

using namespace tivane::link;

// Plays To DVB by hand, sending `image` as it is.
bool SendImage(const std::string& device, const std::vector<uint8_t>& image) {
  const LinkTiming timing{0.05};
  cnComm port(timing);
  if (!port.Open(device) || !port.Purge(PurgeMode::All) || !port.ApplyLineSettings()) return false;
  LinkPrimitives link(port, timing);
  if (!link.WaitForPattern(kUploadGreeting, 2, kUploadGreetingFirstRead,
                           kUploadGreetingFurtherReads)) {
    return false;
  }
  port.Write(&kHandshakeByte, 1);
  if (!link.WaitByte(kHandshakeAnswer, 1000)) return false;
  port.Write(kSoftwareTypeFrame, sizeof kSoftwareTypeFrame);
  if (!link.WaitByte(kAck, 1000)) return false;
  for (size_t at = 0; at < image.size();) {
    const size_t length = at == 0 ? kHeaderFrameSize : std::min(kBlockSize, image.size() - at);
    if (!link.SendFrame(&image[at], length, kAck, kNak, 3, 1000)) return false;
    at += length;
  }
  return true;
}

TEST(Receiver, CountsABodyThatFailsItsChecksumAsAFailedTransfer) {
  struct Case {
    bool wrongChecksum;
    int exitStatus;
    bool saved;
  };
  const Case cases[] = {{false, 0, true}, {true, 1, false}};
  for (const Case& c : cases) {
    SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--baud", "0", "--boot-delay", "20",
                                     "--once"});
    ASSERT_TRUE(sim.Ready());
    std::vector<uint8_t> image = BuildTransferImage(BuildDatabase(1, 2, 3));
    if (c.wrongChecksum) {
      ImageHeader header = ImageHeader::FromBytes(image.data());
      header.SetBodyChecksum(header.BodyChecksum() + 1);
      header.CopyTo(image.data());
    }
    EXPECT_TRUE(SendImage(sim.Device(), image)) << sim.Log();
    EXPECT_EQ(sim.WaitForExit(std::chrono::seconds(10)), c.exitStatus) << sim.Log();
    struct stat st {};
    EXPECT_EQ(::stat(sim.SavePath().c_str(), &st) == 0, c.saved);
  }
}

// True once the booting receiver's upload greeting has ended; the loader's greeting and boot
// bytes come before it.
bool GreetsForUpload(LinkPrimitives& link) {
  for (int byte = 0; byte < 16; ++byte) {
    if (link.WaitByte(kUploadGreeting[1], 1000)) return true;
  }
  return false;
}

// A tool that closes the port and opens it again at once (an upload right after the backup)
// finds a receiver that boots afresh, as it would after being switched off and on.
TEST(Receiver, APortClosedAndOpenedAgainAtOnceStartsANewSession) {
  TempFolder folder;
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "receiver", "--store", folder.File("store.bin"),
                                   "--baud", "0", "--boot-delay", "20"});
  ASSERT_TRUE(sim.Ready());
  const LinkTiming timing{0.05};
  cnComm port(timing);
  LinkPrimitives link(port, timing);
  for (int session = 1; session <= 3; ++session) {
    ASSERT_TRUE(port.Open(sim.Device()) && port.Purge(PurgeMode::All) && port.ApplyLineSettings());
    ASSERT_TRUE(GreetsForUpload(link)) << "session " << session << "\n" << sim.Log();
    port.Close();
  }
}

}  // namespace
}  // namespace tivane::testing
