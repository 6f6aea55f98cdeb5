// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: creates the main window, shows it and runs until it closes.
#pragma once

#include <QStringList>
#include <string>

class QApplication;

namespace tivane {

// What the command line asks for: `tivane [--service] [--settings FILE] [FILE]` or
// `tivane --help | --version`.
struct StartOptions {
  bool serviceMode = false;
  std::string file;          // opened at start when not empty
  std::string settingsFile;  // a settings file of its own instead of the person's (--settings)
  int exitStatus = -1;  // 0 after --help or --version, 2 for a command line not understood; -1: run
};

class EditorApp {
 public:
  // The options of `arguments` (the program name first). For --help or a command line that is
  // not understood it prints the usage (and why) and sets exitStatus.
  static StartOptions ParseArguments(const QStringList& arguments);
  // Answers --help, --version and a command line not understood, which need no display, before
  // the window's application object exists. Returns the exit status when it answered, -1 when
  // the window has to run.
  static int AnswerWithoutDisplay(int& argc, char** argv);
  // Runs the editor as `arguments` ask; returns the process exit status.
  static int Run(QApplication& application, const QStringList& arguments);
};

}  // namespace tivane
