// tivane-cli convert: loads every input into one database and saves it as a DBM file.
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/DbmOutput.h"
#include "cli/InputLoader.h"
#include "common/AtomicFile.h"
#include "files/DbmLayout.h"
#include "files/DbmSave.h"

namespace tivane::cli {

extern const Command kConvertCommand;

namespace {

// The DBM file named by --template, or nothing (with a line on stderr).
std::optional<DbmTemplate> ReadTemplate(const std::string& path, std::FILE* err) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(path, bytes, &error)) {
    std::fprintf(err, "%s\n", error.c_str());
    return std::nullopt;
  }
  std::string why;
  std::optional<DbmTemplate> t = DbmTemplate::FromBytes(std::move(bytes), &why);
  if (!t) std::fprintf(err, "%s: Invalid database file! (%s)\n", path.c_str(), why.c_str());
  return t;
}

int RunConvert(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status = ParseCommandArgs(kConvertCommand, args,
                                           {{"-o", true}, {"--template", true}}, parsed, io)) {
    return *status;
  }
  const std::vector<std::string>& inputs = parsed.operands;
  const std::string out = parsed.Value("-o").value_or("");
  const std::optional<std::string> templatePath = parsed.Value("--template");
  if (inputs.empty()) return UsageError(kConvertCommand, "at least one INPUT is needed", io);
  if (out.empty()) return UsageError(kConvertCommand, "-o OUT.DBM is needed", io);

  LoadedData data;
  if (!AppendInputs(inputs, data, io.err)) return kExitFailed;
  if (RefusedProgramsOnly(data, io.err)) return kExitFailed;
  if (templatePath) {
    data.dbmTemplate = ReadTemplate(*templatePath, io.err);
    if (!data.dbmTemplate) return kExitFailed;
  }

  return WriteDbmOutput(out, data, io.err);
}

}  // namespace

extern const Command kConvertCommand = {
    "convert",
    "tivane-cli convert INPUT... -o OUT.DBM [--template FILE]",
    "",
    "tivane-cli convert astra.DBM hotbird.bin -o combined.DBM",
    RunConvert,
};

}  // namespace tivane::cli
