// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SheetTakeDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tivane {

// Asks what else to take from a sheet besides its row order; the three boxes start unchecked, so a
// plain OK takes the order alone, and the caller reads the answer with Take().
SheetTakeDialog::SheetTakeDialog(QWidget* parent)
    : QDialog(parent),
      m_names(new QCheckBox(tr("&Names"), this)),
      m_flags(new QCheckBox(tr("&Lock, skip and scrambled flags"), this)),
      m_favourites(new QCheckBox(tr("&Favourite groups"), this)) {
  setWindowTitle(tr("Apply order from a sheet"));
  auto* text =
      new QLabel(tr("The programs take the order of the sheet's rows, matched by position, "
                    "transponder and service id. Take from the rows also:"),
                 this);
  text->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(m_names);
  layout->addWidget(m_flags);
  layout->addWidget(m_favourites);
  layout->addWidget(buttons);
}

// The braces fill SheetTake by position: names, flags, favourites. A change in the order of its
// fields has to be repeated here, as swapped bools would still compile.
SheetTake SheetTakeDialog::Take() const {
  return {m_names->isChecked(), m_flags->isChecked(), m_favourites->isChecked()};
}

}  // namespace tivane
