// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CompareDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogTexts.h"
#include "ui/Translation.h"

namespace tivane {

CompareDialog::CompareDialog(const ListDiff& diff, const QString& otherFileName, QWidget* parent)
    : QDialog(parent), m_diff(diff), m_entries(new QListWidget(this)) {
  setWindowTitle(Tr(dialog_texts::kCompareCaption).arg(otherFileName));
  m_entries->setObjectName(QStringLiteral("differences"));
  for (const DiffEntry& e : diff.entries) {
    auto* item = new QListWidgetItem(QString::fromStdString(e.text), m_entries);
    // Only what the current list holds can be shown in it.
    if (e.rowA < 0) item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
  }
  auto* counts = new QLabel(QString::fromStdString(diff.Report(true)).trimmed(), this);
  counts->setObjectName(QStringLiteral("counts"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  m_show = buttons->addButton(Tr(dialog_texts::kShowInList),
                              QDialogButtonBox::AcceptRole);
  m_show->setEnabled(false);
  connect(m_entries, &QListWidget::currentRowChanged, this, [this](int row) {
    m_show->setEnabled(row >= 0 && m_diff.entries[static_cast<size_t>(row)].rowA >= 0);
  });
  connect(m_entries, &QListWidget::itemActivated, this, [this] { ChooseCurrent(); });
  connect(m_show, &QPushButton::clicked, this, [this] { ChooseCurrent(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_entries);
  layout->addWidget(counts);
  layout->addWidget(buttons);
  resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 30);
}

void CompareDialog::ChooseCurrent() {
  const int row = m_entries->currentRow();
  if (row < 0 || m_diff.entries[static_cast<size_t>(row)].rowA < 0) return;
  m_chosen = &m_diff.entries[static_cast<size_t>(row)];
  accept();
}

}  // namespace tivane
