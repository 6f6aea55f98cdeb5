#include "dialogs/TransponderDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "db/DisplayTexts.h"
#include "dialogs/DialogFields.h"
#include "dialogs/DialogTexts.h"

namespace tivane {

TransponderDialog::TransponderDialog(const TransponderRecord& record, Reporter& reporter,
                                     QWidget* parent)
    : QDialog(parent), m_record(record), m_reporter(reporter) {
  setWindowTitle(QStringLiteral("Transponder"));
  auto* group = new QGroupBox(QStringLiteral("TP"), this);
  auto* grid = new QGridLayout(group);

  struct EditSpec {
    Edit edit;
    const char* name;
    const char* label;
    int row;
    int column;
    uint32_t value;
    int digits;  // of the field's largest value: 8, 16 or 32 bits
    const char* unit = nullptr;
  };
  const EditSpec edits[] = {
      {kSatId, "satId", "Satellite ID", 0, 0, record.SatID(), 3},
      {kTpId, "tpId", "TP ID", 1, 0, record.TpID(), 5},
      {kFreq, "frequency", "TP Frequency", 2, 0, record.Freq(), 10, dialog_texts::kUnitKhz},
      {kSymbolRate, "symbolRate", "SymbolRate", 3, 0, record.SymbolRate(), 10,
       dialog_texts::kUnitKiloSymbols},
      {kDerotFreq, "derotFreq", "Derot Freq", 4, 0, record.DerotFreq(), 10},
      {kPunctureRate, "punctureRate", "PunctureRate", 5, 0, record.PunctureRate(), 3},
      {kTsId, "tsId", "TransportStream ID", 0, 2, record.TsID(), 5},
      {kNetId, "netId", "Network ID", 1, 2, record.NetID(), 5},
      {kDerotSymbolRate, "derotSymbolRate", "Derot Symbol Rate", 2, 2, record.DerotSymbolRate(),
       10},
  };
  for (const EditSpec& spec : edits) {
    const bool identity = spec.edit == kSatId || spec.edit == kTpId;
    QLineEdit* edit = MakeEdit(group, spec.name, identity ? EditKind::ReadOnly : EditKind::Digits,
                               DigitsWidth(spec.digits));
    edit->setText(QString::number(spec.value));
    if (spec.unit) {
      AddRow(grid, spec.row, spec.column, spec.label, edit, spec.unit);
    } else {
      AddRow(grid, spec.row, spec.column, spec.label, edit);
    }
    m_edits[spec.edit] = edit;
  }
  m_polarisation =
      MakeList(group, "polarisation", ItemTexts(kPolarisationCount, PolarisationDialogText));
  m_tunerOffset =
      MakeList(group, "tunerOffset", {QStringLiteral("Positive"), QStringLiteral("Negative")});
  m_inversion = MakeList(
      group, "inversion",
      {QStringLiteral("Invalid"), QStringLiteral("NonInverted"), QStringLiteral("Inverted")});
  AddRow(grid, 3, 2, "polarisation", m_polarisation);
  AddRow(grid, 4, 2, "Tuner Offerset", m_tunerOffset);
  AddRow(grid, 5, 2, "Inversion Status", m_inversion);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(MakeOkCancel(this));

  m_polarisation->setCurrentIndex(static_cast<int>(record.Polarisation()));
  m_inversion->setCurrentIndex(0);
  m_tunerOffset->setCurrentIndex(0);
}

void TransponderDialog::accept() {
  std::array<uint32_t, kEditCount> values{};
  for (int e = 0; e < kEditCount; ++e) {
    const std::optional<int64_t> value = ReadInteger(m_edits[e], m_reporter);
    if (!value) return;
    values[e] = static_cast<uint32_t>(*value);
  }
  TransponderRecord edited = m_record;
  edited.SetDerotFreq(values[kDerotFreq]);
  edited.SetDerotSymbolRate(values[kDerotSymbolRate]);
  edited.SetSymbolRate(values[kSymbolRate]);
  edited.SetFreq(values[kFreq]);
  edited.SetNetID(static_cast<uint16_t>(values[kNetId]));
  edited.SetTsID(static_cast<uint16_t>(values[kTsId]));
  edited.SetPunctureRate(static_cast<uint8_t>(values[kPunctureRate]));
  edited.SetPolarisation(StoredIndex(m_polarisation));
  m_record = edited;
  QDialog::accept();
}

}  // namespace tivane
