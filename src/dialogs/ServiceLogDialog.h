// SPDX-License-Identifier: GPL-3.0-or-later
// Transfer > Service log...: every transfer of the log, newest first, filtered by text, receiver
// label and date; the file of a record can be opened. Lines of the log that hold no record are
// named, the rest shown.
#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "files/ServiceLog.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tivane {

class ServiceLogDialog : public QDialog {
  Q_OBJECT

 public:
  ServiceLogDialog(ServiceLogContents contents, const QString& logPath, QWidget* parent = nullptr);

  QLineEdit* TextFilter() const { return m_text; }
  QComboBox* LabelFilter() const { return m_label; }
  QCheckBox* SinceBox() const { return m_sinceOn; }
  QDateEdit* SinceDate() const { return m_since; }
  QTreeWidget* Records() const { return m_records; }
  QLabel* Damaged() const { return m_damaged; }
  QPushButton* OpenButton() const { return m_open; }

  // The file of the record chosen with "Open file" (or a double click).
  const std::optional<std::string>& ChosenFile() const { return m_chosen; }

 private:
  // The record a row shows.
  const ServiceRecord& RecordOf(int row) const;
  // The record of the current row, when it is shown and names a file.
  const ServiceRecord* CurrentWithFile() const;
  // Shows the rows the three filters let through.
  void ApplyFilter();
  void OpenCurrent();

  ServiceLogContents m_contents;
  QLineEdit* m_text;
  QComboBox* m_label;
  QCheckBox* m_sinceOn;
  QDateEdit* m_since;
  QTreeWidget* m_records;
  QLabel* m_damaged;
  QPushButton* m_open;
  std::optional<std::string> m_chosen;
};

}  // namespace tivane
