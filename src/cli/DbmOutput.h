// Writing the loaded data into one DBM file, as convert and reorder end.
#pragma once

#include <string>

#include "cli/InputLoader.h"

namespace tivane::cli {

// Saves `data` into `out` as Save does (with the loaded template, if any) and warns on stderr
// about records that did not fit. Refuses data from a programs-only image. Returns the exit
// status.
int WriteDbmOutput(const std::string& out, LoadedData& data);

}  // namespace tivane::cli
