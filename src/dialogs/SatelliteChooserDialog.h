// SPDX-License-Identifier: GPL-3.0-or-later
// The satellite chooser of File > Import: a checkable list of a file's satellites (position,
// name, DVB-S and DVB-S2 transponders) with a filter box, for lists that hold more satellites
// than the receiver can.
#pragma once

#include <vector>

#include <QDialog>

#include "formats/FileFormat.h"

class QLineEdit;
class QListWidget;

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

 private:
  // Shows only the rows whose text holds the filter (any letter case).
  void ApplyFilter(const QString& filter);

  std::vector<ListSatelliteChoice> m_satellites;
  QLineEdit* m_filter;
  QListWidget* m_list;
};

}  // namespace tivane
