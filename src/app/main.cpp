// tivane: the desktop channel-list editor.
#include <QApplication>

#include "app/EditorApp.h"

int main(int argc, char** argv) {
  const int answered = tivane::EditorApp::AnswerWithoutDisplay(argc, argv);
  if (answered >= 0) return answered;
  QApplication application(argc, argv);
  return tivane::EditorApp::Run(application, QApplication::arguments());
}
