// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ImportArgs.h"

#include "db/SatellitePlace.h"

namespace tivane::cli {

// Defines the options shared by commands that read channel lists and turns their parsed values
// into ImportOptions. A command adds these specs to its own before parsing, then passes the parsed
// arguments to ImportOptionsOf. An empty result there means carry on; a status means the command
// should return it.
std::vector<OptionSpec> ImportOptionSpecs() {
  return {{"--sat", true, true},
          {"--services-without-pids", false},
          {"--include-dvbs2", false},
          {"--encoding", true}};
}

std::optional<int> ImportOptionsOf(const Command& command, const ParsedArgs& parsed,
                                   ImportOptions& options, Console& io) {
  for (const std::string& text : parsed.Values("--sat")) {
    const std::optional<int> position = ParseOrbitalPosition(text);
    if (!position) {
      return UsageError(command, "--sat " + text + ": not a position such as 19.2E or 30W", io);
    }
    // Positions add up over repeated --sat options, in the order given.
    options.positions.push_back(*position);
  }
  options.servicesWithoutPids = parsed.Has("--services-without-pids");
  options.includeDvbS2 = parsed.Has("--include-dvbs2");
  // Without --encoding the field keeps the value the caller's options came with.
  if (const std::optional<std::string> name = parsed.Value("--encoding")) {
    const std::optional<NameEncodingChoice> choice = ParseNameEncoding(*name);
    if (!choice) {
      return UsageError(
          command,
          "--encoding " + *name + ": not one of utf-8, latin1, cp1252, iso-8859-5 ... iso-8859-15",
          io);
    }
    options.encoding = *choice;
  }
  return std::nullopt;
}

}  // namespace tivane::cli
