// SPDX-License-Identifier: GPL-3.0-or-later
// Every text Make Default and the developer exports show, and the names of the files they write.
#pragma once

#include "common/Translatable.h"

namespace tivane::export_texts {

constexpr const char* kCreatedSuccessfully =
    TIVANE_TR("Tivane", "Data has been created successfully!");
constexpr const char* kCannotCreateFile =
    TIVANE_TR("Tivane", "Can't create file %s.");  // takes the path

// File names; the fields are year % 2000, month, day, hour and minute of the export's start.
constexpr const char* kSatTpSourceName = "SAT_TP_%02d%02d%02d_%02d%02d.c";
constexpr const char* kProgSourceName = "PROG_%02d%02d%02d_%02d%02d.c";
constexpr const char* kProgImageName = "PROG_%02d%02d%02d_%02d%02d.bin";
constexpr const char* kDumpPrefix = "%02d_%02d_%02d_%02d_%02d_";

}  // namespace tivane::export_texts
