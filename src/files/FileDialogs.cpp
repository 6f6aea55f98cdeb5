#include "files/FileDialogs.h"

#include <cstdio>

#include "files/FileTexts.h"

namespace tivane {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::vector<FileFilter> ParseFilterText(const std::string& text) {
  const std::vector<std::string> parts = Split(text, '|');
  std::vector<FileFilter> filters;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) break;  // the closing "||"
    filters.push_back({parts[i], Split(parts[i + 1], ';')});
  }
  return filters;
}

FileDialogSpec OpenDbmDialog(const std::string& folder) {
  FileDialogSpec spec;
  spec.caption = "Open";
  spec.filters = ParseFilterText(file_texts::kOpenDbmFilter);
  spec.directory = folder;
  spec.defaultSuffix = file_texts::kDbmExtension;
  return spec;
}

FileDialogSpec OpenBinDialog(const std::string& folder) {
  FileDialogSpec spec;
  spec.caption = "Open";
  spec.filters = ParseFilterText(file_texts::kOpenBinFilter);
  spec.directory = folder;
  spec.defaultSuffix = file_texts::kBinExtension;
  return spec;
}

FileDialogSpec SaveAsDialog(const std::string& folder, const LocalTime& now) {
  FileDialogSpec spec;
  spec.caption = "Save As";
  spec.filters = ParseFilterText(file_texts::kSaveAsFilter);
  spec.directory = folder;
  spec.fileName = DefaultSaveAsName(now);
  spec.defaultSuffix = file_texts::kDbmExtension;
  return spec;
}

std::string DefaultSaveAsName(const LocalTime& now) {
  char name[64];
  std::snprintf(name, sizeof name, file_texts::kSaveAsDefaultName, now.year % 100, now.month,
                now.day, now.hour, now.minute);
  return name;
}

}  // namespace tivane
