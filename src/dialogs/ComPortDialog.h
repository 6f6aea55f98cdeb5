// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog 173 "Select COM port": COM1 to COM9, the serial devices present, or any device path
// (a USB adapter, a simulator's pseudo-terminal). The choice applies to the next session.
#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "common/Reporter.h"
#include "link/cnComm.h"

class QComboBox;

namespace tivane {

// The USB and ACM serial devices in `folder` (/dev/ttyUSB*, /dev/ttyACM*), sorted by name.
[[nodiscard]] std::vector<std::string> ListSerialDevices(const std::string& folder = "/dev");

class ComPortDialog : public QDialog {
  Q_OBJECT

 public:
  // Starts on `current`; `devices` are offered after COM1 to COM9.
  ComPortDialog(const link::PortName& current, Reporter& reporter,
                const std::vector<std::string>& devices = ListSerialDevices(),
                QWidget* parent = nullptr);

  // The port chosen; the starting port until OK accepted another.
  const link::PortName& Port() const { return m_port; }
  QComboBox* PortList() const { return m_list; }

  // Takes the entry as the new port, or keeps the dialog open with a message when it names none.
  void accept() override;

 private:
  Reporter& m_reporter;
  link::PortName m_port;
  QComboBox* m_list;
};

}  // namespace tivane
