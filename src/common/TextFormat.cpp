// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextFormat.h"

#include <cstdarg>
#include <cstdio>

#include "common/Translatable.h"

namespace tivane {

std::string FormatText(const char* untranslated, ...) {
  // Without a translator the format is used in place (exports format many rows).
  std::string translated;
  const char* format = untranslated;
  if (HasTextTranslator()) {
    translated = TranslatedText(untranslated);
    format = translated.c_str();
  }
  va_list args;
  va_start(args, untranslated);
  va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text;
  if (size > 0) {
    text.resize(static_cast<size_t>(size) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    text.resize(static_cast<size_t>(size));
  }
  va_end(again);
  return text;
}

}  // namespace tivane
