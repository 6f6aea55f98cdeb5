// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the window's language: Qt's own translations (its buttons and dialogs) and Tivane's,
// for the system locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and lets the core's formatted
// texts use them.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace tivane {

// Where Tivane's .qm files are: share/tivane/translations beside the program's bin folder, the
// same relative place in the build tree (build/src/tivane, build/share/tivane/translations).
QString TranslationsFolder();

// Installs, for `locale`, qtbase_<lang>.qm from Qt's folder and tivane_<lang>.qm from `folder`
// into `application`; a language without a file stays English. Returns whether Tivane's own
// translation was found.
bool InstallTranslations(QCoreApplication& application, const QLocale& locale,
                         const QString& folder);

}  // namespace tivane
