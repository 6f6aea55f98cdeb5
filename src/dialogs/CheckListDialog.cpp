// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CheckListDialog.h"
#include "ui/Translation.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/DialogFields.h"

namespace tivane {
namespace {

// Shows a check report as a table with one row for each finding and records what the user wants
// done about it. The dialog itself neither repairs nor navigates: it sets m_choice, and m_chosen
// for a finding, then accepts, and the caller reads both. The report is held by reference and
// m_chosen points into it, so the report must outlive the dialog and any use of the chosen
// finding.
enum Column { kSeverity, kList, kRow, kName, kField, kText, kColumnCount };

QStyle::StandardPixmap SeverityIcon(Severity severity) {
  switch (severity) {
    case Severity::Error:
      return QStyle::SP_MessageBoxCritical;
    case Severity::Warning:
      return QStyle::SP_MessageBoxWarning;
    case Severity::Note:
      break;
  }
  return QStyle::SP_MessageBoxInformation;
}

}  // namespace

CheckListDialog::CheckListDialog(const CheckReport& report, const QString& repairs,
                                 QWidget* parent)
    : QDialog(parent), m_report(report), m_findings(new QTreeWidget(this)),
      m_summary(new QLabel(QString::fromStdString(report.Summary()), this)) {
  setWindowTitle(tr("Check list"));
  SetUpRowList(m_findings, "findings",
      {tr("Severity"), tr("List"), tr("Row"), tr("Name"), tr("Field"), tr("Finding")});
  // Indexed by the numeric value of Severity, so the order here must follow that enum.
  const QString severities[] = {tr("error"), tr("warning"), tr("note")};
  for (const Finding& f : report.findings) {
    auto* item = new QTreeWidgetItem(m_findings);
    item->setIcon(kSeverity, style()->standardIcon(SeverityIcon(f.severity)));
    item->setText(kSeverity, severities[static_cast<int>(f.severity)]);
    item->setText(kList, Tr(CheckedListName(f.list)));
    // Rows count from 0 in the report and from 1 on screen, so row 0 shows as 1. A negative row
    // means the finding concerns a whole list, and the cell stays empty.
    if (f.row >= 0) item->setText(kRow, QString::number(f.row + 1));
    item->setText(kName, QString::fromStdString(f.name));
    item->setText(kField, QString::fromStdString(f.field));
    item->setText(kText, QString::fromStdString(f.text));
  }
  // Done after filling, since the widths come from the cells' contents; the finding's text column
  // is left out.
  for (int c = 0; c < kText; ++c) m_findings->resizeColumnToContents(c);
  m_summary->setObjectName(QStringLiteral("summary"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  m_show = buttons->addButton(tr("Show in list"), QDialogButtonBox::ActionRole);
  m_show->setEnabled(false);
  m_fix = buttons->addButton(tr("Fix"), QDialogButtonBox::ActionRole);
  m_fix->setEnabled(!repairs.isEmpty());
  m_fix->setToolTip(repairs);
  auto* repairNote = new QLabel(
      repairs.isEmpty()
          ? tr("Nothing here can be repaired without losing what was made.")
          : tr("Fix removes the records that no longer link up and exact repeats, nothing else."),
      this);
  repairNote->setObjectName(QStringLiteral("repairs"));
  repairNote->setWordWrap(true);

  // Connected after the rows and m_show exist, because the handler uses both.
  connect(m_findings, &QTreeWidget::currentItemChanged, this,
          [this] { m_show->setEnabled(CurrentFinding() != nullptr); });
  // Activating a row does not go through the button, so its disabled state gives no protection
  // here; ShowCurrent tests the finding itself.
  connect(m_findings, &QTreeWidget::itemActivated, this, [this] { ShowCurrent(); });
  connect(m_show, &QPushButton::clicked, this, [this] { ShowCurrent(); });
  connect(m_fix, &QPushButton::clicked, this, [this] {
    m_choice = Choice::Fix;
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_findings);
  layout->addWidget(m_summary);
  layout->addWidget(repairNote);
  layout->addWidget(buttons);
  resize(fontMetrics().averageCharWidth() * 120, fontMetrics().height() * 30);
}

const Finding* CheckListDialog::CurrentFinding() const {
  QTreeWidgetItem* item = m_findings->currentItem();
  if (!item) return nullptr;
  // The item's position serves as the index into the findings. This holds only while the table
  // keeps one row per finding in report order, so sorting or filtering it would need another link.
  const Finding& f = m_report.findings[static_cast<size_t>(m_findings->indexOfTopLevelItem(item))];
  return f.row >= 0 ? &f : nullptr;  // a whole list has no row to show
}

void CheckListDialog::ShowCurrent() {
  m_chosen = CurrentFinding();
  // Without a record to show, the dialog stays open and m_choice is unchanged.
  if (!m_chosen) return;
  m_choice = Choice::ShowFinding;
  accept();
}

}  // namespace tivane
