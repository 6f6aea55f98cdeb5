// SPDX-License-Identifier: GPL-3.0-or-later
// Work a window benchmark runs in a child process of its own (`BENCH --child NAME ARGS...`),
// so that the child's peak memory is that work's alone.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tivane::bench {

using ChildWork = std::function<int(const std::vector<std::string>& arguments)>;

inline std::map<std::string, ChildWork>& ChildWorks() {
  static std::map<std::string, ChildWork> works;
  return works;
}

// Registers `work` under `name` (at static initialisation).
struct ChildWorkNamed {
  ChildWorkNamed(const std::string& name, ChildWork work) {
    ChildWorks().emplace(name, std::move(work));
  }
};

}  // namespace tivane::bench
