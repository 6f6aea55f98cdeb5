// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "ui/Mnemonics.h"
#include "ui/Translation.h"

namespace tivane {

// Shows one transponder record in nine number fields and three lists, and writes the tuning values
// back on OK. The constructor makes the number fields from a table and files each in m_edits under
// its Edit value. accept() goes through the same array, so the enum and not the place on screen
// sets the order of reading. m_record changes only once all nine numbers have been read.
TransponderDialog::TransponderDialog(const TransponderRecord& record, Reporter& reporter,
                                     QWidget* parent)
    : QDialog(parent), m_record(record), m_reporter(reporter) {
  setWindowTitle(Tr(dialog_texts::kTransponderTitle));
  auto* group = new QGroupBox(Tr(dialog_texts::kTransponderGroup), this);
  auto* grid = new QGridLayout(group);

  // One line of the table below: `row` and `column` give the place in the grid, `edit` the slot in
  // m_edits. `unit` stays null for a value shown without one.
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
  // Each Edit value needs its line here: a slot left out would stay null in m_edits, and accept()
  // passes every slot to ReadInteger(). The widths follow the field sizes, for example 5 digits
  // for 65535.
  const EditSpec edits[] = {
      {kSatId, "satId", dialog_texts::kSatelliteIdLabel, 0, 0, record.SatID(), 3},
      {kTpId, "tpId", dialog_texts::kTpIdLabel, 1, 0, record.TpID(), 5},
      {kFreq, "frequency", dialog_texts::kTpFrequencyLabel, 2, 0, record.Freq(), 10, dialog_texts::kUnitKhz},
      {kSymbolRate, "symbolRate", dialog_texts::kSymbolRateLabel, 3, 0, record.SymbolRate(), 10,
       dialog_texts::kUnitKiloSymbols},
      {kDerotFreq, "derotFreq", dialog_texts::kDerotFreqLabel, 4, 0, record.DerotFreq(), 10},
      {kPunctureRate, "punctureRate", dialog_texts::kPunctureRateLabel, 5, 0, record.PunctureRate(), 3},
      {kTsId, "tsId", dialog_texts::kTsIdLabel, 0, 2, record.TsID(), 5},
      {kNetId, "netId", dialog_texts::kNetIdLabel, 1, 2, record.NetID(), 5},
      {kDerotSymbolRate, "derotSymbolRate", dialog_texts::kDerotSymbolRateLabel, 2, 2, record.DerotSymbolRate(),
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
  m_tunerOffset = MakeList(group, "tunerOffset", ItemTexts(dialog_texts::kTunerOffsetItems));
  m_inversion = MakeList(group, "inversion", ItemTexts(dialog_texts::kInversionItems));
  // The lists continue the right-hand side below the three edits that the table puts in rows 0 to
  // 2.
  AddRow(grid, 3, 2, dialog_texts::kPolarisationLabel, m_polarisation);
  AddRow(grid, 4, 2, dialog_texts::kTunerOffsetLabel, m_tunerOffset);
  AddRow(grid, 5, 2, dialog_texts::kInversionLabel, m_inversion);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(MakeOkCancel(this));
  GiveMnemonics(this);

  m_polarisation->setCurrentIndex(static_cast<int>(record.Polarisation()));
  m_inversion->setCurrentIndex(0);
  m_tunerOffset->setCurrentIndex(0);
}

void TransponderDialog::accept() {
  std::array<uint32_t, kEditCount> values{};
  // The read-only ids are read along with the rest but not written back. The first value that
  // fails ends the loop before anything is changed.
  for (int e = 0; e < kEditCount; ++e) {
    const std::optional<int64_t> value = ReadInteger(m_edits[e], m_reporter);
    if (!value) return;
    values[e] = static_cast<uint32_t>(*value);
  }
  // The copy carries over the ids and whatever else is not set below.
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
