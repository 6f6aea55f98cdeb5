// SPDX-License-Identifier: GPL-3.0-or-later
// A report of what differs between the current list and another file, kept open beside the
// window: each "Show in list" shows that difference in the current list. It compares again
// before it shows one and whenever it becomes the active window, so that the rows it names are
// those of the data as it is now.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "db/ListDiff.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tivane {

class CompareDialog : public QDialog {
  Q_OBJECT

 public:
  // How the window shows a difference of the current list (its table and row).
  using ShowDifference = std::function<void(const DiffEntry&)>;

  // `current` must outlive the report; `other` is the file's list, kept for comparing again.
  CompareDialog(const ChannelDatabase& current, ChannelDatabase other,
                const QString& otherFileName, ShowDifference show, QWidget* parent = nullptr);

  QListWidget* Entries() const { return m_entries; }
  QPushButton* ShowButton() const { return m_show; }
  const ListDiff& Diff() const { return m_diff; }
  // Compares again and shows the result, the chosen difference kept chosen while it remains.
  void Refresh();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Fill();
  // The chosen difference, compared again, shown in the list.
  void ShowChosen();
  // The difference in `m_diff` that `entry` (of an earlier comparison) is, -1 when it is gone.
  int Find(const DiffEntry& entry) const;

  const ChannelDatabase& m_current;
  const ChannelDatabase m_other;
  ShowDifference m_showDifference;
  ListDiff m_diff;
  QListWidget* m_entries;
  QLabel* m_counts;
  QPushButton* m_show;
};

}  // namespace tivane
