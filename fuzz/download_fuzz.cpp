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

// A line whose far end has already sent `data`: bytes wait until read, and the receive
// notification fires whenever enough of them wait.
class RecordedLine : public link::LinkPort {
 public:
  RecordedLine(const uint8_t* data, size_t size, link::ManualResetEvent& dataReady)
      : m_data(data), m_left(size), m_dataReady(dataReady) {}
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
  void SetReceiveThreshold(size_t bytes) override {
    if (bytes && m_left >= bytes) m_dataReady.Set();
  }

 private:
  const uint8_t* m_data;
  size_t m_left;
  link::ManualResetEvent& m_dataReady;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  link::ManualResetEvent dataReady, cancel;
  RecordedLine line(data, size, dataReady);
  const link::LinkTiming instant{1e-6};  // every time-out and pause shrinks to microseconds
  link::LinkPrimitives primitives(line, dataReady, cancel, instant);
  tivane::fuzz::SilentReporter reporter;
  link::TransferContext context{line, primitives, reporter, {}};
  ChannelDatabase db;
  const link::TransferResult result = link::DownloadDatabase(context, db);
  if (!result.completed && db.SatelliteCount() + db.TransponderCount() + db.TvCount() != 0) {
    __builtin_trap();  // a failed download must not have touched the database
  }
  return 0;
}
