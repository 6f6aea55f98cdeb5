// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SheetChoiceDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tivane {

// Asks which lists go into a printout and whether they cover all programs or the selected ones.
// Each toggle of the three boxes runs UpdateOk(), which allows OK while at least one is checked,
// and the caller reads the answer from Contents().
SheetChoiceDialog::SheetChoiceDialog(const QString& caption, bool hasSelection, QWidget* parent)
    : QDialog(parent),
      m_tv(new QCheckBox(tr("&TV programs"), this)),
      m_radio(new QCheckBox(tr("&Radio programs"), this)),
      m_satellites(new QCheckBox(tr("&Satellites page (DiSEqC and LNB settings)"), this)),
      m_all(new QRadioButton(tr("&All programs"), this)),
      m_selection(new QRadioButton(tr("Selected programs &only"), this)),
      m_ok(nullptr) {
  setWindowTitle(caption);
  auto* include = new QGroupBox(tr("Include"), this);
  auto* includeLayout = new QVBoxLayout(include);
  for (QCheckBox* box : {m_tv, m_radio, m_satellites}) {
    // Checked before connecting, because the toggled signal would run UpdateOk() while m_ok is
    // still null.
    box->setChecked(true);
    includeLayout->addWidget(box);
    connect(box, &QCheckBox::toggled, this, [this] { UpdateOk(); });
  }
  auto* which = new QGroupBox(tr("Programs"), this);
  auto* whichLayout = new QVBoxLayout(which);
  whichLayout->addWidget(m_all);
  whichLayout->addWidget(m_selection);
  m_all->setChecked(true);
  // Without a selection the button cannot be picked, and "All programs" stays checked.
  m_selection->setEnabled(hasSelection);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_ok = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(include);
  layout->addWidget(which);
  layout->addWidget(buttons);
  UpdateOk();
}

// The values are matched by position, so their order must follow the fields of SheetContents.
SheetContents SheetChoiceDialog::Contents() const {
  return {m_tv->isChecked(), m_radio->isChecked(), m_satellites->isChecked(),
          m_selection->isChecked()};
}

void SheetChoiceDialog::UpdateOk() {
  m_ok->setEnabled(m_tv->isChecked() || m_radio->isChecked() || m_satellites->isChecked());
}

}  // namespace tivane
