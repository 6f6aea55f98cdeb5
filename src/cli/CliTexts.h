// The texts the command line adds to the core's: why an input or a job was refused.
#pragma once

namespace tivane::cli_texts {

constexpr const char* kNoKnownKind = "neither a DBM file, a database image nor a SatcoDX list";
constexpr const char* kNotADbmFile = "not a DBM file: ";
constexpr const char* kNoWholeSdxRecord = "no whole SatcoDX record in the file";
constexpr const char* kProgramsOnlyIntoDbm =
    "a programs-only image cannot be saved as a DBM file (its programs have no transponders)";

}  // namespace tivane::cli_texts
