// tivane: the desktop channel-list editor.
#include "app/EditorApp.h"
#include "app/EditorApplication.h"

int main(int argc, char** argv) {
  tivane::EditorApplication application(argc, argv);
  return tivane::EditorApp::Run(application, QApplication::arguments());
}
