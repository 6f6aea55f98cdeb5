// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/InputLoader.h"

#include "cli/CliReporter.h"
#include "formats/FileFormats.h"

namespace tivane::cli {

std::string DescribeInput(const InputResult& r, const std::string& path) {
  if (!r.readable) return r.detail;  // "cannot open PATH: ..."
  if (r.message.empty()) return r.detail.empty() ? std::string() : path + ": " + r.detail;
  std::string line = path + ": " + r.message;
  if (!r.detail.empty()) line += " (" + r.detail + ")";
  return line;
}

InputResult AppendInput(const std::string& path, LoadedData& data, const Console& io,
                        const ImportOptions& options) {
  CliReporter reporter(io);
  InputTarget target{data.db, data.dbmTemplate};
  InputRequest request;
  request.import = options;
  const InputResult r = ReadInputFile(path, target, request, reporter);
  if (r.summary) PrintSummary(io, r.summary->Describe(path));
  if (r.programsOnly) data.programsOnlyInput = data.programsOnlyInput.value_or(path);
  data.leftOut += r.leftOut;
  return r;
}

bool AppendInputs(const std::vector<std::string>& paths, LoadedData& data, const Console& io,
                  const ImportOptions& options) {
  for (const std::string& path : paths) {
    const InputResult r = AppendInput(path, data, io, options);
    const std::string line = DescribeInput(r, path);
    if (!line.empty()) PrintError(io, line);
    if (!r.loaded) return false;
  }
  return true;
}

}  // namespace tivane::cli
