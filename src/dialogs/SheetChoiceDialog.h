// SPDX-License-Identifier: GPL-3.0-or-later
// What Print and Export as PDF put on paper: the TV list, the radio list, the satellites' page,
// and all programs or only the selected ones.
#pragma once

#include <QDialog>

class QCheckBox;
class QRadioButton;
class QPushButton;

namespace tivane {

struct SheetContents {
  bool tv = true;
  bool radio = true;
  bool satellites = true;
  bool selectionOnly = false;
};

class SheetChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  // `hasSelection`: programs are selected in the list, so "Selected programs" can be chosen.
  SheetChoiceDialog(const QString& caption, bool hasSelection, QWidget* parent = nullptr);

  SheetContents Contents() const;

  QCheckBox* TvBox() const { return m_tv; }
  QCheckBox* RadioBox() const { return m_radio; }
  QCheckBox* SatellitesBox() const { return m_satellites; }
  QRadioButton* SelectionButton() const { return m_selection; }
  QPushButton* OkButton() const { return m_ok; }

 private:
  // OK needs something to print.
  void UpdateOk();

  QCheckBox* m_tv;
  QCheckBox* m_radio;
  QCheckBox* m_satellites;
  QRadioButton* m_all;
  QRadioButton* m_selection;
  QPushButton* m_ok;
};

}  // namespace tivane
