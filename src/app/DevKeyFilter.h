// Watches every key the person types anywhere in the program (modal dialogs included) and feeds
// releases and auto-repeats to the developer key sequence. It never consumes a key.
#pragma once

#include <functional>

#include <QObject>

#include "export/DevKeyHook.h"

namespace tivane {

class DevKeyFilter : public QObject {
 public:
  // Installs itself on the application; `runExport` is called, on the GUI thread and before the
  // key goes on to its widget, when a sequence is complete.
  explicit DevKeyFilter(std::function<void(DevExportKey)> runExport);
  ~DevKeyFilter() override;

  const DevKeyHook& Hook() const { return m_hook; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DevKeyHook m_hook;
  std::function<void(DevExportKey)> m_runExport;
};

}  // namespace tivane
