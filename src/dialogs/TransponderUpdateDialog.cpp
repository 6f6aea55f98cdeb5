// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TransponderUpdateDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "db/Editing.h"
#include "db/SatellitePlace.h"

#include "dialogs/DialogFields.h"

namespace tivane {
namespace {

// Shows an update plan as a table with one checkable row per change, and gives the plan back with
// the ticks as its `apply` flags. Row and change are linked by index alone: row i stands for
// `m_plan.changes[i]`, so rows must keep the order of the plan. The constructor fills the rows
// first and connects the signals afterwards; from then on each item change recounts the ticks and
// enables or disables Apply. `m_plan` keeps the flags it came with, and the ticks are read from
// the table when asked for.
enum Column { kChange, kSatellite, kCurrent, kNewer, kPrograms, kColumnCount };

QString Label(const TransponderRecord& transponder) {
  return QString::fromStdString(TransponderLabel(transponder));
}

}  // namespace

TransponderUpdateDialog::TransponderUpdateDialog(UpdatePlan plan, const QString& listName,
                                                 QWidget* parent)
    : QDialog(parent), m_plan(std::move(plan)), m_changes(new QTreeWidget(this)),
      m_counts(new QLabel(this)) {
  setWindowTitle(tr("Update transponders from %1").arg(listName));
  // The titles follow the order of `Column`; a new column needs a place in both.
  SetUpRowList(m_changes, "changes",
      {tr("Change"), tr("Satellite"), tr("Transponder"), tr("In the newer list"), tr("Programs")});
  // Indexed by the number of the change's kind, as `counts` is in UpdateCounts, so the order of
  // the kinds matters in both places.
  const QString kinds[] = {tr("new"), tr("changed"), tr("gone")};
  for (const TransponderChange& c : m_plan.changes) {
    auto* item = new QTreeWidgetItem(m_changes);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(kChange, c.apply ? Qt::Checked : Qt::Unchecked);
    item->setText(kChange, kinds[static_cast<int>(c.kind)]);
    item->setText(kSatellite, QStringLiteral("%1 %2").arg(
                                  QString::fromStdString(FormatOrbitalPosition(c.position)),
                                  QString::fromStdString(c.satellite)));
    const bool isNew = c.kind == TransponderChange::Kind::New;
    const bool isGone = c.kind == TransponderChange::Kind::Gone;
    // A new transponder has no current state and no programs here, and a gone one has no newer
    // state; those cells stay blank.
    if (!isNew) item->setText(kCurrent, Label(c.current));
    if (!isGone) item->setText(kNewer, Label(c.newer));
    if (!isNew) item->setText(kPrograms, QString::number(c.programs));
    if (isGone && c.programs > 0) {
      item->setToolTip(kChange, tr("Ticked, the transponder goes with the %1 programs on it.")
                                    .arg(c.programs));
    }
  }
  // The widths come from the cell contents, so this has to follow the filling of the rows.
  for (int c = 0; c < kColumnCount; ++c) m_changes->resizeColumnToContents(c);
  m_counts->setObjectName(QStringLiteral("counts"));

  auto* layout = new QVBoxLayout(this);
  if (!m_plan.unknownPositions.empty()) {
    QStringList positions;
    for (int position : m_plan.unknownPositions) {
      positions << QString::fromStdString(FormatOrbitalPosition(position));
    }
    auto* unknown = new QLabel(
        tr("Satellites of the list that this list does not hold, left alone: %1")
            .arg(positions.join(QStringLiteral(", "))),
        this);
    unknown->setObjectName(QStringLiteral("unknown"));
    unknown->setWordWrap(true);
    layout->addWidget(unknown);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  // UpdateCounts uses `m_apply`, so the button must exist before the first count.
  m_apply = buttons->addButton(tr("Apply"), QDialogButtonBox::AcceptRole);
  // Connected only now because filling the rows also emits itemChanged, when `m_apply` is not yet
  // set.
  connect(m_changes, &QTreeWidget::itemChanged, this, [this] { UpdateCounts(); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(m_changes);
  layout->addWidget(m_counts);
  layout->addWidget(buttons);
  // No signal has reached UpdateCounts so far, so the first text and button state are set here.
  UpdateCounts();
  resize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 30);
}

bool TransponderUpdateDialog::Ticked(size_t change) const {
  // `change` must be below the number of rows: topLevelItem gives null beyond them.
  return m_changes->topLevelItem(static_cast<int>(change))->checkState(kChange) == Qt::Checked;
}

UpdatePlan TransponderUpdateDialog::ChosenPlan() const {
  UpdatePlan chosen = m_plan;
  for (size_t i = 0; i < chosen.changes.size(); ++i) chosen.changes[i].apply = Ticked(i);
  return chosen;
}

void TransponderUpdateDialog::UpdateCounts() {
  // Counted afresh each time: two ticked new rows and one unticked gone row give "2 new, 0
  // changed, 1 gone; 2 ticked".
  int counts[3] = {0, 0, 0};
  int ticked = 0;
  for (size_t i = 0; i < m_plan.changes.size(); ++i) {
    ++counts[static_cast<int>(m_plan.changes[i].kind)];
    ticked += Ticked(i) ? 1 : 0;
  }
  m_counts->setText(tr("%1 new, %2 changed, %3 gone; %4 ticked")
                        .arg(counts[0])
                        .arg(counts[1])
                        .arg(counts[2])
                        .arg(ticked));
  m_apply->setEnabled(ticked > 0);
}

}  // namespace tivane
