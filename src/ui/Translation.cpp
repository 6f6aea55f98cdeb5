// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translation.h"

#include <QCoreApplication>
#include <string>

namespace tivane {
namespace {

// The length of the UTF-8 sequence at `at`, or 0 when the bytes there are no such sequence.
size_t Utf8SequenceAt(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// UTF-8 where the bytes are UTF-8 (translated formats, file paths), Latin-1 for the other bytes
// (record names a core text carries).
QString Decoded(std::string_view text) {
  QString decoded;
  decoded.reserve(static_cast<qsizetype>(text.size()));
  for (size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const size_t length = byte < 0x80 ? 0 : Utf8SequenceAt(text, at);
    if (length == 0) {
      decoded.append(QChar(byte));
      ++at;
    } else {
      decoded.append(QString::fromUtf8(text.data() + at, static_cast<qsizetype>(length)));
      at += length;
    }
  }
  return decoded;
}

}  // namespace

QString Tr(const char* text) { return QCoreApplication::translate(kTextContext, text); }

QString Tr(std::string_view text) {
  const std::string copy(text);
  const QString translated = QCoreApplication::translate(kTextContext, copy.c_str());
  if (translated != QString::fromUtf8(copy.c_str())) return translated;
  return Decoded(text);
}

}  // namespace tivane
