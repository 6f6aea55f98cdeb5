// SPDX-License-Identifier: GPL-3.0-or-later
// The satellite chooser of File > Import: a checkable list of a file's satellites (position,
// name, DVB-S and DVB-S2 transponders) with a filter box, for lists that hold more satellites
// than the receiver can. OK stays disabled until a satellite is ticked; Select all and Select
// none tick the rows on show, Space ticks or clears every selected row.
#pragma once

#include <vector>

#include <QDialog>

#include "formats/FileFormat.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tivane {

class SatelliteChooserDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SatelliteChooserDialog(std::vector<ListSatelliteChoice> satellites,
                                  QWidget* parent = nullptr);

  // The positions of the checked satellites, in the file's order.
  std::vector<int> ChosenPositions() const;

  QLineEdit* FilterBox() const { return m_filter; }
  QListWidget* List() const { return m_list; }
  QPushButton* OkButton() const { return m_ok; }
  QPushButton* SelectAllButton() const { return m_selectAll; }
  QPushButton* SelectNoneButton() const { return m_selectNone; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows only the rows whose text holds the filter (any letter case).
  void ApplyFilter(const QString& filter);
  // Ticks or clears every row on show.
  void CheckShownRows(Qt::CheckState state);
  // Space: ticks the selected rows, or clears them when all were ticked.
  void ToggleSelectedRows();
  void UpdateOk();

  std::vector<ListSatelliteChoice> m_satellites;
  QLineEdit* m_filter;
  QListWidget* m_list;
  QPushButton* m_ok;
  QPushButton* m_selectAll;
  QPushButton* m_selectNone;
};

}  // namespace tivane
