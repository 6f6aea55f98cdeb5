// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli: the editor's jobs from the command line (inspect, convert, export, transfer).
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Cli.h"

int main(int argc, char** argv) {
  tivane::cli::Console io{stdout, stderr};
  return tivane::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), io);
}
