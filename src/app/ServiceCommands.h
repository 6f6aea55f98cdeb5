// SPDX-License-Identifier: GPL-3.0-or-later
// The service commands on the window's database: the SatcoDX import, the developer exports,
// Make Default and the dish calculator. Each does nothing while a transfer runs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/LocalTime.h"

namespace tivane {

class CommandRegistry;
class CommandWindow;
enum class DevExportKey;

class ServiceCommands {
 public:
  // Asks for an existing folder, starting at `start`; nothing when cancelled.
  using FolderChooser = std::function<std::optional<std::string>(const std::string& start)>;

  // `clock` names the files the exports write.
  ServiceCommands(CommandWindow& window, Clock clock);
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);

  // Without a chooser set, Make Default shows the folder dialog.
  void SetFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }

  void ImportSdx();
  // The export the developer key sequence chose, into the current working directory.
  void DevExport(DevExportKey key);
  void MakeDefault();
  void CalculateElevation();

 private:
  std::optional<std::string> ChooseFolder(const std::string& start);

  CommandWindow& m_window;
  Clock m_clock;
  FolderChooser m_chooseFolder;
};

}  // namespace tivane
