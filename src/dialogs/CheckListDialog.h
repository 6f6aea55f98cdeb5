// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Check list...: the findings of the list's check (severity, record, field, text), one of
// them shown in the list on demand, and the repairs that lose nothing offered as "Fix".
#pragma once

#include <QDialog>
#include <QString>

#include "db/ListCheck.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tivane {

class CheckListDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Choice { None, ShowFinding, Fix };

  // `repairs` says what Fix would change (its tooltip); empty: nothing can be repaired (Fix is
  // disabled).
  CheckListDialog(const CheckReport& report, const QString& repairs, QWidget* parent = nullptr);

  QTreeWidget* Findings() const { return m_findings; }
  QLabel* Summary() const { return m_summary; }
  QPushButton* ShowButton() const { return m_show; }
  QPushButton* FixButton() const { return m_fix; }

  Choice Chosen() const { return m_choice; }
  // The finding chosen with "Show in list" (or a double click); only one about a record.
  const Finding* ChosenFinding() const { return m_chosen; }

 private:
  const Finding* CurrentFinding() const;
  void ShowCurrent();

  const CheckReport& m_report;
  QTreeWidget* m_findings;
  QLabel* m_summary;
  QPushButton* m_show;
  QPushButton* m_fix;
  Choice m_choice = Choice::None;
  const Finding* m_chosen = nullptr;
};

}  // namespace tivane
