// tivane: the desktop channel-list editor.
#include <QApplication>

#include "app/EditorApp.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return tivane::EditorApp::Run(application, QApplication::arguments());
}
