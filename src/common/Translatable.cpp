// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translatable.h"

namespace tivane {
namespace {

// Keeps one process-wide translator pointer, without a lock, for the functions here to set, test
// and call; while null, texts come back unchanged.
TextTranslator g_translator = nullptr;

}  // namespace

void SetTextTranslator(TextTranslator translator) { g_translator = translator; }

bool HasTextTranslator() { return g_translator != nullptr; }

std::string TranslatedText(const char* text) { return g_translator ? g_translator(text) : text; }

}  // namespace tivane
