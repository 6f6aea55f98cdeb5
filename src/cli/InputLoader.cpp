// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/InputLoader.h"

#include "cli/CliReporter.h"
#include "formats/FileFormats.h"

namespace tivane::cli {

// Loads input files one after another into a shared LoadedData and words what happened to each.
// AppendInput reads and merges one file and returns its result without printing that result's
// message; ReportInput prints it and reduces it to loaded or not. AppendInputs chains the two for
// a list of paths.
std::string DescribeInput(const InputResult& r, const std::string& path) {
  if (!r.readable) return r.detail;  // "cannot open PATH: ..."
  if (r.message.empty()) return r.detail.empty() ? std::string() : path + ": " + r.detail;
  std::string line = path + ": " + r.message;
  if (!r.detail.empty()) line += " (" + r.detail + ")";
  return line;
}

InputResult AppendInput(const std::string& path, LoadedData& data, const Console& io,
                        const ImportOptions& options) {
  return AppendInput(ReadAndRecognise(path), path, data, io, options);
}

InputResult AppendInput(RecognisedInput input, const std::string& path, LoadedData& data,
                        const Console& io, const ImportOptions& options) {
  CliReporter reporter(io);
  InputTarget target{data.db, data.dbmTemplate};
  InputRequest request;
  request.import = options;
  const InputResult r = ReadRecognised(std::move(input), path, target, request, reporter);
  if (r.summary) PrintSummary(io, r.summary->Describe(path));
  // value_or keeps a path already stored, so the first such image stays the one named.
  if (r.programsOnly) data.programsOnlyInput = data.programsOnlyInput.value_or(path);
  data.leftOut += r.leftOut;
  return r;
}

bool AppendInputs(const std::vector<std::string>& paths, LoadedData& data, const Console& io,
                  const ImportOptions& options) {
  for (const std::string& path : paths) {
    // Stops at the first failure, yet what earlier inputs added stays in data.
    if (!ReportInput(AppendInput(path, data, io, options), path, io)) return false;
  }
  return true;
}

bool ReportInput(const InputResult& r, const std::string& path, const Console& io) {
  const std::string line = DescribeInput(r, path);
  // Printed whether or not the file loaded, so a loaded file can still give a warning.
  if (!line.empty()) PrintError(io, line);
  return r.loaded;
}

}  // namespace tivane::cli
