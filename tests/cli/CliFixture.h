// Runs tivane-cli on files built in a temporary folder.
#pragma once

#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace tivane::testing {

inline ProgramOutput RunCli(const std::vector<std::string>& args) {
  return RunProgram(TIVANE_CLI_PATH, args);
}

inline std::string WriteBytes(const TempFolder& folder, const std::string& name,
                              const std::vector<uint8_t>& bytes) {
  return folder.Write(name, std::string(bytes.begin(), bytes.end()));
}

}  // namespace tivane::testing
