// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditorApp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>
#include <cstdio>
#include <new>

#include "app/AppTexts.h"
#include "app/EditorSettings.h"
#include "app/MainDialog.h"
#include "app/Translations.h"
#include "common/Version.h"
#include "files/FileTexts.h"
#include "ui/AccessibleNames.h"
#include "ui/ToolbarImages.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

constexpr auto kExposeCheckInterval = std::chrono::milliseconds(10);
constexpr auto kExposeWaitLimit = std::chrono::seconds(2);

// Runs `action` from the event loop once `window` is on the screen (or after a limit), so that a
// box it shows is placed over the window, not where the window is yet to appear.
void WhenExposed(QWidget& window, std::function<void()> action,
                 std::chrono::steady_clock::time_point deadline =
                     std::chrono::steady_clock::now() + kExposeWaitLimit) {
  QTimer::singleShot(kExposeCheckInterval, &window, [&window, action, deadline] {
    const QWindow* handle = window.windowHandle();
    if ((handle && handle->isExposed()) || std::chrono::steady_clock::now() >= deadline) {
      action();
    } else {
      WhenExposed(window, action, deadline);
    }
  });
}

// The arguments without the options the window's application object takes for itself (Qt's
// -platform, -style, ...), which only it strips.
QStringList WithoutQtWindowOptions(const QStringList& arguments) {
  static const QStringList withValue = {
      QStringLiteral("platform"),     QStringLiteral("platformpluginpath"),
      QStringLiteral("platformtheme"), QStringLiteral("plugin"),
      QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
      QStringLiteral("qwindowicon"),  QStringLiteral("qwindowtitle"),
      QStringLiteral("title"),        QStringLiteral("display"),
      QStringLiteral("session"),      QStringLiteral("style"),
      QStringLiteral("stylesheet")};
  static const QStringList alone = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                    QStringLiteral("nograb"), QStringLiteral("dograb"),
                                    QStringLiteral("sync")};
  QStringList kept;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const QString name = QString(argument).remove(QRegularExpression(QStringLiteral("^--?")));
    const bool option = i > 0 && argument.startsWith(QLatin1Char('-'));
    if (option && withValue.contains(name)) {
      ++i;  // its value too
    } else if (!(option && alone.contains(name))) {
      kept << argument;
    }
  }
  return kept;
}

}  // namespace

EditorApp::EditorApp(int& argc, char** argv)
    : QApplication(argc, argv), m_outOfMemory([] {
        QMessageBox::warning(activeWindow(), applicationName(), Tr(file_texts::kMemoryIsNotEnough));
      }) {
  InstallAccessibleNames(*this);
}

bool EditorApp::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    // The failed job's memory is back once the exception has left it.
    m_outOfMemory();
    return false;
  }
}

StartOptions EditorApp::ParseArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromLatin1(app_texts::kCommandLineDescription));
  // Own help and version options: Qt's would add --help-all, which needs the window's
  // application object.
  parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                      QString::fromLatin1(app_texts::kHelpOption)));
  parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                      QString::fromLatin1(app_texts::kVersionOption)));
  const QCommandLineOption service(QStringLiteral("service"),
                                   QString::fromLatin1(app_texts::kServiceOption));
  parser.addOption(service);
  const QCommandLineOption settings(QStringLiteral("settings"),
                                    QString::fromLatin1(app_texts::kSettingsOption),
                                    QStringLiteral("FILE"));
  parser.addOption(settings);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QString::fromLatin1(app_texts::kFileArgument),
                               QStringLiteral("[FILE]"));
  StartOptions options;
  if (!parser.parse(arguments) || parser.positionalArguments().size() > 1) {
    const QString why = parser.errorText().isEmpty() ? QString::fromLatin1(app_texts::kTooManyFiles)
                                                     : parser.errorText();
    std::fprintf(stderr, "%s\n%s", qPrintable(why), qPrintable(parser.helpText()));
    options.exitStatus = 2;
    return options;
  }
  if (parser.isSet(QStringLiteral("help"))) {
    std::printf("%s", qPrintable(parser.helpText()));
    options.exitStatus = 0;
    return options;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("tivane %s\n", kProgramVersion);
    options.exitStatus = 0;
    return options;
  }
  options.serviceMode = parser.isSet(service);
  options.settingsFile = parser.value(settings).toStdString();
  if (!parser.positionalArguments().isEmpty()) {
    options.file = parser.positionalArguments().first().toStdString();
  }
  return options;
}

int EditorApp::AnswerWithoutDisplay(int& argc, char** argv) {
  // A core application gives the help text the program's name, and needs no display: help,
  // version and a command line not understood are answered before a window could fail to open.
  QCoreApplication core(argc, argv);
  return ParseArguments(WithoutQtWindowOptions(QCoreApplication::arguments())).exitStatus;
}

int EditorApp::Run(QApplication& application, const QStringList& arguments) {
  const StartOptions options = ParseArguments(arguments);
  if (options.exitStatus >= 0) return options.exitStatus;
  InstallTranslations(application, QLocale(), TranslationsFolder());
  // Lets the desktop find the menu entry, and with it the icon, of the window.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  MainDialog window;
  window.UseSettings(
      std::make_unique<EditorSettings>(QString::fromStdString(options.settingsFile)));
  window.SetServiceMode(options.serviceMode);
  window.show();
  const std::string file = options.file;
  // Unsaved work of an editor that crashed comes first; a file named at start opens unless
  // that work was restored (opening it would replace the work again).
  WhenExposed(window, [&window, file] {
    if (!window.OfferRecoveredWork() && !file.empty()) window.OpenFileAtStart(file);
  });
  return application.exec();
}

}  // namespace tivane
