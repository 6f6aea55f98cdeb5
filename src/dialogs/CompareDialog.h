// SPDX-License-Identifier: GPL-3.0-or-later
// Shows what differs between the current list and another file, and lets a difference be shown
// in the current list.
#pragma once

#include <QDialog>

#include "db/ListDiff.h"

class QListWidget;
class QPushButton;

namespace tivane {

class CompareDialog : public QDialog {
  Q_OBJECT

 public:
  CompareDialog(const ListDiff& diff, const QString& otherFileName, QWidget* parent = nullptr);

  QListWidget* Entries() const { return m_entries; }
  QPushButton* ShowButton() const { return m_show; }
  // The difference chosen with "Show in list"; only entries of the current list can be chosen.
  const DiffEntry* Chosen() const { return m_chosen; }

 private:
  void ChooseCurrent();

  const ListDiff& m_diff;
  QListWidget* m_entries;
  QPushButton* m_show;
  const DiffEntry* m_chosen = nullptr;
};

}  // namespace tivane
