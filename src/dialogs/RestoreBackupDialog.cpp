// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/RestoreBackupDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/DialogTexts.h"
#include "files/ReceiverBackup.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// Shows backup copies as rows of a tree and returns the path of the one picked. ShowRows() fills
// the tree from the vector that Shown() selects, one row per entry in the same order, and Chosen()
// uses the row number as index into that vector. Sorting the tree, or filling it without regard to
// the check box, would therefore return the wrong copy. The constructor fills the tree with each
// list once to measure the columns before it shows the one wanted.
QString TimeText(const LocalTime& t) {
  return QStringLiteral("%1-%2-%3 %4:%5:%6")
      .arg(t.year, 4, 10, QChar('0'))
      .arg(t.month, 2, 10, QChar('0'))
      .arg(t.day, 2, 10, QChar('0'))
      .arg(t.hour, 2, 10, QChar('0'))
      .arg(t.minute, 2, 10, QChar('0'))
      .arg(t.second, 2, 10, QChar('0'));
}

// The file a copy was taken of, or the receiver's port for a receiver's image.
QString SourceText(const BackupEntry& entry) {
  // Tried before the plain name, because the port is derived from that same name. An empty name
  // without a port shows as a dash.
  if (const std::optional<std::string> port = ReceiverBackupPort(entry.fileName)) {
    return Tr(dialog_texts::kReceiverCopy).arg(QString::fromStdString(*port));
  }
  return entry.fileName.empty() ? QStringLiteral("-") : QString::fromStdString(entry.fileName);
}

}  // namespace

RestoreBackupDialog::RestoreBackupDialog(const QString& fileName,
                                         const std::vector<BackupRow>& rows,
                                         const std::vector<BackupRow>& allRows, QWidget* parent)
    : QDialog(parent),
      m_backups(rows),
      m_allBackups(allRows),
      m_rows(new QTreeWidget(this)),
      m_all(new QCheckBox(Tr(dialog_texts::kAllBackups), this)) {
  setWindowTitle(Tr(dialog_texts::kRestoreCaption).arg(fileName));
  m_rows->setObjectName(QStringLiteral("backups"));
  m_rows->setRootIsDecorated(false);
  m_rows->setHeaderLabels(Tr(dialog_texts::kBackupColumns).split('|'));
  m_all->setEnabled(!m_allBackups.empty());
  // Starts ticked only when the current file has no copies but others exist. With both lists empty
  // the box is off and disabled.
  m_all->setChecked(m_backups.empty() && !m_allBackups.empty());
  m_rows->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Wide enough for every column of either list, so that no count or file name hides behind a
  // sideways scroll when "All backups" is ticked.
  int columnsWidth = 0;
  for (const bool all : {false, true}) {
    // The rows have to be in the tree before its columns are resized, since the widths follow the
    // contents.
    ShowRows(all);
    int width = 0;
    for (int c = 0; c < m_rows->columnCount(); ++c) {
      m_rows->resizeColumnToContents(c);
      width += m_rows->columnWidth(c);
    }
    columnsWidth = std::max(columnsWidth, width);
  }
  // Measuring ended with the full list in the tree, so the one matching the check box is put back.
  ShowRows(m_all->isChecked());
  // Room for the frame on both sides and for a vertical scroll bar, which would otherwise take its
  // width from the columns.
  m_rows->setMinimumWidth(columnsWidth + 2 * m_rows->frameWidth() +
                          m_rows->verticalScrollBar()->sizeHint().width());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  QPushButton* restore = buttons->addButton(Tr(dialog_texts::kRestoreButton),
                                            QDialogButtonBox::AcceptRole);
  restore->setEnabled(false);
  connect(m_rows, &QTreeWidget::currentItemChanged, this,
          [restore](QTreeWidgetItem* current) { restore->setEnabled(current != nullptr); });
  // The first row became current before the connection above was made, so its signal was missed
  // and the state is read once here.
  restore->setEnabled(m_rows->currentItem() != nullptr);
  connect(m_rows, &QTreeWidget::itemActivated, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The signal passes the new state as `all`, which keeps the tree in step with the box as
  // Chosen() requires.
  connect(m_all, &QCheckBox::toggled, this, &RestoreBackupDialog::ShowRows);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_all);
  layout->addWidget(m_rows);
  layout->addWidget(buttons);
}

void RestoreBackupDialog::ShowRows(bool all) {
  const std::vector<BackupRow>& shown = Shown(all);
  m_rows->clear();
  for (const BackupRow& row : shown) {
    QStringList cells{TimeText(row.entry.time), QString::number(row.entry.size)};
    for (int i = 0; i < 3; ++i) {
      // A copy without counts gets a dash in all three columns, so the source text stays in the
      // last one.
      cells << (row.counts ? QString::number((*row.counts)[static_cast<size_t>(i)]) : QString("-"));
    }
    cells << SourceText(row.entry);
    auto* item = new QTreeWidgetItem(m_rows, cells);
    item->setToolTip(0, QString::fromStdString(row.entry.path));
  }
  if (!shown.empty()) m_rows->setCurrentItem(m_rows->topLevelItem(0));
}

std::optional<std::string> RestoreBackupDialog::Chosen() const {
  if (result() != QDialog::Accepted) return std::nullopt;
  const int row = m_rows->indexOfTopLevelItem(m_rows->currentItem());
  // Without a current item the index is -1, which must not reach the vector.
  if (row < 0) return std::nullopt;
  return Shown(m_all->isChecked())[static_cast<size_t>(row)].entry.path;
}

}  // namespace tivane
