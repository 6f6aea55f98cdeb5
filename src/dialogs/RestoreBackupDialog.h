// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the copies kept of the current file (time, size, counts, file name) and lets one be
// chosen; "All backups" lists every copy kept, of any file and of the receivers on any port.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QDialog>

#include "files/Backups.h"

class QCheckBox;
class QTreeWidget;

namespace tivane {

struct BackupRow {
  BackupEntry entry;
  // Satellites, transponders and programs, when the copy could be read.
  std::optional<std::array<int, 3>> counts;
};

class RestoreBackupDialog : public QDialog {
  Q_OBJECT

 public:
  // `rows` are the current file's copies, `allRows` every copy kept (shown at once when there is
  // no copy of the current file).
  RestoreBackupDialog(const QString& fileName, const std::vector<BackupRow>& rows,
                      const std::vector<BackupRow>& allRows = {}, QWidget* parent = nullptr);

  QTreeWidget* Rows() const { return m_rows; }
  QCheckBox* AllBackups() const { return m_all; }
  // The copy chosen, once the dialog was accepted.
  std::optional<std::string> Chosen() const;

 private:
  void ShowRows(bool all);
  // The rows the list shows: every copy while "All backups" is ticked.
  const std::vector<BackupRow>& Shown(bool all) const { return all ? m_allBackups : m_backups; }

  std::vector<BackupRow> m_backups;
  std::vector<BackupRow> m_allBackups;
  QTreeWidget* m_rows;
  QCheckBox* m_all;
};

}  // namespace tivane
