// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: creates the main window, shows it and runs until it closes. A job
// that runs out of memory ends with "Memory is not enough!" instead of taking the window (and
// its unsaved edits) down.
#pragma once

#include <QApplication>
#include <QStringList>
#include <functional>
#include <string>

namespace tivane {

// What the command line asks for: `tivane [--service] [--settings FILE] [FILE]` or
// `tivane --help | --version`.
struct StartOptions {
  bool serviceMode = false;
  std::string file;          // opened at start when not empty
  std::string settingsFile;  // a settings file of its own instead of the person's (--settings)
  int exitStatus = -1;  // 0 after --help or --version, 2 for a command line not understood; -1: run
};

class EditorApp : public QApplication {
 public:
  EditorApp(int& argc, char** argv);

  // What is shown when an event's work failed to allocate; by default a warning box with
  // "Memory is not enough!".
  void SetOutOfMemoryHandler(std::function<void()> handler) { m_outOfMemory = std::move(handler); }

  // Delivers the event; a std::bad_alloc out of its handling is caught, shown and the event
  // counts as not handled.
  bool notify(QObject* receiver, QEvent* event) override;

  // The options of `arguments` (the program name first). For --help or a command line that is
  // not understood it prints the usage (and why) and sets exitStatus.
  static StartOptions ParseArguments(const QStringList& arguments);
  // Answers --help, --version and a command line not understood, which need no display, before
  // the window's application object exists. Returns the exit status when it answered, -1 when
  // the window has to run.
  static int AnswerWithoutDisplay(int& argc, char** argv);
  // Runs the editor as `arguments` ask; returns the process exit status.
  static int Run(QApplication& application, const QStringList& arguments);

 private:
  std::function<void()> m_outOfMemory;
};

}  // namespace tivane
