// SPDX-License-Identifier: GPL-3.0-or-later
// Standard input as a pipe that a writer thread fills with given bytes, however many, while the
// object lives: what a shell's `producer | tivane-cli info -` gives a command.
#pragma once

#include <string>
#include <thread>

namespace tivane::testing {

class PipedStandardInput {
 public:
  explicit PipedStandardInput(std::string bytes);
  ~PipedStandardInput();
  PipedStandardInput(const PipedStandardInput&) = delete;
  PipedStandardInput& operator=(const PipedStandardInput&) = delete;

 private:
  int m_saved;
  std::thread m_writer;
};

}  // namespace tivane::testing
