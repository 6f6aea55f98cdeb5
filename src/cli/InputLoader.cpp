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

InputResult AppendInput(const std::string& path, LoadedData& data, std::FILE* err,
                        const ImportOptions& options) {
  CliReporter reporter(err);
  InputTarget target{data.db, data.dbmTemplate};
  InputRequest request;
  request.import = options;
  const InputResult r = ReadInputFile(path, target, request, reporter);
  if (r.summary) std::fprintf(err, "%s\n", r.summary->Describe(path).c_str());
  if (r.programsOnly) data.programsOnlyInput = data.programsOnlyInput.value_or(path);
  data.leftOut += r.leftOut;
  return r;
}

bool AppendInputs(const std::vector<std::string>& paths, LoadedData& data, std::FILE* err,
                  const ImportOptions& options) {
  for (const std::string& path : paths) {
    const InputResult r = AppendInput(path, data, err, options);
    const std::string line = DescribeInput(r, path);
    if (!line.empty()) std::fprintf(err, "%s\n", line.c_str());
    if (!r.loaded) return false;
  }
  return true;
}

}  // namespace tivane::cli
