// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileDialogs.h"

#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "files/FileTexts.h"

namespace tivane {
namespace {

// Builds the specs for the three file dialogs: each public function hands its caption, filter
// table, start folder and default suffix to one template, which turns every table row into a
// filter with a single pattern. The template takes the row count from the array type, so a table
// can grow without a change here. Save As also puts in a generated file name.
template <size_t N>
FileDialogSpec Dialog(const char* caption, const file_texts::FilterText (&filters)[N],
                      const std::string& folder, const char* suffix) {
  FileDialogSpec spec;
  spec.caption = caption;
  for (const file_texts::FilterText& filter : filters) {
    spec.filters.push_back({filter.description, {filter.pattern}});
  }
  spec.directory = folder;
  spec.defaultSuffix = suffix;
  return spec;
}

}  // namespace

FileDialogSpec OpenDbmDialog(const std::string& folder) {
  return Dialog(TIVANE_TR("Tivane", "Open"), file_texts::kOpenDbmFilters, folder,
                file_texts::kDbmExtension);
}

FileDialogSpec OpenBinDialog(const std::string& folder) {
  return Dialog(TIVANE_TR("Tivane", "Open"), file_texts::kOpenBinFilters, folder,
                file_texts::kBinExtension);
}

FileDialogSpec SaveAsDialog(const std::string& folder, const LocalTime& now) {
  FileDialogSpec spec = Dialog(TIVANE_TR("Tivane", "Save As"), file_texts::kSaveAsFilters, folder,
                               file_texts::kDbmExtension);
  spec.fileName = DefaultSaveAsName(now);
  return spec;
}

std::string DefaultSaveAsName(const LocalTime& now) {
  // Year 2024, month 3, day 5, hour 9 and minute 7 give the digits 2403050907.
  return FormatText(file_texts::kSaveAsDefaultName, now.year % 100, now.month, now.day, now.hour,
                    now.minute);
}

}  // namespace tivane
