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

FileDialogSpec Dialog(const char* caption, const char* filterText, const std::string& folder,
                      const char* suffix) {
  FileDialogSpec spec;
  spec.caption = caption;
  spec.filters = ParseFilterText(filterText);
  spec.directory = folder;
  spec.defaultSuffix = suffix;
  return spec;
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
  return Dialog("Open", file_texts::kOpenDbmFilter, folder, file_texts::kDbmExtension);
}

FileDialogSpec OpenBinDialog(const std::string& folder) {
  return Dialog("Open", file_texts::kOpenBinFilter, folder, file_texts::kBinExtension);
}

FileDialogSpec SaveAsDialog(const std::string& folder, const LocalTime& now) {
  FileDialogSpec spec =
      Dialog("Save As", file_texts::kSaveAsFilter, folder, file_texts::kDbmExtension);
  spec.fileName = DefaultSaveAsName(now);
  return spec;
}

std::string DefaultSaveAsName(const LocalTime& now) {
  char name[64];
  std::snprintf(name, sizeof name, file_texts::kSaveAsDefaultName, now.year % 100, now.month,
                now.day, now.hour, now.minute);
  return name;
}

}  // namespace tivane
