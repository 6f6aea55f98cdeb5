// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DishCalculatorDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "calc/DishAngles.h"
#include "calc/DishTable.h"
#include "calc/DishTexts.h"
#include "dialogs/DialogFields.h"
#include "dialogs/DialogTexts.h"
#include "ui/DragListCtrl.h"
#include "ui/Translation.h"

namespace tivane {

namespace {

// Works out dish angles for one satellite typed in the fields, or for a whole satellite list shown
// in a table. Calculate, ImportSatelliteList and Update call ReadFields first, which copies the
// edits into member floats, and then give those values the sign chosen in the boxes.
// ImportSatelliteList builds the table once, Update renews its results in place, and a click on a
// row copies that row's stored values to the fields without computing. Table rows, m_orientations,
// m_elevations and m_rowSatellites run in parallel: one row index must mean the same satellite in
// each.
constexpr float kMaxLongitude = 180;
constexpr float kMaxLatitude = 90;
// Must match the order in which ImportSatelliteList fills a row: number 0, name 1, longitude 2,
// orientation 3, elevation 4.
constexpr int kOrientationColumn = 3;
constexpr int kElevationColumn = 4;
// Also the loop limit for dish_texts::kColumns, which needs a title for each of these columns.
constexpr int kColumnCount = 5;

// The longest angle the fields show: a sign, six significant digits and the point ("-179.999").
constexpr FieldWidth kAngleWidth{8, '0'};

// A float as the dialog shows it: up to six significant digits.
QString FloatText(float value) { return QString::asprintf("%.*g", 6, static_cast<double>(value)); }

// Fields start at "0", so one left untouched still reads as a number. The result fields are
// read-only and not disabled, so their text can still be selected and copied.
QLineEdit* NewEdit(QWidget* parent, const char* name, bool readOnly) {
  auto* edit = new QLineEdit(FloatText(0), parent);
  edit->setObjectName(QLatin1String(name));
  edit->setReadOnly(readOnly);
  SetMinimumFieldWidth(edit, kAngleWidth);
  return edit;
}

// `first` must be the positive side, East or North, because Signed takes index 0 as positive.
QComboBox* NewHemisphere(QWidget* parent, const char* name, const char* first, const char* second) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  combo->addItem(Tr(first));
  combo->addItem(Tr(second));
  combo->setCurrentIndex(0);
  return combo;
}

// The value signed as its combo box says: as typed for "East" / "North", negated otherwise.
double Signed(float value, const QComboBox* hemisphere) {
  // 30 with "West" chosen becomes -30; with "East" it stays 30.
  return SignedAngle(static_cast<double>(value), hemisphere->currentIndex() == 0);
}

}  // namespace

// `satellites` may be null, in which case an import only shows a message. Otherwise the list must
// outlive the dialog, which keeps the pointer and, after an import, iterators into it.
DishCalculatorDialog::DishCalculatorDialog(const SatelliteList* satellites, Reporter& reporter,
                                           QWidget* parent)
    : QDialog(parent),
      m_satellites(satellites),
      m_reporter(reporter),
      m_siteLongitude(NewEdit(this, "siteLongitude", false)),
      m_siteLatitude(NewEdit(this, "siteLatitude", false)),
      m_orientation(NewEdit(this, "orientation", true)),
      m_elevation(NewEdit(this, "elevation", true)),
      m_satelliteLongitude(NewEdit(this, "satelliteLongitude", false)),
      m_siteEastWest(NewHemisphere(this, "siteEastWest", dialog_texts::kEast, dialog_texts::kWest)),
      m_siteNorthSouth(
          NewHemisphere(this, "siteNorthSouth", dialog_texts::kNorth, dialog_texts::kSouth)),
      m_satelliteEastWest(
          NewHemisphere(this, "satelliteEastWest", dialog_texts::kEast, dialog_texts::kWest)),
      m_table(new DragListCtrl(this)),
      m_model(new QStandardItemModel(0, kColumnCount, this)) {
  setWindowTitle(Tr(dish_texts::kCaption));

  m_table->setObjectName(QStringLiteral("satelliteTable"));
  m_table->setModel(m_model);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  // QStandardItem cells are editable by default; typing into one would make it differ from the
  // stored result of its row.
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setShowGrid(true);
  m_table->verticalHeader()->hide();
  m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  m_table->horizontalHeader()->setSectionsClickable(false);
  for (int c = 0; c < kColumnCount; ++c) {
    m_model->setHorizontalHeaderItem(
        c, new QStandardItem(Tr(dish_texts::kColumns[c])));
  }
  // Has to follow setModel(): the header gets its sections from the model's columns, and without
  // them there is nothing to resize.
  SizeColumnsToTitles();
  // The signal comes from mouse clicks, so moving the selection with the keys leaves the fields as
  // they are.
  connect(m_table, &QAbstractItemView::clicked, this, &DishCalculatorDialog::OnTableClicked);
  CreateLayout();
}

// The edits and boxes were created as children of the dialog; adding them to a group's grid makes
// them children of that group box.
void DishCalculatorDialog::CreateLayout() {
  auto* site = new QGroupBox(Tr(dialog_texts::kLocalPositionGroup), this);
  auto* siteGrid = new QGridLayout(site);
  siteGrid->addWidget(new QLabel(Tr(dialog_texts::kLongitudeLabel), site), 0, 0);
  siteGrid->addWidget(m_siteLongitude, 0, 1);
  siteGrid->addWidget(m_siteEastWest, 0, 2);
  siteGrid->addWidget(new QLabel(Tr(dialog_texts::kLatitudeLabel), site), 1, 0);
  siteGrid->addWidget(m_siteLatitude, 1, 1);
  siteGrid->addWidget(m_siteNorthSouth, 1, 2);

  auto* satellite =
      new QGroupBox(Tr(dialog_texts::kSatelliteLongitudeGroup), this);
  auto* satelliteGrid = new QGridLayout(satellite);
  satelliteGrid->addWidget(
      new QLabel(Tr(dialog_texts::kLongitudeAngleLabel), satellite), 0, 0);
  satelliteGrid->addWidget(m_satelliteLongitude, 0, 1);
  satelliteGrid->addWidget(m_satelliteEastWest, 0, 2);

  auto* results = new QGroupBox(Tr(dialog_texts::kResultsGroup), this);
  auto* resultsForm = new QFormLayout(results);
  resultsForm->addRow(Tr(dialog_texts::kOrientationLabel), m_orientation);
  resultsForm->addRow(Tr(dialog_texts::kElevationLabel), m_elevation);

  auto* import = new QPushButton(Tr(dialog_texts::kImportSatelliteList), this);
  import->setObjectName(QStringLiteral("importButton"));
  auto* calculate = new QPushButton(Tr(dialog_texts::kCalculate), this);
  calculate->setObjectName(QStringLiteral("calculateButton"));
  auto* update = new QPushButton(Tr(dialog_texts::kUpdate), this);
  update->setObjectName(QStringLiteral("updateButton"));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit would then
  // press one of them.
  for (QPushButton* button : {import, calculate, update}) button->setAutoDefault(false);
  connect(import, &QPushButton::clicked, this, &DishCalculatorDialog::ImportSatelliteList);
  connect(calculate, &QPushButton::clicked, this, &DishCalculatorDialog::Calculate);
  connect(update, &QPushButton::clicked, this, &DishCalculatorDialog::Update);

  auto* left = new QVBoxLayout;
  left->addWidget(site);
  left->addWidget(satellite);
  left->addWidget(results);
  left->addWidget(calculate);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(m_table);
  auto* tableButtons = new QHBoxLayout;
  tableButtons->addWidget(import);
  tableButtons->addWidget(update);
  right->addLayout(tableButtons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(right, 1);
  resize(760, 420);
}

void DishCalculatorDialog::SizeColumnsToTitles() {
  const QFontMetrics metrics = m_table->fontMetrics();
  const int space = metrics.horizontalAdvance(QLatin1Char(' '));
  for (int c = 0; c < kColumnCount; ++c) {
    // One space is left on each side of the title: 60 pixels of text and a space of 4 give 68.
    m_table->horizontalHeader()->resizeSection(
        c, metrics.horizontalAdvance(Tr(dish_texts::kColumns[c])) + 2 * space);
  }
}

// The lower limit is 0 because the sign comes from the box beside the field. `value` keeps its old
// content when the text is refused.
bool DishCalculatorDialog::ReadAngle(QLineEdit* edit, float maximum, float& value) {
  const std::optional<double> typed = ReadNumber(edit, m_reporter, 0, static_cast<double>(maximum));
  if (!typed) return false;
  value = static_cast<float>(*typed);
  return true;
}

// The && chain stops at the first refused field, so the user gets one message at a time. Fields
// before it have already been stored: a bad latitude still leaves the new site longitude in its
// member.
bool DishCalculatorDialog::ReadFields() {
  return ReadAngle(m_siteLongitude, kMaxLongitude, m_siteLongitudeValue) &&
         ReadAngle(m_siteLatitude, kMaxLatitude, m_siteLatitudeValue) &&
         ReadAngle(m_satelliteLongitude, kMaxLongitude, m_satelliteLongitudeValue);
}

// The satellite longitude is written back too, because a click on a row changes it; after a
// calculation this also tidies the typed text, "19.20" becoming "19.2".
void DishCalculatorDialog::ShowFields() {
  m_orientation->setText(FloatText(m_orientationValue));
  m_elevation->setText(FloatText(m_elevationValue));
  m_satelliteLongitude->setText(FloatText(m_satelliteLongitudeValue));
}

void DishCalculatorDialog::Calculate() {
  if (!ReadFields()) return;
  // The last two arguments are the members that receive the results.
  const DishResult result = ComputeDishAngles(
      Signed(m_siteLongitudeValue, m_siteEastWest), Signed(m_siteLatitudeValue, m_siteNorthSouth),
      Signed(m_satelliteLongitudeValue, m_satelliteEastWest), m_orientationValue, m_elevationValue);
  if (result == DishResult::NotUsable) {
    m_reporter.Message(dish_texts::kNotUsable, Icon::None, Buttons::Ok);
    // Zeroes replace the results, so that angles of an earlier calculation do not stay beside the
    // new input.
    m_orientationValue = 0;
    m_elevationValue = 0;
  }
  ShowFields();
}

// `row` must lie within the vectors, which only ImportSatelliteList sizes.
void DishCalculatorDialog::SetRowResults(int row, float orientation, float elevation) {
  const auto index = static_cast<size_t>(row);
  m_orientations[index] = orientation;
  m_elevations[index] = elevation;
}

void DishCalculatorDialog::ImportSatelliteList() {
  if (!m_satellites) {
    m_reporter.Message(dish_texts::kNoSatelliteList, Icon::None, Buttons::Ok);
    return;
  }
  // The table is filled only once per dialog; a new site position is applied through Update.
  if (m_model->rowCount() > 0) {
    m_reporter.Message(dish_texts::kAlreadyBuilt, Icon::None, Buttons::Ok);
    return;
  }
  // Read before the table is touched, so a refused field leaves it empty and the import can be
  // tried again.
  if (!ReadFields()) return;
  const std::vector<DishRow> rows =
      DishTableRows(*m_satellites, Signed(m_siteLongitudeValue, m_siteEastWest),
                    Signed(m_siteLatitudeValue, m_siteNorthSouth));
  // Both vectors get their full size first because SetRowResults assigns by index and does not
  // append.
  m_orientations.assign(rows.size(), 0);
  m_elevations.assign(rows.size(), 0);
  m_rowSatellites.clear();
  // The iterators let a click reach the satellite of its row. This relies on DishTableRows
  // returning its rows in list order, and on the entries staying in the list while the dialog is
  // in use.
  for (auto node = m_satellites->begin(); node != m_satellites->end(); ++node) {
    m_rowSatellites.push_back(node);
  }
  for (const DishRow& row : rows) {
    QList<QStandardItem*> cells;
    for (const std::string& text :
         {row.number, row.name, row.longitude, row.orientation, row.elevation}) {
      cells << new QStandardItem(
          QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
    // Before appendRow() the row count is the index of the row about to be added, 0 for the first.
    // After it, each result would land one place too far and the last one outside the vectors.
    SetRowResults(m_model->rowCount(), row.orientationValue, row.elevationValue);
    m_model->appendRow(cells);
  }
  m_table->viewport()->update();
}

void DishCalculatorDialog::Update() {
  // Rows exist only after an import, which needs a satellite list, so past this check m_satellites
  // is not null.
  if (m_model->rowCount() == 0) {
    m_reporter.Message(dish_texts::kImportFirst, Icon::None, Buttons::Ok);
    return;
  }
  if (!ReadFields()) return;
  const std::vector<DishRow> rows =
      DishTableRows(*m_satellites, Signed(m_siteLongitudeValue, m_siteEastWest),
                    Signed(m_siteLatitudeValue, m_siteNorthSouth));
  // The loop stops at the shorter of table and new rows. Number, name and longitude keep their
  // text, as only the two angles depend on the site.
  for (int r = 0; r < m_model->rowCount() && r < static_cast<int>(rows.size()); ++r) {
    const DishRow& row = rows[static_cast<size_t>(r)];
    SetRowResults(r, row.orientationValue, row.elevationValue);
    m_model->item(r, kOrientationColumn)->setText(QString::fromStdString(row.orientation));
    m_model->item(r, kElevationColumn)->setText(QString::fromStdString(row.elevation));
  }
}

void DishCalculatorDialog::OnTableClicked() {
  if (m_model->rowCount() == 0) return;
  const QModelIndexList selected = m_table->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  const auto row = static_cast<size_t>(selected.first().row());
  // Angle() counts in tenths of a degree: 192 gives 19.2.
  m_satelliteLongitudeValue = static_cast<float>(m_rowSatellites[row]->Angle() * 0.1);
  // Taken from the stored numbers, so the text of the cells need not be parsed back.
  m_orientationValue = m_orientations[row];
  m_elevationValue = m_elevations[row];
  ShowFields();
}

}  // namespace tivane
