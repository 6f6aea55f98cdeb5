// SPDX-License-Identifier: GPL-3.0-or-later
// A Reporter for the fuzz targets: shows nothing, answers every prompt so that the work goes on.
#pragma once

#include "common/Reporter.h"

namespace tivane::fuzz {

class SilentReporter : public Reporter {
 public:
  Answer Message(std::string_view, Icon, Buttons buttons) override {
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
  }
  void SetStatusText(std::string_view) override {}
  void SetProgressRange(int, int, int) override {}
  void SetProgressPos(int) override {}
  void RepaintNow() override {}
  std::optional<std::vector<std::string>> ChooseOpenFiles(const FileDialogSpec&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogSpec&) override { return std::nullopt; }
};

}  // namespace tivane::fuzz
