// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ComPortDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "dialogs/DialogFields.h"
#include "dialogs/DialogTexts.h"
#include "ui/Translation.h"

namespace tivane {

namespace {

// Lets the user pick or type a serial port and turns the entry's text into a link::PortName. The
// list holds the COM names, then the devices passed in, then the current port if it is in neither.
// On OK the text is parsed, not the list index, so a typed entry counts as much as a listed one.
// m_port changes only when that parsing succeeds.
constexpr int kComEntries = 9;  // "COM1" to "COM9"

// "COM3" gives the port of COM index 2; a path beginning with '/' names a device.
std::optional<link::PortName> PortFromEntry(const QString& entry) {
  const QString text = entry.trimmed();
  // Takes COM1 to COM9999, so COM12 can be typed though it is not listed. COM0, COM03 and
  // lower-case com3 do not match.
  static const QRegularExpression comName(QStringLiteral("^COM([1-9][0-9]{0,3})$"));
  const QRegularExpressionMatch match = comName.match(text);
  if (match.hasMatch()) {
    // Names count from 1 and indexes from 0: COM12 captures 12 and asks for index 11. An index the
    // link layer marks as not valid counts as no port.
    link::PortName port = link::PortFromComIndex(match.captured(1).toInt() - 1);
    if (port.valid) return port;
    return std::nullopt;
  }
  if (text.startsWith('/')) return link::PortFromDevice(text.toStdString());
  return std::nullopt;
}

}  // namespace

std::vector<std::string> ListSerialDevices(const std::string& folder) {
  std::vector<std::string> devices;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("ttyUSB", 0) == 0 || name.rfind("ttyACM", 0) == 0) {
      devices.push_back(entry.path().string());
    }
  }
  // Directory order is unspecified. The sort compares text, so ttyUSB10 comes before ttyUSB2.
  std::sort(devices.begin(), devices.end());
  return devices;
}

ComPortDialog::ComPortDialog(const link::PortName& current, Reporter& reporter,
                             const std::vector<std::string>& devices, QWidget* parent)
    : QDialog(parent), m_reporter(reporter), m_port(current), m_list(new QComboBox(this)) {
  setWindowTitle(Tr(dialog_texts::kComPortTitle));
  m_list->setObjectName(QStringLiteral("portList"));
  m_list->setEditable(true);
  m_list->setInsertPolicy(QComboBox::NoInsert);
  // A typed path is taken as typed: completing it inline would name another device. The entries
  // stay in the drop-down list.
  m_list->setCompleter(nullptr);
  for (int i = 1; i <= kComEntries; ++i) m_list->addItem(QStringLiteral("COM%1").arg(i));
  for (const std::string& device : devices) m_list->addItem(QString::fromStdString(device));

  const QString currentEntry = QString::fromStdString(current.label);
  int index = m_list->findText(currentEntry);
  // The current port may be an unplugged device or a typed path. It is appended so that the dialog
  // can start on it: after 9 COM names and 2 devices it gets index 11.
  if (index < 0) {
    m_list->addItem(currentEntry);
    index = m_list->count() - 1;
  }
  m_list->setCurrentIndex(index);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &ComPortDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &ComPortDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_list);
  layout->addWidget(buttons);
  FitTitle(this);
}

void ComPortDialog::accept() {
  const std::optional<link::PortName> port = PortFromEntry(m_list->currentText());
  if (!port) {
    m_reporter.Message(dialog_texts::kNoPortChosen, Icon::Warning, Buttons::Ok);
    m_list->setFocus();
    return;
  }
  // Reached only with a parsed port; the return above skips the base class's accept, which would
  // close the dialog.
  m_port = *port;
  QDialog::accept();
}

}  // namespace tivane
