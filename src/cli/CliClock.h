// SPDX-License-Identifier: GPL-3.0-or-later
// The clock of the command line: SOURCE_DATE_EPOCH when set, so that output can be reproduced.
#pragma once

#include <cstdio>

#include "common/LocalTime.h"

namespace tivane::cli {

// With SOURCE_DATE_EPOCH set to seconds since 1970, always that moment in UTC; otherwise the
// local time now. A value that is not a number is reported on `err` and ignored.
Clock CliClock(std::FILE* err);

}  // namespace tivane::cli
