// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/Translatable.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// The core's formats (printf-style) are translated before the values go in. A text without a
// translation comes back byte for byte, not through UTF-8.
std::string TranslateCoreText(const char* text) {
  const QString translated = QCoreApplication::translate(kTextContext, text);
  if (translated == QString::fromUtf8(text)) return text;
  return translated.toStdString();
}

bool Install(QCoreApplication& application, const QLocale& locale, const QString& name,
             const QString& folder) {
  auto* translator = new QTranslator(&application);
  if (translator->load(locale, name, QStringLiteral("_"), folder)) {
    QCoreApplication::installTranslator(translator);
    return true;
  }
  delete translator;
  return false;
}

}  // namespace

QString TranslationsFolder() {
  return QDir(QCoreApplication::applicationDirPath())
      .absoluteFilePath(QStringLiteral("../share/tivane/translations"));
}

bool InstallTranslations(QCoreApplication& application, const QLocale& locale,
                         const QString& folder) {
  Install(application, locale, QStringLiteral("qtbase"),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  const bool found = Install(application, locale, QStringLiteral("tivane"), folder);
  if (found) SetTextTranslator(TranslateCoreText);
  return found;
}

}  // namespace tivane
