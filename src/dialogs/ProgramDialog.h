// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog 134 "Program": edits one TV or radio program record, shows its satellite and
// transponder, keeps a leading character-table byte of the name.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "common/Reporter.h"
#include "db/ProgramRecord.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tivane {

class ProgramDialog : public QDialog {
  Q_OBJECT

 public:
  // `satelliteName` and `transponderLabel` are shown as given; the Service ID can be changed
  // only when `serviceIdEditable` (when adding).
  ProgramDialog(const ProgramRecord& record, const std::string& satelliteName,
                const std::string& transponderLabel, bool serviceIdEditable, Reporter& reporter,
                QWidget* parent = nullptr);

  // The working copy: the record as opened until OK succeeded, then the edited record.
  const ProgramRecord& Record() const { return m_record; }

  // Validates the PIDs and writes the fields back; stays open with a message on a bad value.
  void accept() override;

 private:
  // The numeric edits, in the order they are read.
  enum Edit {
    kServiceId,
    kSubtPid,
    kAc3Pid,
    kAudPid,
    kEcmPid,
    kPcrPid,
    kPmtPid,
    kTtxPid,
    kVidPid,
    kEmmPid,
    kEditCount
  };

  // The layout: the basic fields (name, service id, PIDs, satellite and transponder) and the
  // advanced ones (modes, flags, scrambling, favourites).
  QGroupBox* CreateBasicGroup();
  QGroupBox* CreateAdvancedGroup();
  // Fills the fields from the record and the names of its satellite and transponder.
  void Load(const ProgramRecord& record, const std::string& satelliteName,
            const std::string& transponderLabel);
  void EnableScrambling(bool scrambled);
  // Tab goes through each group row by row, the basic group first, then to the buttons.
  void OrderTabs();

  ProgramRecord m_record;
  Reporter& m_reporter;
  uint8_t m_namePrefix = 0;  // the leading character-table byte of the name, 0 when none
  QLineEdit* m_name;
  std::array<QLineEdit*, kEditCount> m_edits{};
  std::array<QCheckBox*, 8> m_favourites{};
  QCheckBox* m_useAc3;
  QComboBox* m_videoType;
  QComboBox* m_audioMode;
  QComboBox* m_skip;
  QComboBox* m_lock;
  QComboBox* m_freeCa;
  QComboBox* m_encryptSystem;
  QLineEdit* m_satId;
  QLineEdit* m_satelliteName;
  QLineEdit* m_tpId;
  QLineEdit* m_transponderLabel;
};

}  // namespace tivane
