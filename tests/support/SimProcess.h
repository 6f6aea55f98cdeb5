// SPDX-License-Identifier: GPL-3.0-or-later
// Runs tivane-stb-sim for a test: its terminal is reached through a symbolic link in a fresh
// folder; its log is kept for failure output; it is stopped when the object goes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace tivane::testing {

class SimProcess {
 public:
  // Where the simulator's log (its stderr) goes.
  enum class LogTo {
    File,        // kept for Log()
    UnreadPipe,  // a pipe that nobody reads, which fills up after 64 KiB
  };

  // Starts the simulator at `simPath` with `args` (and --link, --save into its folder).
  SimProcess(const std::string& simPath, std::vector<std::string> args, LogTo log = LogTo::File);
  ~SimProcess();
  SimProcess(const SimProcess&) = delete;
  SimProcess& operator=(const SimProcess&) = delete;

  // True once the terminal's link exists.
  bool Ready() const { return m_ready; }
  const std::string& Device() const { return m_link; }
  // A file name in the simulator's own folder.
  std::string PathInFolder(const std::string& name) const { return m_folder.File(name); }
  const std::string& SavePath() const { return m_save; }
  std::string Log() const;
  // Sends a restart request (SIGUSR1).
  void Restart() const;
  // Waits for the simulator to exit by itself; its exit status, or -1 on time-out.
  int WaitForExit(std::chrono::milliseconds timeout);

 private:
  TempFolder m_folder;
  std::string m_link;
  std::string m_save;
  pid_t m_pid = -1;
  int m_unreadPipe = -1;  // the read end of LogTo::UnreadPipe, held open
  bool m_ready = false;
};

}  // namespace tivane::testing
