#include "app/EditorApp.h"

#include <QApplication>
#include <QMainWindow>

namespace tivane {

int EditorApp::Run(QApplication& application) {
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Tivane_1.0.8"));
  window.resize(765, 492);
  window.show();
  return application.exec();
}

}  // namespace tivane
