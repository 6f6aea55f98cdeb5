// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SatelliteChooserDialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "db/DvbText.h"
#include "dialogs/DialogTexts.h"
#include "db/SatellitePlace.h"

namespace tivane {

SatelliteChooserDialog::SatelliteChooserDialog(std::vector<ListSatelliteChoice> satellites,
                                               QWidget* parent)
    : QDialog(parent), m_satellites(std::move(satellites)) {
  setWindowTitle(QString::fromLatin1(dialog_texts::kChooseSatellitesCaption));
  auto* layout = new QVBoxLayout(this);
  m_filter = new QLineEdit(this);
  m_filter->setPlaceholderText(QString::fromLatin1(dialog_texts::kFilterPlaceholder));
  m_filter->setClearButtonEnabled(true);
  layout->addWidget(m_filter);
  m_list = new QListWidget(this);
  for (const ListSatelliteChoice& s : m_satellites) {
    const QString text = QString::fromLatin1(dialog_texts::kSatelliteRow)
                             .arg(QString::fromStdString(FormatOrbitalPosition(s.position)),
                                  QString::fromStdString(s.name))
                             .arg(s.dvbS)
                             .arg(s.dvbS2);
    auto* item = new QListWidgetItem(text, m_list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  m_list->setMinimumSize(420, 320);
  layout->addWidget(m_list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  connect(m_filter, &QLineEdit::textChanged, this, &SatelliteChooserDialog::ApplyFilter);
}

void SatelliteChooserDialog::ApplyFilter(const QString& filter) {
  for (int row = 0; row < m_list->count(); ++row) {
    QListWidgetItem* item = m_list->item(row);
    item->setHidden(!item->text().contains(filter, Qt::CaseInsensitive));
  }
}

std::vector<int> SatelliteChooserDialog::ChosenPositions() const {
  std::vector<int> positions;
  for (int row = 0; row < m_list->count(); ++row) {
    if (m_list->item(row)->checkState() == Qt::Checked) {
      positions.push_back(m_satellites[static_cast<size_t>(row)].position);
    }
  }
  return positions;
}

}  // namespace tivane
