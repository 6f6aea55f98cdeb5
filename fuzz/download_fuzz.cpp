// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to From DVB as everything the receiver sends: the download must end
// (loaded or refused) without reading past what it received.
#include <cstddef>
#include <cstdint>

#include "db/ChannelDatabase.h"
#include "link/DownloadDatabase.h"
#include "link/LinkPrimitives.h"
#include "SilentReporter.h"

namespace {

using namespace tivane;

// A line whose far end has already sent `data`: bytes wait until read; a wait for more than is
// left times out at once.
class RecordedLine : public link::LinkPort {
 public:
  RecordedLine(const uint8_t* data, size_t size) : m_data(data), m_left(size) {}
  bool IsOpen() const override { return true; }
  void Write(const uint8_t*, size_t) override {}
  size_t Read(uint8_t* buffer, size_t count) override {
    const size_t n = count < m_left ? count : m_left;
    for (size_t i = 0; i < n; ++i) buffer[i] = m_data[i];
    m_data += n;
    m_left -= n;
    return n;
  }
  bool Purge(link::PurgeMode) override { return true; }
  link::WaitOutcome WaitForBytes(size_t count, std::optional<std::chrono::microseconds>) override {
    return m_left >= count ? link::WaitOutcome::Ready : link::WaitOutcome::Timeout;
  }
  link::WaitOutcome Idle(std::chrono::microseconds) override { return link::WaitOutcome::Timeout; }
  bool IsInterrupted() const override { return false; }

 private:
  const uint8_t* m_data;
  size_t m_left;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RecordedLine line(data, size);
  const link::LinkTiming instant{1e-6};  // every time-out and pause shrinks to microseconds
  link::LinkPrimitives primitives(line, instant);
  tivane::fuzz::SilentReporter reporter;
  link::TransferContext context{line, primitives, reporter, {}};
  ChannelDatabase db;
  const link::TransferResult result = link::DownloadDatabase(context, db);
  if (!result.completed && db.SatelliteCount() + db.TransponderCount() + db.TvCount() != 0) {
    __builtin_trap();  // a failed download must not have touched the database
  }
  return 0;
}
