// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DevKeyFilter.h"

#include <QApplication>
#include <QWidget>
#include <QKeyEvent>
#include <QWindow>

namespace tivane {

namespace {

DevKey KeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_End:
      return DevKey::End;
    case Qt::Key_Q:
      return DevKey::Q;
    case Qt::Key_W:
      return DevKey::W;
    case Qt::Key_J:
      return DevKey::J;
    case Qt::Key_A:
      return DevKey::A;
    case Qt::Key_B:
      return DevKey::B;
    case Qt::Key_T:
      return DevKey::T;
    default:
      return DevKey::Other;
  }
}

}  // namespace

DevKeyFilter::DevKeyFilter(QWidget* mainWindow, std::function<void(DevExportKey)> runExport)
    : m_mainWindow(mainWindow), m_runExport(std::move(runExport)) {
  QCoreApplication::instance()->installEventFilter(this);
}

DevKeyFilter::~DevKeyFilter() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool DevKeyFilter::Counts(QObject* watched) const {
  // Every key event reaches its top-level window once, before the window hands it on to the
  // focused widget and its parents; watching the main window counts each event exactly once.
  return watched == m_mainWindow->windowHandle() && m_mainWindow->isActiveWindow() &&
         QApplication::activeModalWidget() == nullptr;
}

bool DevKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  if (!Counts(watched)) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // An auto-repeat comes as a release and a press; the press stands for the repeat.
  if (key->isAutoRepeat() && event->type() == QEvent::KeyRelease) return false;
  const KeyTransition transition = key->isAutoRepeat()                 ? KeyTransition::AutoRepeat
                                   : event->type() == QEvent::KeyPress ? KeyTransition::Press
                                                                       : KeyTransition::Release;
  if (const std::optional<DevExportKey> chosen = m_hook.OnKey(KeyOf(key->key()), transition)) {
    m_runExport(*chosen);
  }
  return false;
}

}  // namespace tivane
