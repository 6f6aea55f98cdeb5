// SPDX-License-Identifier: GPL-3.0-or-later
// Apply order from a CSV sheet: what its rows are taken for besides their order.
#pragma once

#include <QDialog>

#include "db/SheetEdits.h"

class QCheckBox;

namespace tivane {

class SheetTakeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SheetTakeDialog(QWidget* parent = nullptr);

  SheetTake Take() const;

  QCheckBox* NamesBox() const { return m_names; }
  QCheckBox* FlagsBox() const { return m_flags; }
  QCheckBox* FavouritesBox() const { return m_favourites; }

 private:
  QCheckBox* m_names;
  QCheckBox* m_flags;
  QCheckBox* m_favourites;
};

}  // namespace tivane
