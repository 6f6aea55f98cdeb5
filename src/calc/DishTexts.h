// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the dish calculator shows, in one place.
#pragma once

#include "common/Translatable.h"

namespace tivane::dish_texts {

// Holds the dish calculator's captions, messages and column titles as constants marked for
// translation in the context "Tivane". The English text is itself the key a translation is looked
// up by, so a change here, even of one letter, has to be made in the translation files too.
constexpr const char* kCaption = TIVANE_TR("Tivane", "Satellite Orientation & Elevation");
constexpr const char* kNotUsable =
    TIVANE_TR("Tivane", "Invalid parameters, satellite can't be enjoyed");
constexpr const char* kNoSatelliteList = TIVANE_TR("Tivane", "Con't build the satellite list!");
constexpr const char* kAlreadyBuilt = TIVANE_TR("Tivane", "Satellite list already built!");
constexpr const char* kImportFirst = TIVANE_TR("Tivane", "Please import satellite list first!");

// Columns of the satellite table.
constexpr const char* kColumns[] = {TIVANE_TR("Tivane", "No."), TIVANE_TR("Tivane", "Sat name"),
                                    TIVANE_TR("Tivane", "Sat longtitude"),
                                    TIVANE_TR("Tivane", "LNB orientation"),
                                    TIVANE_TR("Tivane", "LNB elevation")};

}  // namespace tivane::dish_texts
