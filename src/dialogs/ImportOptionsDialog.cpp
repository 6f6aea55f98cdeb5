// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ImportOptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "dialogs/DialogTexts.h"
#include "ui/Mnemonics.h"
#include "ui/Translation.h"

namespace tivane {

// Builds a form of two check boxes and an encoding list, and turns its state into an ImportOptions
// on request. Each encoding item carries the name to parse as its item data, and Options() reads
// that data rather than the shown text. Nothing is cached: Options() reads the widgets at the time
// of the call.
ImportOptionsDialog::ImportOptionsDialog(bool sdx, QWidget* parent) : QDialog(parent) {
  setWindowTitle(Tr(dialog_texts::kImportOptionsCaption));
  auto* layout = new QVBoxLayout(this);
  m_withoutPids = new QCheckBox(Tr(dialog_texts::kServicesWithoutPids), this);
  // Hidden rather than left out, so that the pointer is valid for either kind of list.
  m_withoutPids->setVisible(sdx);
  m_dvbS2 = new QCheckBox(Tr(dialog_texts::kIncludeDvbS2), this);
  layout->addWidget(m_withoutPids);
  layout->addWidget(m_dvbS2);
  auto* form = new QFormLayout;
  m_encoding = new QComboBox(this);
  // The first item added becomes the current one, so detection applies until another is picked.
  m_encoding->addItem(Tr(dialog_texts::kDetectEncoding), QString());
  for (const char* name :
       {"utf-8", "latin1", "cp1252", "iso-8859-5", "iso-8859-7", "iso-8859-9", "iso-8859-15"}) {
    m_encoding->addItem(QString::fromLatin1(name), QString::fromLatin1(name));
  }
  form->addRow(Tr(dialog_texts::kNameEncoding), m_encoding);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  GiveMnemonics(this);
}

ImportOptions ImportOptionsDialog::Options() const {
  ImportOptions options;
  // isVisibleTo() ignores whether the dialog itself is on screen, so the answer still holds after
  // it has closed; isVisible() would be false by then.
  options.servicesWithoutPids = m_withoutPids->isVisibleTo(this) && m_withoutPids->isChecked();
  options.includeDvbS2 = m_dvbS2->isChecked();
  const std::string name = m_encoding->currentData().toString().toStdString();
  // A name that does not parse leaves the default encoding of ImportOptions.
  if (const auto choice = ParseNameEncoding(name)) options.encoding = *choice;
  return options;
}

}  // namespace tivane
