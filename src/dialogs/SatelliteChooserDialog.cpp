// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SatelliteChooserDialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "db/DvbText.h"
#include "dialogs/DialogTexts.h"
#include "db/SatellitePlace.h"
#include "ui/Translation.h"

namespace tivane {

// Offers satellites as a filtered list of check boxes and returns the positions of those ticked.
// The rows are made once in the order of m_satellites, and the filter only hides them, so a row
// number stays a valid index into that vector. Ticks come from the boxes, the Space key or the two
// buttons, and itemChanged leads them to UpdateOk(), which allows OK while something is ticked. A
// ticked row still counts when the filter hides it.
SatelliteChooserDialog::SatelliteChooserDialog(std::vector<ListSatelliteChoice> satellites,
                                               QWidget* parent)
    : QDialog(parent), m_satellites(std::move(satellites)) {
  setWindowTitle(Tr(dialog_texts::kChooseSatellitesCaption));
  auto* layout = new QVBoxLayout(this);
  m_filter = new QLineEdit(this);
  m_filter->setPlaceholderText(Tr(dialog_texts::kFilterPlaceholder));
  m_filter->setClearButtonEnabled(true);
  layout->addWidget(m_filter);
  m_list = new QListWidget(this);
  for (const ListSatelliteChoice& s : m_satellites) {
    const QString text = Tr(dialog_texts::kSatelliteRow)
                             .arg(QString::fromStdString(FormatOrbitalPosition(s.position)),
                                  QString::fromStdString(s.name))
                             .arg(s.dvbS)
                             .arg(s.dvbS2);
    auto* item = new QListWidgetItem(text, m_list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  m_list->setMinimumSize(420, 320);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Lets eventFilter() see Space before the list does, which would toggle the current row alone.
  m_list->installEventFilter(this);
  layout->addWidget(m_list);
  auto* choices = new QHBoxLayout;
  m_selectAll = new QPushButton(Tr(dialog_texts::kSelectAllSatellites), this);
  m_selectNone = new QPushButton(Tr(dialog_texts::kSelectNoSatellites), this);
  for (QPushButton* button : {m_selectAll, m_selectNone}) {
    // Push buttons in a dialog are auto-default, so Enter could press one of these instead of OK.
    button->setAutoDefault(false);
    choices->addWidget(button);
  }
  choices->addStretch(1);
  layout->addLayout(choices);
  connect(m_selectAll, &QPushButton::clicked, this, [this] { CheckShownRows(Qt::Checked); });
  connect(m_selectNone, &QPushButton::clicked, this, [this] { CheckShownRows(Qt::Unchecked); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_ok = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  connect(m_filter, &QLineEdit::textChanged, this, &SatelliteChooserDialog::ApplyFilter);
  // Connected once the rows and m_ok exist: setting the check states above would otherwise call
  // UpdateOk() with m_ok not yet set.
  connect(m_list, &QListWidget::itemChanged, this, &SatelliteChooserDialog::UpdateOk);
  UpdateOk();
}

bool SatelliteChooserDialog::eventFilter(QObject* watched, QEvent* event) {
  // With no row selected Space goes on to the list as usual. Otherwise returning true keeps the
  // list from toggling the current row a second time.
  if (watched == m_list && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
      !m_list->selectedItems().isEmpty()) {
    ToggleSelectedRows();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void SatelliteChooserDialog::CheckShownRows(Qt::CheckState state) {
  for (int row = 0; row < m_list->count(); ++row) {
    QListWidgetItem* item = m_list->item(row);
    // Hidden rows keep their ticks, so choices can be gathered over several filters.
    if (!item->isHidden()) item->setCheckState(state);
  }
}

void SatelliteChooserDialog::ToggleSelectedRows() {
  QList<QListWidgetItem*> selected = m_list->selectedItems();
  // The selection may still hold rows the filter hides, and those must not change unseen.
  selected.removeIf([](QListWidgetItem* item) { return item->isHidden(); });
  // A mixed selection is ticked as a whole first: with two of three rows ticked, Space ticks the
  // third, and Space again clears all three.
  const bool allChecked = std::all_of(selected.begin(), selected.end(), [](QListWidgetItem* item) {
    return item->checkState() == Qt::Checked;
  });
  for (QListWidgetItem* item : selected) item->setCheckState(allChecked ? Qt::Unchecked : Qt::Checked);
}

void SatelliteChooserDialog::UpdateOk() { m_ok->setEnabled(!ChosenPositions().empty()); }

void SatelliteChooserDialog::ApplyFilter(const QString& filter) {
  for (int row = 0; row < m_list->count(); ++row) {
    QListWidgetItem* item = m_list->item(row);
    // The whole row text is searched, position and counts included. An empty filter matches every
    // row and so shows them all again.
    item->setHidden(!item->text().contains(filter, Qt::CaseInsensitive));
  }
}

// Positions come in list order, and two ticked rows with the same position give it twice.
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
