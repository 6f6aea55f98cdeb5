// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CompareDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/DialogTexts.h"
#include "ui/Translation.h"

namespace tivane {

// Lists the differences between the data being edited and another file, and hands a chosen one to
// the m_showDifference callback while the dialog stays open. The other database is owned here, but
// the current one is a reference that must outlive the dialog. Row i of m_entries always stands
// for m_diff.entries[i], so the two are replaced together: Refresh compares again and calls Fill
// when the result differs. It runs when the dialog becomes active and before a difference is
// shown.
CompareDialog::CompareDialog(const ChannelDatabase& current, ChannelDatabase other,
                             const QString& otherFileName, ShowDifference show, QWidget* parent)
    : QDialog(parent),
      m_current(current),
      m_other(std::move(other)),
      m_showDifference(std::move(show)),
      m_entries(new QListWidget(this)),
      m_counts(new QLabel(this)) {
  setWindowTitle(Tr(dialog_texts::kCompareCaption).arg(otherFileName));
  m_entries->setObjectName(QStringLiteral("differences"));
  m_counts->setObjectName(QStringLiteral("counts"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  m_show = buttons->addButton(Tr(dialog_texts::kShowInList),
                              QDialogButtonBox::ActionRole);
  connect(m_entries, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when nothing is current, so it is tested before it is used as an index.
    m_show->setEnabled(row >= 0 && m_diff.entries[static_cast<size_t>(row)].rowA >= 0);
  });
  connect(m_entries, &QListWidget::itemActivated, this, [this] { ShowChosen(); });
  connect(m_show, &QPushButton::clicked, this, [this] { ShowChosen(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_entries);
  layout->addWidget(m_counts);
  layout->addWidget(buttons);
  resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 30);
  // Comes last because Fill uses m_show, the entries and the counts.
  m_diff = DiffLists(m_current, m_other);
  Fill();
}

void CompareDialog::Fill() {
  m_entries->clear();
  for (const DiffEntry& e : m_diff.entries) {
    auto* item = new QListWidgetItem(QString::fromStdString(e.text), m_entries);
    // Only what the current list holds can be shown in it.
    if (e.rowA < 0) item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
  }
  m_counts->setText(QString::fromStdString(m_diff.Report(true)).trimmed());
  m_show->setEnabled(false);
}

int CompareDialog::Find(const DiffEntry& entry) const {
  // The other file does not change: its row names the record, else its name does.
  for (size_t i = 0; i < m_diff.entries.size(); ++i) {
    const DiffEntry& e = m_diff.entries[i];
    // rowA is left out because edits shift it: an entry that went from row 5 to row 6 is still
    // found. If several entries fit, the first is taken.
    if (e.list == entry.list && e.kind == entry.kind && e.rowB == entry.rowB &&
        e.name == entry.name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void CompareDialog::Refresh() {
  const int row = m_entries->currentRow();
  // A copy, since m_diff is replaced before the entry is looked up again.
  const std::optional<DiffEntry> chosen =
      row >= 0 ? std::optional(m_diff.entries[static_cast<size_t>(row)]) : std::nullopt;
  ListDiff diff = DiffLists(m_current, m_other);
  // The sizes are compared first because std::equal reads as many entries from the second range as
  // the first has. rowA counts too: the same text at a shifted row must still reach the callback
  // with its new row.
  if (diff.entries.size() == m_diff.entries.size() &&
      std::equal(diff.entries.begin(), diff.entries.end(), m_diff.entries.begin(),
                 [](const DiffEntry& a, const DiffEntry& b) {
                   return a.rowA == b.rowA && a.text == b.text;
                 })) {
    return;  // nothing changed: the list keeps where it was scrolled to
  }
  m_diff = std::move(diff);
  Fill();
  // An entry that no longer exists gives -1, which leaves no row current.
  if (chosen) m_entries->setCurrentRow(Find(*chosen));
}

void CompareDialog::ShowChosen() {
  if (m_entries->currentRow() < 0) return;
  // The data may have been edited since the last comparison. Refreshing can move or drop the
  // entry, so the row is read again afterwards.
  Refresh();
  const int row = m_entries->currentRow();
  if (row < 0 || m_diff.entries[static_cast<size_t>(row)].rowA < 0) return;
  m_showDifference(m_diff.entries[static_cast<size_t>(row)]);
}

void CompareDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Back from editing in the window: the report shows the data as it is now.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Refresh();
}

}  // namespace tivane
