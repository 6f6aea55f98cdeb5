// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands by id: what each one runs and the rule that enables it. Every command
// group registers its own commands; the window looks them up to run them, to enable their menu
// entries and toolbar buttons and to set their check marks.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace tivane {

// Which record table the list shows.
enum class ShownTable { None, Satellites, Transponders, Programs };

// What the enable rules look at.
struct CommandState {
  bool hasCurrentFile = false;
  bool hasSatellites = false;
  bool transferring = false;
  bool serviceMode = false;
  // The tree's selection names where a new record goes (not "All Prog" or "All Channels").
  bool addHasPlace = true;
  ShownTable shown = ShownTable::None;
  bool canUndo = false;
  bool canRedo = false;
};

// Whether a command is enabled; a rule looks at nothing but the state.
using EnabledWhen = bool (*)(const CommandState& state);

// The rules several groups share.
bool Always(const CommandState& state);
// No transfer is running.
bool WhenIdle(const CommandState& state);
// Service mode is on and no transfer is running.
bool InServiceWhenIdle(const CommandState& state);
bool WhileTransferring(const CommandState& state);

struct Command {
  std::function<void()> run;
  EnabledWhen enabledWhen = Always;
  // Whether the command's change of the data becomes a step of the history (Undo and Redo
  // are none), and the step's name unless the command gives it one.
  bool recorded = true;
  const char* step = nullptr;
  // The check mark of an entry that has one; nothing while the entry has none.
  std::function<std::optional<bool>(const CommandState& state)> checked;
};

class CommandRegistry {
 public:
  // Registers command `id` (once per id), enabled when `enabledWhen` says so; the returned
  // command may be given more.
  Command& Add(int id, EnabledWhen enabledWhen, std::function<void()> run);
  // The same for a command that is always enabled.
  Command& Add(int id, std::function<void()> run) { return Add(id, Always, std::move(run)); }
  // The command registered as `id`, or nullptr.
  const Command* Find(int id) const;
  // Whether command `id` is registered and enabled in `state`.
  bool Enabled(int id, const CommandState& state) const;

 private:
  std::map<int, Command> m_commands;
};

}  // namespace tivane
