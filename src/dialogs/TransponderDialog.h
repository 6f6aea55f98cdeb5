// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog 132 "Transponder": edits one transponder record's tuning values; the identities are
// shown, never changed.
#pragma once

#include <QDialog>
#include <array>

#include "common/Reporter.h"
#include "db/TransponderRecord.h"

class QComboBox;
class QLineEdit;

namespace tivane {

class TransponderDialog : public QDialog {
  Q_OBJECT

 public:
  TransponderDialog(const TransponderRecord& record, Reporter& reporter, QWidget* parent = nullptr);

  // The working copy: the record as opened until OK succeeded, then the edited record.
  const TransponderRecord& Record() const { return m_record; }

  // Reads the numbers and writes them back; stays open with a message on a bad value.
  void accept() override;

 private:
  // The nine edits, in the order they are read.
  enum Edit {
    kDerotFreq,
    kDerotSymbolRate,
    kNetId,
    kPunctureRate,
    kSatId,
    kSymbolRate,
    kFreq,
    kTpId,
    kTsId,
    kEditCount
  };

  TransponderRecord m_record;
  Reporter& m_reporter;
  std::array<QLineEdit*, kEditCount> m_edits{};
  QComboBox* m_polarisation;
  QComboBox* m_tunerOffset;
  QComboBox* m_inversion;
};

}  // namespace tivane
