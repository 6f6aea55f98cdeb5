// SPDX-License-Identifier: GPL-3.0-or-later
// File > Update from list...: the transponders of the data brought up to date from a newer list
// of any kind, keeping every program, its place, favourites, lock and skip; one step.
#pragma once

#include <QCoreApplication>
#include <functional>
#include <optional>

#include "formats/ImportOptions.h"
#include "session/ListImport.h"

namespace tivane {

class CommandRegistry;
class CommandWindow;

class TransponderUpdateCommands {
  Q_DECLARE_TR_FUNCTIONS(TransponderUpdateCommands)

 public:
  // How to read the newer list (its options, satellites or position); nothing when cancelled.
  using HowToRead = std::function<std::optional<ImportOptions>(const FileFormat&, ListSource&)>;

  TransponderUpdateCommands(CommandWindow& window, HowToRead howToRead);
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);

  // Asks for the newer list and how to read it, shows the change list and applies the rows the
  // person ticked, then says what changed.
  void UpdateFromList();

 private:
  // Reads the list at `path` into `newer` as the person chose; the choice (with the satellites'
  // positions), or nothing when cancelled or not read (which is then said).
  std::optional<ImportOptions> ReadNewerList(const std::string& path, ChannelDatabase& newer);

  CommandWindow& m_window;
  HowToRead m_howToRead;
};

}  // namespace tivane
