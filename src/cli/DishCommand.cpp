// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli dish: dish orientation and elevation for one satellite or every satellite of a file.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#include "calc/DishAngles.h"
#include "calc/DishTable.h"
#include "calc/DishTexts.h"
#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/InputLoader.h"
#include "cli/TableWriter.h"

namespace tivane::cli {

// Computes where a dish must point from a given site, for one satellite or for each satellite of a
// file. RunDish turns the angle options into signed numbers through ParseAngle, checks that the
// site is complete and that exactly one source of satellites was given, and then either prints one
// pair of angles or leaves the rest to PrintTable. Bad arguments end as usage errors before a file
// is opened or an angle computed.
extern const Command kDishCommand;

namespace {

// "19.2E" as a signed angle: the number, then the letter of the positive or negative hemisphere.
std::optional<double> ParseAngle(const std::string& text, char positive, char negative,
                                 double limit) {
  // The shortest angle is one digit and its letter, as in "5E"; this also keeps back() away from
  // an empty string.
  if (text.size() < 2) return std::nullopt;
  // toupper is undefined for negative values, which a plain char may hold, hence the cast.
  // Lower-case letters are accepted this way.
  const char hemisphere = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
  if (hemisphere != positive && hemisphere != negative) return std::nullopt;
  const std::string number = text.substr(0, text.size() - 1);
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  // Refuses text without a number, text with something after the number, and values out of range.
  // The range test is written as a negation so that NaN, which fails every comparison, is refused
  // as well. "-5E" fails too, because the sign comes from the letter alone.
  if (end == number.c_str() || *end != '\0' || !(value >= 0 && value <= limit)) {
    return std::nullopt;
  }
  // "19.2E" gives 19.2 and "30W" gives -30.
  return SignedAngle(value, hemisphere == positive);
}

// The calculator's table for every satellite of the file, tab-separated, with a header line.
int PrintTable(const std::string& path, double siteLon, double siteLat, Console& io) {
  LoadedData data;
  if (!AppendInputs({path}, data, io)) return kExitFailed;
  TableWriter table(io.out, false);
  // The header takes its width from kColumns while the rows below list five cells by hand, so a
  // new column must be added in both places.
  std::array<std::string, std::size(dish_texts::kColumns)> header;
  std::copy(std::begin(dish_texts::kColumns), std::end(dish_texts::kColumns), header.begin());
  table.Row(header);
  for (const DishRow& row : DishTableRows(data.db.Satellites(), siteLon, siteLat)) {
    table.Row(std::array<std::string, 5>{row.number, row.name, row.longitude, row.orientation,
                                         row.elevation});
  }
  return std::fflush(io.out) == 0 ? kExitOk : kExitFailed;
}

// One angle option: its value parsed with its hemisphere letters and range.
struct AngleOption {
  const char* name;
  char positive;
  char negative;
  double limit;
};

int RunDish(const std::vector<std::string>& args, Console& io) {
  // The order matters: the values parsed below are picked out by index as site longitude, site
  // latitude and satellite longitude.
  const AngleOption angles[] = {
      {"--site-lon", 'E', 'W', 180}, {"--site-lat", 'N', 'S', 90}, {"--sat", 'E', 'W', 180}};
  ParsedArgs parsed;
  if (const auto status = ParseCommandArgs(
          kDishCommand, args,
          {{"--site-lon", true}, {"--site-lat", true}, {"--sat", true}, {"--db", true}}, parsed,
          io)) {
    return *status;
  }
  if (!parsed.operands.empty()) {
    return UsageError(kDishCommand, "unexpected argument " + parsed.operands.front(), io);
  }
  std::optional<double> values[3];
  for (size_t i = 0; i < 3; ++i) {
    const AngleOption& a = angles[i];
    const std::optional<std::string> text = parsed.Value(a.name);
    // An absent option leaves its value empty; whether it was needed is decided after the loop.
    if (!text) continue;
    values[i] = ParseAngle(*text, a.positive, a.negative, a.limit);
    if (!values[i]) return UsageError(kDishCommand, "bad angle '" + *text + "' for " + a.name, io);
  }
  const std::optional<double>& siteLon = values[0];
  const std::optional<double>& siteLat = values[1];
  const std::optional<double>& satLon = values[2];
  const std::optional<std::string> dbPath = parsed.Value("--db");
  if (!siteLon || !siteLat) {
    return UsageError(kDishCommand, "--site-lon and --site-lat are needed", io);
  }
  // Equal means both were given or neither was, and both cases are refused.
  if (satLon.has_value() == dbPath.has_value()) {
    return UsageError(kDishCommand, "give one of --sat and --db", io);
  }
  if (dbPath) return PrintTable(*dbPath, *siteLon, *siteLat, io);

  float orientation = 0, elevation = 0;
  // satLon holds a value here: exactly one of the two options was given, and the --db case has
  // already returned.
  if (ComputeDishAngles(*siteLon, *siteLat, *satLon, orientation, elevation) !=
      DishResult::Computed) {
    PrintError(io, dish_texts::kNotUsable);
    return kExitFailed;
  }
  std::fprintf(io.out, "orientation: %f\nelevation: %f\n", static_cast<double>(orientation),
               static_cast<double>(elevation));
  return std::fflush(io.out) == 0 ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kDishCommand = {
    "dish",
    "tivane-cli dish --site-lon ANGLE --site-lat ANGLE (--sat ANGLE | --db FILE)",
    "  longitudes 0-180 followed by E or W, the latitude 0-90 followed by N or S",
    "tivane-cli dish --site-lon 10E --site-lat 50N --sat 19.2E",
    RunDish,
};

}  // namespace tivane::cli
