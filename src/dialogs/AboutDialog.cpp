// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AboutDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/Version.h"
#include "dialogs/DialogTexts.h"
#include "ui/ToolbarImages.h"
#include "ui/Translation.h"

namespace tivane {

// Lays out a fixed box in one row: the icon, a grid with the name, version and date, and the OK
// button. All of it happens in the constructor; the widgets are children of the dialog, which
// deletes them, and OK closes it through accept.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Tr(dialog_texts::kAboutTitle));
  setObjectName(QStringLiteral("aboutDialog"));

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("applicationIcon"));
  icon->setPixmap(ApplicationIcon().pixmap(32, 32));

  auto* texts = new QGridLayout;
  // The name spans both columns; the rows below pair a label with its value.
  texts->addWidget(new QLabel(Tr(dialog_texts::kAboutName), this), 0, 0, 1, 2);
  texts->addWidget(new QLabel(Tr(dialog_texts::kAboutVersion), this), 1, 0);
  texts->addWidget(new QLabel(QLatin1String(kProgramVersion), this), 1, 1);
  texts->addWidget(new QLabel(Tr(dialog_texts::kAboutDate), this), 2, 0);
  texts->addWidget(new QLabel(QStringLiteral("2012-04-12 11:34"), this), 2, 1);

  auto* ok = new QPushButton(Tr(dialog_texts::kOk), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(icon, 0, Qt::AlignTop);
  // The grid was made without a parent and gets its owner here.
  layout->addLayout(texts, 1);
  layout->addWidget(ok, 0, Qt::AlignTop);
  setMinimumSize(380, 132);
}

}  // namespace tivane
