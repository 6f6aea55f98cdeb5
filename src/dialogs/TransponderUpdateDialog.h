// SPDX-License-Identifier: GPL-3.0-or-later
// File > Update from list...: the change list of a newer list as a checkable table (new and
// changed ticked, gone not), each row with its satellite, the transponder as it is and as the
// newer list has it, and the programs on it; OK applies the ticked rows.
#pragma once

#include <QDialog>
#include <QString>

#include "db/TransponderUpdate.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tivane {

class TransponderUpdateDialog : public QDialog {
  Q_OBJECT

 public:
  TransponderUpdateDialog(UpdatePlan plan, const QString& listName, QWidget* parent = nullptr);

  QTreeWidget* Changes() const { return m_changes; }
  QLabel* Counts() const { return m_counts; }
  QPushButton* ApplyButton() const { return m_apply; }

  // The plan with the ticks as the person left them.
  UpdatePlan ChosenPlan() const;

 private:
  // Whether the row of `m_plan.changes[change]` is ticked.
  bool Ticked(size_t change) const;
  void UpdateCounts();

  UpdatePlan m_plan;
  QTreeWidget* m_changes;
  QLabel* m_counts;
  QPushButton* m_apply;
};

}  // namespace tivane
