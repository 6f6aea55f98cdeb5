// SPDX-License-Identifier: GPL-3.0-or-later
// Transfer > Service log...: the log of every transfer in a dialog; the file of a record is
// opened in the editor as Open DBM File would open it.
#pragma once

#include <QCoreApplication>
#include <functional>
#include <string>

namespace tivane {

class CommandRegistry;
class CommandWindow;

class ServiceLogCommands {
  Q_DECLARE_TR_FUNCTIONS(ServiceLogCommands)

 public:
  // How the window opens a file by its content.
  using OpenFile = std::function<void(const std::string& path)>;

  ServiceLogCommands(CommandWindow& window, OpenFile open);

  void RegisterCommands(CommandRegistry& commands);

  // Reads the log and shows it; a record's file chosen there is opened (not while a transfer
  // runs), or said to be gone.
  void ShowLog();

 private:
  CommandWindow& m_window;
  OpenFile m_open;
};

}  // namespace tivane
