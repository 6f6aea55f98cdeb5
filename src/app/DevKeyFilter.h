// SPDX-License-Identifier: GPL-3.0-or-later
// Watches the keys the person types into the main window and feeds releases and auto-repeats to
// the developer key sequence. Keys count only while that window is active and no modal dialog
// is open, so that an export never changes the data under an open dialog. It never consumes a
// key.
#pragma once

#include <functional>

#include <QObject>

class QWidget;

#include "export/DevKeyHook.h"

namespace tivane {

class DevKeyFilter : public QObject {
 public:
  // Installs itself on the application and counts the keys of `mainWindow`; `runExport` is
  // called, on the GUI thread and before the key goes on to its widget, when a sequence is
  // complete.
  DevKeyFilter(QWidget* mainWindow, std::function<void(DevExportKey)> runExport);
  ~DevKeyFilter() override;

  const DevKeyHook& Hook() const { return m_hook; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when a key event reaching `watched` belongs to the sequence.
  bool Counts(QObject* watched) const;

  QWidget* m_mainWindow;
  DevKeyHook m_hook;
  std::function<void(DevExportKey)> m_runExport;
};

}  // namespace tivane
