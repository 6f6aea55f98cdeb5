// SPDX-License-Identifier: GPL-3.0-or-later
// tivane: the desktop channel-list editor.
#include "app/EditorApp.h"

int main(int argc, char** argv) {
  const int answered = tivane::EditorApp::AnswerWithoutDisplay(argc, argv);
  if (answered >= 0) return answered;
  tivane::EditorApp application(argc, argv);
  return tivane::EditorApp::Run(application, QApplication::arguments());
}
