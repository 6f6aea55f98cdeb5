// SPDX-License-Identifier: GPL-3.0-or-later
// Runs tivane-cli on files built in a temporary folder: in-process through the library, or as
// the program itself where its environment or its signals matter.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Cli.h"
#include "db/ChannelDatabase.h"
#include "files/DbmSave.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace tivane::testing {

// What one stream written in memory holds once closed.
class MemoryStream {
 public:
  MemoryStream() : m_file(open_memstream(&m_buffer, &m_size)) {}
  ~MemoryStream() {
    Close();
    std::free(m_buffer);
  }
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;

  std::FILE* File() const { return m_file; }
  std::string Close() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
    return std::string(m_buffer ? m_buffer : "", m_size);
  }

 private:
  char* m_buffer = nullptr;
  size_t m_size = 0;
  std::FILE* m_file;
};

// The library's RunCli on `args` (the words after the program's name), with stdout and stderr
// collected; `out` replaces the collected stdout when given.
inline ProgramOutput RunCli(const std::vector<std::string>& args, std::FILE* out = nullptr) {
  MemoryStream collectedOut, collectedErr;
  cli::Console io{out ? out : collectedOut.File(), collectedErr.File()};
  ProgramOutput r;
  r.status = cli::RunCli(args, io);
  r.out = collectedOut.Close();
  r.err = collectedErr.Close();
  return r;
}

// The program itself.
inline ProgramOutput RunCliProgram(const std::vector<std::string>& args) {
  return RunProgram(TIVANE_CLI_PATH, args);
}

inline std::string WriteBytes(const TempFolder& folder, const std::string& name,
                              const std::vector<uint8_t>& bytes) {
  return folder.Write(name, std::string(bytes.begin(), bytes.end()));
}

// Saves `db` as the DBM file `name` in the folder (a blank template) and returns its path.
inline std::string SaveDbmList(const TempFolder& folder, const std::string& name, ChannelDatabase db) {
  const std::string path = folder.File(name);
  EXPECT_TRUE(SaveDbmFile(path, db, nullptr).written) << path;
  return path;
}

}  // namespace tivane::testing
