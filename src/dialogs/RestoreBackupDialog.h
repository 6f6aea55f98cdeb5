// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the copies kept of the current file (time, size, counts) and lets one be chosen.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QDialog>

#include "files/Backups.h"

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
  RestoreBackupDialog(const QString& fileName, const std::vector<BackupRow>& rows,
                      QWidget* parent = nullptr);

  QTreeWidget* Rows() const { return m_rows; }
  // The copy chosen, once the dialog was accepted.
  std::optional<std::string> Chosen() const;

 private:
  std::vector<BackupRow> m_backups;
  QTreeWidget* m_rows;
};

}  // namespace tivane
