// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ServiceLogDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <set>

#include "dialogs/DialogFields.h"

namespace tivane {
namespace {

// Lists the records of a service log, filters them and hands the file of a chosen one to the
// caller. The constructor builds one row per record, last record first, and the filters only hide
// rows, so RecordOf() can work out a row's record from its position; sorting or inserting rows
// would break that. A change in a filter runs ApplyFilter(), while the button and an activated row
// run OpenCurrent(), which sets m_chosen and accepts the dialog. The enum values are column
// numbers and must stay in the order of the header texts.
enum Column {
  kTime, kPort, kDirection, kResult, kVerified, kLabel, kCounts, kFile, kReason, kColumnCount
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ServiceLogDialog::ServiceLogDialog(ServiceLogContents contents, const QString& logPath,
                                   QWidget* parent)
    : QDialog(parent), m_contents(std::move(contents)), m_text(new QLineEdit(this)),
      m_label(new QComboBox(this)), m_sinceOn(new QCheckBox(tr("Since"), this)),
      m_since(new QDateEdit(QDateTime::currentDateTimeUtc().date(), this)),
      m_records(new QTreeWidget(this)), m_damaged(new QLabel(this)) {
  setWindowTitle(tr("Service log"));
  m_text->setPlaceholderText(tr("Filter"));
  m_text->setClearButtonEnabled(true);
  // Every receiver first, then each label the log names (the records without one last).
  m_label->addItem(tr("Every receiver"));
  // The set drops duplicates and sorts the labels. The empty label is skipped in the loop and gets
  // its own item at the end.
  std::set<std::string> labels;
  for (const ServiceRecord& r : m_contents.records) labels.insert(r.label);
  for (const std::string& label : labels) {
    if (!label.empty()) m_label->addItem(Text(label), Text(label));
  }
  if (labels.count(std::string())) m_label->addItem(tr("(no label)"), QString(""));
  m_since->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  m_since->setCalendarPopup(true);
  m_since->setEnabled(false);

  SetUpRowList(m_records, "records",
               {tr("Time (UTC)"), tr("Port"), tr("Direction"), tr("Result"), tr("Verified"),
                tr("Label"), tr("Sat/Tp/TV/Radio"), tr("File"), tr("Reason")});
  // Newest first: the last transfer is the one asked about most.
  for (auto r = m_contents.records.rbegin(); r != m_contents.records.rend(); ++r) {
    auto* item = new QTreeWidgetItem(m_records);
    item->setText(kTime, Text(r->time));
    item->setText(kPort, Text(r->port));
    item->setText(kDirection, Text(r->direction));
    item->setText(kResult, Text(r->result));
    item->setText(kVerified, r->verified ? tr("yes") : tr("no"));
    item->setText(kLabel, Text(r->label));
    item->setText(kCounts, Text(ServiceRecordCounts(*r)));
    item->setText(kFile, Text(r->file));
    if (!r->sha256.empty()) {
      item->setToolTip(kFile, tr("%1 bytes, SHA-256 %2").arg(r->bytes).arg(Text(r->sha256)));
    }
    item->setText(kReason, Text(r->reason));
  }
  // Done after the rows are in, as the widths come from their contents. Reason is left out, so a
  // long reason does not set its column's width.
  for (int c = 0; c < kReason; ++c) m_records->resizeColumnToContents(c);

  m_damaged->setObjectName(QStringLiteral("damaged"));
  m_damaged->setWordWrap(true);
  if (!m_contents.damagedLines.empty()) {
    QStringList lines;
    for (int line : m_contents.damagedLines) lines << QString::number(line);
    // Passing both texts in one arg() call fills the markers together, so a "%2" within the path
    // is not taken for a marker.
    m_damaged->setText(tr("Lines of %1 that hold no record were skipped: %2")
                           .arg(logPath, lines.join(QStringLiteral(", "))));
  }
  m_damaged->setVisible(!m_contents.damagedLines.empty());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  m_open = buttons->addButton(tr("Open file"), QDialogButtonBox::ActionRole);
  m_open->setEnabled(false);
  // The connections come after the lists are filled and m_open is set: adding the first item to
  // m_label already changes its index, and ApplyFilter() uses m_open.
  connect(m_records, &QTreeWidget::currentItemChanged, this,
          [this] { m_open->setEnabled(CurrentWithFile() != nullptr); });
  connect(m_records, &QTreeWidget::itemActivated, this, [this] { OpenCurrent(); });
  connect(m_open, &QPushButton::clicked, this, [this] { OpenCurrent(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_text, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  connect(m_label, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
  connect(m_sinceOn, &QCheckBox::toggled, m_since, &QWidget::setEnabled);
  connect(m_sinceOn, &QCheckBox::toggled, this, [this] { ApplyFilter(); });
  connect(m_since, &QDateEdit::dateChanged, this, [this] { ApplyFilter(); });

  auto* filters = new QHBoxLayout;
  filters->addWidget(m_text, 1);
  filters->addWidget(m_label);
  filters->addWidget(m_sinceOn);
  filters->addWidget(m_since);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addWidget(m_records);
  layout->addWidget(m_damaged);
  layout->addWidget(buttons);
  resize(fontMetrics().averageCharWidth() * 140, fontMetrics().height() * 30);
}

// Mirrors the reverse loop of the constructor: with 5 records, row 0 is record 4 and row 4 is
// record 0. `row` must be the index of an existing row.
const ServiceRecord& ServiceLogDialog::RecordOf(int row) const {
  return m_contents.records[m_contents.records.size() - 1 - static_cast<size_t>(row)];
}

void ServiceLogDialog::ApplyFilter() {
  ServiceLogFilter filter;
  if (m_sinceOn->isChecked()) filter.since = m_since->date().toString(Qt::ISODate).toStdString();
  // Item 0, "Every receiver", leaves the label filter unset. The others pass their item data and
  // not their text, so the translated "(no label)" is never taken for a label.
  if (m_label->currentIndex() > 0) filter.label = m_label->currentData().toString().toStdString();
  const QString text = m_text->text().trimmed();
  for (int row = 0; row < m_records->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = m_records->topLevelItem(row);
    bool shown = ServiceRecordWanted(RecordOf(row), filter);
    // The text is sought in the cells as displayed, so it also finds the translated "yes" and
    // "no", but not the checksum in the tooltip. One matching column is enough.
    if (shown && !text.isEmpty()) {
      shown = false;
      for (int c = 0; c < kColumnCount && !shown; ++c) {
        shown = item->text(c).contains(text, Qt::CaseInsensitive);
      }
    }
    item->setHidden(!shown);
  }
  // Hiding the current row need not change the current item, so the button is brought up to date
  // here as well.
  m_open->setEnabled(CurrentWithFile() != nullptr);
}

// A row hidden by a filter can still be the current one and counts as no choice. The pointer leads
// into m_contents and must not outlive the dialog.
const ServiceRecord* ServiceLogDialog::CurrentWithFile() const {
  QTreeWidgetItem* item = m_records->currentItem();
  if (!item || item->isHidden()) return nullptr;
  const ServiceRecord& record = RecordOf(m_records->indexOfTopLevelItem(item));
  return record.file.empty() ? nullptr : &record;
}

// Checks for a file again, since a row can be activated while the button is disabled. m_chosen is
// set before accept(), so the caller finds it once the dialog has closed.
void ServiceLogDialog::OpenCurrent() {
  const ServiceRecord* record = CurrentWithFile();
  if (!record) return;
  m_chosen = record->file;
  accept();
}

}  // namespace tivane
