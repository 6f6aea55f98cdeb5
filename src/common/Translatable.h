// SPDX-License-Identifier: GPL-3.0-or-later
// Texts the window shows in the person's language. The core marks them with TIVANE_TR, which
// leaves the text as it is; lupdate reads the mark as QT_TRANSLATE_NOOP, so the window finds
// each translation under the context named in the mark ("Tivane" throughout). Without a
// translator (the command line, the tests of the core) every text stays English.
#pragma once

#include <string>

#define TIVANE_TR(context, text) text

namespace tivane {

// The translation of a marked text, or the text itself when there is none.
using TextTranslator = std::string (*)(const char* text);

// Set once at start, before any other thread runs.
void SetTextTranslator(TextTranslator translator);

bool HasTextTranslator();

// The person's language for `text` when a translator is set, else `text`.
std::string TranslatedText(const char* text);

}  // namespace tivane
