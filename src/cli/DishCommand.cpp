// tivane-cli dish: dish orientation and elevation for one satellite or every satellite of a file.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "calc/DishAngles.h"
#include "calc/DishTable.h"
#include "calc/DishTexts.h"
#include "cli/Command.h"
#include "cli/InputLoader.h"

namespace tivane::cli {
namespace {

constexpr const char* kUsage =
    "usage: tivane-cli dish --site-lon ANGLE --site-lat ANGLE (--sat ANGLE | --db FILE)\n"
    "  longitudes 0-180 followed by E or W, the latitude 0-90 followed by N or S";

// "19.2E" as a signed angle: the number, then the letter of the positive or negative hemisphere.
std::optional<double> ParseAngle(const std::string& text, char positive, char negative,
                                 double limit) {
  if (text.size() < 2) return std::nullopt;
  const char hemisphere = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
  if (hemisphere != positive && hemisphere != negative) return std::nullopt;
  const std::string number = text.substr(0, text.size() - 1);
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  if (end == number.c_str() || *end != '\0' || !(value >= 0 && value <= limit)) {
    return std::nullopt;
  }
  return SignedAngle(value, hemisphere == positive);
}

int UsageError(const std::string& what) {
  std::fprintf(stderr, "tivane-cli dish: %s\n%s\n", what.c_str(), kUsage);
  return kExitUsage;
}

// The calculator's table for every satellite of the file, tab-separated, with a header line.
int PrintTable(const std::string& path, double siteLon, double siteLat) {
  LoadedData data;
  if (!AppendInputs({path}, data)) return kExitFailed;
  const char* separator = "";
  for (const char* column : dish_texts::kColumns) {
    std::printf("%s%s", separator, column);
    separator = "\t";
  }
  std::printf("\n");
  for (const DishRow& row : DishTableRows(data.db.Satellites(), siteLon, siteLat)) {
    std::printf("%s\t%s\t%s\t%s\t%s\n", row.number.c_str(), row.name.c_str(), row.longitude.c_str(),
                row.orientation.c_str(), row.elevation.c_str());
  }
  return kExitOk;
}

int RunDish(const std::vector<std::string>& args) {
  std::optional<double> siteLon, siteLat, satLon;
  std::optional<std::string> dbPath;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (i + 1 >= args.size()) return UsageError(option + " needs a value");
    const std::string& value = args[++i];
    std::optional<double>* target = nullptr;
    char positive = 'E', negative = 'W';
    double limit = 180;
    if (option == "--site-lon") {
      target = &siteLon;
    } else if (option == "--site-lat") {
      target = &siteLat;
      positive = 'N';
      negative = 'S';
      limit = 90;
    } else if (option == "--sat") {
      target = &satLon;
    } else if (option == "--db") {
      dbPath = value;
      continue;
    } else {
      return UsageError("unknown option " + option);
    }
    *target = ParseAngle(value, positive, negative, limit);
    if (!*target) return UsageError("bad angle '" + value + "' for " + option);
  }
  if (!siteLon || !siteLat) return UsageError("--site-lon and --site-lat are needed");
  if (satLon.has_value() == dbPath.has_value()) return UsageError("give one of --sat and --db");
  if (dbPath) return PrintTable(*dbPath, *siteLon, *siteLat);

  float orientation = 0, elevation = 0;
  if (ComputeDishAngles(*siteLon, *siteLat, *satLon, orientation, elevation) !=
      DishResult::Computed) {
    std::fprintf(stderr, "%s\n", dish_texts::kNotUsable);
    return kExitFailed;
  }
  std::printf("orientation: %f\nelevation: %f\n", static_cast<double>(orientation),
              static_cast<double>(elevation));
  return kExitOk;
}

}  // namespace

extern const Command kDishCommand = {
    "dish",
    "tivane-cli dish --site-lon ANGLE --site-lat ANGLE (--sat ANGLE | --db FILE)",
    "tivane-cli dish --site-lon 10E --site-lat 50N --sat 19.2E",
    RunDish,
};

}  // namespace tivane::cli
