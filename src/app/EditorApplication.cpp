// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditorApplication.h"

#include <QMessageBox>
#include <new>

#include "files/FileTexts.h"

namespace tivane {

EditorApplication::EditorApplication(int& argc, char** argv)
    : QApplication(argc, argv), m_outOfMemory([] {
        QMessageBox::warning(activeWindow(), applicationName(),
                             QString::fromUtf8(file_texts::kMemoryIsNotEnough));
      }) {}

bool EditorApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    // The failed job's memory is back once the exception has left it.
    m_outOfMemory();
    return false;
  }
}

}  // namespace tivane
