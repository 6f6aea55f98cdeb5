// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog 183 "Satellite Orientation & Elevation": dish orientation and elevation for one
// satellite typed in, or a table of every satellite of the database seen from the site.
#pragma once

#include <vector>

#include <QDialog>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"

class QComboBox;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;

namespace tivane {

class DragListCtrl;

class DishCalculatorDialog : public QDialog {
  Q_OBJECT

 public:
  // `satellites` is only read; without it the table cannot be built.
  DishCalculatorDialog(const SatelliteList* satellites, Reporter& reporter,
                       QWidget* parent = nullptr);

  // Calculate: orientation and elevation of the satellite typed in.
  void Calculate();
  // Import satellte list: one row per satellite, once per opening.
  void ImportSatelliteList();
  // Update: the table's results again for a changed site.
  void Update();
  // A click on the table: the selected row's satellite and results go into the fields.
  void OnTableClicked();

  QLineEdit* SiteLongitudeEdit() const { return m_siteLongitude; }
  QLineEdit* SiteLatitudeEdit() const { return m_siteLatitude; }
  QLineEdit* SatelliteLongitudeEdit() const { return m_satelliteLongitude; }
  QLineEdit* OrientationEdit() const { return m_orientation; }
  QLineEdit* ElevationEdit() const { return m_elevation; }
  QComboBox* SiteEastWest() const { return m_siteEastWest; }
  QComboBox* SiteNorthSouth() const { return m_siteNorthSouth; }
  QComboBox* SatelliteEastWest() const { return m_satelliteEastWest; }
  // The satellite table; rows dragged onto others stay where they are.
  DragListCtrl* Table() const { return m_table; }
  QStandardItemModel* TableModel() const { return m_model; }

 private:
  // Reads a typed angle within 0..maximum; shows the range message and focuses the edit when it
  // is not a number or out of range.
  bool ReadAngle(QLineEdit* edit, float maximum, float& value);
  // Reads every edit in order, as the dialog's data exchange does; false at the first bad one.
  bool ReadFields();
  // Shows the satellite longitude and the results in their edits.
  void ShowFields();
  // Fills the result columns of row `row` and the stored results.
  void SetRowResults(int row, float orientation, float elevation);
  void CreateLayout();
  void SizeColumnsToTitles();

  const SatelliteList* m_satellites;
  Reporter& m_reporter;

  float m_siteLongitudeValue = 0;
  float m_siteLatitudeValue = 0;
  float m_satelliteLongitudeValue = 0;
  float m_orientationValue = 0;
  float m_elevationValue = 0;
  // The table's satellites and results by row, from Import on.
  std::vector<SatelliteNode> m_rowSatellites;
  std::vector<float> m_orientations;
  std::vector<float> m_elevations;

  QLineEdit* m_siteLongitude;
  QLineEdit* m_siteLatitude;
  QLineEdit* m_orientation;
  QLineEdit* m_elevation;
  QLineEdit* m_satelliteLongitude;
  QComboBox* m_siteEastWest;
  QComboBox* m_siteNorthSouth;
  QComboBox* m_satelliteEastWest;
  DragListCtrl* m_table;
  QStandardItemModel* m_model;
};

}  // namespace tivane
