// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the command line adds to the core's: why an input or a job was refused.
#pragma once

namespace tivane::cli_texts {

constexpr const char* kProgramsOnlyIntoDbm =
    "a programs-only image cannot be saved as a DBM file (its programs have no transponders)";

}  // namespace tivane::cli_texts
