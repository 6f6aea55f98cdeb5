// The application object: creates the main window, shows it and runs until it closes.
#pragma once

class QApplication;

namespace tivane {

class EditorApp {
 public:
  // Runs the editor; returns the process exit status.
  static int Run(QApplication& application);
};

}  // namespace tivane
