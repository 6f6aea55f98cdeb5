// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandRegistry.h"

#include <cassert>
#include <utility>

namespace tivane {

// Keeps the commands in a map by id and answers whether one can run now: Enabled finds the command
// and calls its rule, a plain function of CommandState like those below, and an id that was not
// registered counts as disabled.
bool Always(const CommandState&) { return true; }

bool WhenIdle(const CommandState& state) { return !state.transferring; }

bool InServiceWhenIdle(const CommandState& state) {
  return state.serviceMode && !state.transferring;
}

bool WhileTransferring(const CommandState& state) { return state.transferring; }

Command& CommandRegistry::Add(int id, EnabledWhen enabledWhen, std::function<void()> run) {
  const auto [at, added] = m_commands.try_emplace(id);
  assert(added && "a command id is registered once");
  (void)added;
  at->second.run = std::move(run);
  at->second.enabledWhen = enabledWhen;
  // A map's nodes stay put, so this reference holds while more commands are added.
  return at->second;
}

const Command* CommandRegistry::Find(int id) const {
  const auto found = m_commands.find(id);
  return found == m_commands.end() ? nullptr : &found->second;
}

bool CommandRegistry::Enabled(int id, const CommandState& state) const {
  const Command* command = Find(id);
  return command && command->enabledWhen(state);
}

}  // namespace tivane
