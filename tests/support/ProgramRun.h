// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program of the project (the command line) and collects what it printed and its status.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tivane::testing {

struct ProgramOutput {
  int status = -1;  // exit status, -1 when the program did not end normally
  std::string out;  // stdout
  std::string err;  // stderr
};

// Runs `program` with `args`; `environment` entries are set (an empty value unsets the variable).
ProgramOutput RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& environment = {});

}  // namespace tivane::testing
