// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SatelliteDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "db/DisplayTexts.h"
#include "db/DvbText.h"
#include "dialogs/DialogFields.h"
#include "dialogs/DialogTexts.h"
#include "ui/Mnemonics.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// Builds the form for one satellite record, fills it and turns it back into a record on OK. The
// constructor makes the widgets in CreateGroup(), fills them with Load() and only then connects
// the two lists that change other fields. From then on a new LNB type acts on the oscillator
// fields, and a new DiSEqC mode on the port rows. accept() replaces m_record only after its checks
// have passed, so a bad entry leaves the opened values in Record().
constexpr auto kCBand = static_cast<uint32_t>(LnbType::CBand);
constexpr auto kUniversal = static_cast<uint32_t>(LnbType::Universal);
// Rows of the DiSEqC mode list and also values of the record's mode, since Load() uses
// DiSEqCMode() as the list index.
constexpr int kModeDiSEqC10 = 1;
constexpr int kModeDiSEqC11 = 2;
constexpr int kNameCharacters = SatelliteRecord::kNameSize - 1;

QLabel* CountText(QWidget* parent, const char* name, int count) {
  auto* text = new QLabel(QString::number(count), parent);
  text->setObjectName(QLatin1String(name));
  return text;
}

}  // namespace

SatelliteDialog::SatelliteDialog(const SatelliteRecord& record, const SatelliteCounts& counts,
                                 Reporter& reporter, QWidget* parent)
    : QDialog(parent), m_record(record), m_reporter(reporter) {
  setWindowTitle(Tr(dialog_texts::kSatelliteTitle));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CreateGroup(counts));
  layout->addWidget(MakeOkCancel(this));
  GiveMnemonics(this);
  // Must run before the connections below: with OnLnbTypeChanged() connected, setting the LNB type
  // would overwrite the record's own oscillators with the type's defaults. Load() therefore sets
  // the enabling and the port rows itself.
  Load(record);
  connect(m_lnbType, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &SatelliteDialog::OnLnbTypeChanged);
  connect(m_diseqcMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &SatelliteDialog::ApplyDiSEqCRows);
}

QGroupBox* SatelliteDialog::CreateGroup(const SatelliteCounts& counts) {
  auto* group = new QGroupBox(Tr(dialog_texts::kSatelliteGroup), this);
  auto* grid = new QGridLayout(group);

  m_satId = MakeEdit(group, "satId", EditKind::ReadOnly, DigitsWidth(3));
  m_name = MakeEdit(group, "name", EditKind::Text, kNameWidth);
  // The oscillators in MHz ("10600") and the angle with its tenths ("180.0").
  m_lnbLow = MakeEdit(group, "lnbFreqLow", EditKind::Digits, DigitsWidth(5));
  m_lnbHigh = MakeEdit(group, "lnbFreqHigh", EditKind::Digits, DigitsWidth(5));
  m_angle = MakeEdit(group, "angle", EditKind::Text, DigitsWidth(5));
  m_direction = MakeList(group, "direction", ItemTexts(2, DirectionText));
  m_lnbType = MakeList(group, "lnbType", ItemTexts(kLnbTypeCount, LnbTypeDialogText));
  m_tone22k = MakeList(group, "tone22k", ItemTexts(2, Tone22kText));
  m_diseqcMode =
      MakeList(group, "diseqcMode", ItemTexts(kDiSEqCModeDialogCount, DiSEqCModeDialogText));
  m_port10 = MakeList(group, "diseqc10Port", ItemTexts(4, DiSEqC10PortText));
  m_port11 = MakeList(group, "diseqc11Port", ItemTexts(16, DiSEqC11PortText));
  // The port labels are kept as members, outside AddRow(), so that ApplyDiSEqCRows() can hide each
  // one together with its list.
  m_port10Label = new QLabel(Tr(dialog_texts::kDiSEqC10Label), group);
  m_port10Label->setObjectName(QStringLiteral("diseqc10Label"));
  m_port11Label = new QLabel(Tr(dialog_texts::kDiSEqC11Label), group);
  m_port11Label->setObjectName(QStringLiteral("diseqc11Label"));
  m_port10Label->setBuddy(m_port10);
  m_port11Label->setBuddy(m_port11);

  AddRow(grid, 0, 0, dialog_texts::kSatelliteIdLabel, m_satId);
  AddRow(grid, 1, 0, dialog_texts::kSatelliteNameLabel, m_name);
  AddRow(grid, 2, 0, dialog_texts::kLnbFreqLowLabel, m_lnbLow, dialog_texts::kUnitMhz);
  AddRow(grid, 3, 0, dialog_texts::kLnbFreqHighLabel, m_lnbHigh, dialog_texts::kUnitMhz);
  AddRow(grid, 4, 0, dialog_texts::kAngleLabel, m_angle, dialog_texts::kUnitDegrees);
  AddRow(grid, 5, 0, dialog_texts::kDirectionLabel, m_direction);
  AddRow(grid, 0, 2, dialog_texts::kLnbTypeLabel, m_lnbType);
  AddRow(grid, 1, 2, dialog_texts::kTone22kLabel, m_tone22k);
  AddRow(grid, 2, 2, dialog_texts::kDiSEqCModeLabel, m_diseqcMode);
  grid->addWidget(m_port10Label, 3, 2);
  grid->addWidget(m_port10, 3, 3);
  grid->addWidget(m_port11Label, 4, 2);
  grid->addWidget(m_port11, 4, 3);
  auto* countRow = new QHBoxLayout();
  const std::pair<const char*, QLabel*> countTexts[] = {
      {dialog_texts::kTranspondersCountLabel,
       CountText(group, "transponderCount", counts.transponders)},
      {dialog_texts::kTvCountLabel, CountText(group, "tvCount", counts.tv)},
      {dialog_texts::kRadioCountLabel, CountText(group, "radioCount", counts.radio)}};
  for (const auto& [label, value] : countTexts) {
    countRow->addWidget(new QLabel(Tr(label), group));
    countRow->addWidget(value);
  }
  grid->addLayout(countRow, 6, 0, 1, 4);
  return group;
}

void SatelliteDialog::Load(const SatelliteRecord& record) {
  m_satId->setText(QString::number(record.SatID()));
  const std::string name = record.Name();
  // The table byte is no part of the visible name: it is cut off here and accept() puts it back in
  // front. 0 means the name has none.
  if (!name.empty() && IsDvbTableByte(static_cast<uint8_t>(name[0]))) {
    m_nameTableByte = static_cast<uint8_t>(name[0]);
  }
  AllowNameCharacters(m_name, m_nameTableByte);
  m_name->setText(NameText(m_nameTableByte, name.substr(m_nameTableByte != 0 ? 1 : 0)));
  SetFrequencies(record.LNBFreqLow(), record.LNBFreqHigh());
  // 15 digits hide the rounding error of the product: a stored 3 gives 0.30000000000000004 and
  // shows as "0.3".
  m_angle->setText(QString::number(record.Angle() * 0.1, 'g', 15));
  m_direction->setCurrentIndex(static_cast<int>(record.Direction()));
  m_tone22k->setCurrentIndex(record.Tone22k() != 0 ? 1 : 0);
  m_lnbType->setCurrentIndex(static_cast<int>(record.LNBType()));
  EnableFrequencies(record.LNBType() != kCBand && record.LNBType() != kUniversal);
  const int mode = static_cast<int>(record.DiSEqCMode());
  // A mode beyond the list's rows leaves the list without a selection, and both port rows hidden.
  m_diseqcMode->setCurrentIndex(mode < kDiSEqCModeDialogCount ? mode : -1);
  ApplyDiSEqCRows(m_diseqcMode->currentIndex());
}

void SatelliteDialog::SetFrequencies(uint32_t low, uint32_t high) {
  m_lnbLow->setText(QString::number(low));
  m_lnbHigh->setText(QString::number(high));
}

void SatelliteDialog::EnableFrequencies(bool on) {
  m_lnbLow->setEnabled(on);
  m_lnbHigh->setEnabled(on);
}

// Replaces both oscillators, typed values included, with the defaults of the new type. Of the
// types that have defaults, only User leaves the fields open for editing. An index of -1 (no
// selection) changes nothing.
void SatelliteDialog::OnLnbTypeChanged(int type) {
  if (type < 0 || type >= kLnbTypeCount) return;
  const auto lnb = static_cast<LnbType>(type);
  const std::optional<Oscillators> oscillators = DefaultOscillators(lnb);
  if (!oscillators) return;  // "unicable" keeps the values and the enabling
  SetFrequencies(oscillators->low, oscillators->high);
  EnableFrequencies(lnb == LnbType::User);
}

// Mode 1 shows the DiSEqC1.0 row, mode 2 shows both rows, and any other value, -1 included, shows
// neither. The ports are set from m_record on each call, so a port picked before a change of mode
// is lost.
void SatelliteDialog::ApplyDiSEqCRows(int mode) {
  const bool show10 = mode == kModeDiSEqC10 || mode == kModeDiSEqC11;
  const bool show11 = mode == kModeDiSEqC11;
  m_port10Label->setVisible(show10);
  m_port10->setVisible(show10);
  m_port11Label->setVisible(show11);
  m_port11->setVisible(show11);
  if (show10) m_port10->setCurrentIndex(static_cast<int>(m_record.DiSEqC10Port()));
  if (show11) m_port11->setCurrentIndex(static_cast<int>(m_record.DiSEqC11Port()));
}

// The checks run one by one and the first failure returns with the dialog open and m_record
// untouched. The new values are gathered in a copy, which becomes m_record just before the dialog
// closes.
void SatelliteDialog::accept() {
  const std::optional<int64_t> high = ReadInteger(m_lnbHigh, m_reporter);
  if (!high) return;
  const std::optional<int64_t> low = ReadInteger(m_lnbLow, m_reporter);
  if (!low) return;
  const std::optional<double> angle = ReadNumber(m_angle, m_reporter, 0, 180);
  if (!angle) return;
  const QString name = m_name->text().trimmed();
  if (name.isEmpty()) {
    m_reporter.Message(dialog_texts::kSatNameError, Icon::None, Buttons::Ok);
    return;
  }

  // ReadName() is given the field and not `name`, so the trimmed text has to be in the field
  // first.
  m_name->setText(name);  // as it is saved
  std::string nameBytes;
  if (!ReadName(m_name, m_nameTableByte, m_reporter, nameBytes)) return;
  if (m_nameTableByte != 0) nameBytes.insert(nameBytes.begin(), static_cast<char>(m_nameTableByte));

  // Starting from m_record keeps what is not set below, such as the satellite id.
  SatelliteRecord edited = m_record;
  // The table byte counts towards the limit, so a name that has one keeps one byte less of its
  // text.
  edited.SetName(nameBytes.substr(0, kNameCharacters));
  // Further decimals are cut, not rounded: 19.27 becomes 192.7 and is stored as 192. The largest
  // angle, 180, gives 1800, which fits 16 bits.
  edited.SetAngle(static_cast<int16_t>(std::trunc(*angle * 10)));
  edited.SetLNBFreqHigh(static_cast<uint32_t>(*high));
  edited.SetLNBFreqLow(static_cast<uint32_t>(*low));
  const uint32_t mode = StoredIndex(m_diseqcMode);
  edited.SetDiSEqCMode(mode);
  // Load() shows any value other than 0 as on, but just kTone22kOn or 0 is written.
  edited.SetTone22k(m_tone22k->currentIndex() == 1 ? kTone22kOn : 0);
  edited.SetLNBType(StoredIndex(m_lnbType));
  edited.SetDirection(StoredIndex(m_direction));
  // A port is written only when its row is shown; otherwise the record keeps the port it was
  // opened with.
  if (m_diseqcMode->currentIndex() == kModeDiSEqC10 ||
      m_diseqcMode->currentIndex() == kModeDiSEqC11) {
    edited.SetDiSEqC10Port(StoredIndex(m_port10));
  }
  if (m_diseqcMode->currentIndex() == kModeDiSEqC11) edited.SetDiSEqC11Port(StoredIndex(m_port11));
  m_record = edited;
  QDialog::accept();
}

}  // namespace tivane
