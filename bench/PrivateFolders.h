// SPDX-License-Identifier: GPL-3.0-or-later
// Settings, data, state and cache folders of the benchmark's own, as the tests have them: saves
// leave their backups and windows their recovery copies there, never in the person's folders.
// The programs a benchmark starts inherit them. Removed with everything in them at the end.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace tivane::bench {

class PrivateFolders {
 public:
  PrivateFolders() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tivane-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("cannot make the benchmark's own folders");
      std::exit(1);
    }
    m_top = pattern;
    for (const char* variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
      setenv(variable, (m_top / variable).c_str(), 1);
    }
  }
  ~PrivateFolders() {
    std::error_code ignored;
    std::filesystem::remove_all(m_top, ignored);
  }
  PrivateFolders(const PrivateFolders&) = delete;
  PrivateFolders& operator=(const PrivateFolders&) = delete;

 private:
  std::filesystem::path m_top;
};

}  // namespace tivane::bench
