// SPDX-License-Identifier: GPL-3.0-or-later
// The first question of File > Import: how to read the list (services without PIDs, DVB-S2,
// the character set of its names).
#pragma once

#include <QDialog>

#include "formats/ImportOptions.h"

class QCheckBox;
class QComboBox;

namespace tivane {

class ImportOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // `sdx`: the list is a SatcoDX list (the services-without-PIDs box is offered).
  explicit ImportOptionsDialog(bool sdx, QWidget* parent = nullptr);

  // The choices made (without positions; the satellite chooser gives those).
  ImportOptions Options() const;

  QCheckBox* WithoutPidsBox() const { return m_withoutPids; }
  QCheckBox* DvbS2Box() const { return m_dvbS2; }
  QComboBox* EncodingList() const { return m_encoding; }

 private:
  QCheckBox* m_withoutPids;
  QCheckBox* m_dvbS2;
  QComboBox* m_encoding;
};

}  // namespace tivane
