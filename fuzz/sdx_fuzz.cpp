// The SatcoDX reader on arbitrary bytes: as a whole file and as a single record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sdx/SdxFile.h"
#include "sdx/SdxRecord.h"

namespace {

class SilentReporter : public tivane::Reporter {
 public:
  tivane::Answer Message(std::string_view, tivane::Icon, tivane::Buttons) override {
    return tivane::Answer::Yes;
  }
  void SetStatusText(std::string_view) override {}
  void SetProgressRange(int, int, int) override {}
  void SetProgressPos(int) override {}
  void RepaintNow() override {}
  std::optional<std::vector<std::string>> ChooseOpenFiles(const tivane::FileDialogSpec&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const tivane::FileDialogSpec&) override {
    return std::nullopt;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)tivane::ParseSdxRecord(bytes);
  tivane::ChannelDatabase db;
  SilentReporter reporter;
  (void)tivane::ImportSdxData(db, bytes, "fuzz.sdx", reporter);
  return 0;
}
