// SPDX-License-Identifier: GPL-3.0-or-later
// What an install of the project holds, and the system tools the install tests run.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramRun.h"

namespace tivane::testing {

inline const std::string kAppId = "io.github.tivane.Tivane";

// Every file an install puts under its prefix, sorted.
inline std::vector<std::string> ExpectedInstalledFiles() {
  std::vector<std::string> files = {
      "bin/tivane",
      "bin/tivane-cli",
      "bin/tivane-stb-sim",
      "share/applications/" + kAppId + ".desktop",
      "share/bash-completion/completions/tivane",
      "share/bash-completion/completions/tivane-cli",
      "share/bash-completion/completions/tivane-stb-sim",
      "share/doc/tivane/copyright",
      "share/icons/hicolor/scalable/apps/" + kAppId + ".svg",
      "share/doc/tivane/changelog.gz",
      "share/lintian/overrides/tivane",
      "share/man/man1/tivane-cli.1.gz",
      "share/man/man1/tivane-stb-sim.1.gz",
      "share/man/man1/tivane.1.gz",
      "share/metainfo/" + kAppId + ".metainfo.xml",
      "share/mime/packages/tivane.xml",
      "share/tivane/translations/tivane_de.qm",
      "share/tivane/translations/tivane_tr.qm",
  };
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    files.push_back("share/icons/hicolor/" + folder + "/apps/" + kAppId + ".png");
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The full path of the program `name` found on PATH; empty when it is not installed.
inline std::string FindTool(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// The installed manual pages, without the folder and the ".gz" they are installed with.
inline const std::vector<std::string>& ManualPages() {
  static const std::vector<std::string> pages = {"tivane.1", "tivane-cli.1", "tivane-stb-sim.1"};
  return pages;
}

}  // namespace tivane::testing
