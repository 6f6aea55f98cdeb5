// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog 130 "Satellite": edits one satellite record; knows nothing of the database.
#pragma once

#include <QDialog>

#include "common/Reporter.h"
#include "db/Editing.h"
#include "db/SatelliteRecord.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tivane {

class SatelliteDialog : public QDialog {
  Q_OBJECT

 public:
  // Opens on a copy of `record`; `counts` are shown as they are (all 0 for a new satellite).
  SatelliteDialog(const SatelliteRecord& record, const SatelliteCounts& counts, Reporter& reporter,
                  QWidget* parent = nullptr);

  // The working copy: the record as opened until OK succeeded, then the edited record.
  const SatelliteRecord& Record() const { return m_record; }

  // Validates and writes the fields back; stays open with a message on a bad value.
  void accept() override;

 private:
  // The fields with their labels and the satellite's counts.
  QGroupBox* CreateGroup(const SatelliteCounts& counts);
  // Fills the fields from the record.
  void Load(const SatelliteRecord& record);
  void OnLnbTypeChanged(int type);
  // Shows the DiSEqC1.0 and DiSEqC1.1 rows that `mode` uses, with the ports as opened.
  void ApplyDiSEqCRows(int mode);
  void SetFrequencies(uint32_t low, uint32_t high);
  void EnableFrequencies(bool on);

  SatelliteRecord m_record;
  Reporter& m_reporter;
  QLineEdit* m_satId;
  QLineEdit* m_name;
  uint8_t m_nameTableByte = 0;  // the name's DVB character-table byte, kept when it is saved
  QLineEdit* m_lnbLow;
  QLineEdit* m_lnbHigh;
  QLineEdit* m_angle;
  QComboBox* m_direction;
  QComboBox* m_lnbType;
  QComboBox* m_tone22k;
  QComboBox* m_diseqcMode;
  QLabel* m_port10Label;
  QComboBox* m_port10;
  QLabel* m_port11Label;
  QComboBox* m_port11;
};

}  // namespace tivane
