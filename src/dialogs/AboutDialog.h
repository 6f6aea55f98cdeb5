// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the program's name, version and build date.
#pragma once

#include <QDialog>

namespace tivane {

class AboutDialog : public QDialog {
 public:
  explicit AboutDialog(QWidget* parent);
};

}  // namespace tivane
