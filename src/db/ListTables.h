// SPDX-License-Identifier: GPL-3.0-or-later
// The three tables of the list view: column titles, width rules and the cell texts of a row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane {

// Width of a column in the list's font: W(measured text) + extraSpaces * W(" "), or a fixed
// number of pixels when fixedPixels is not 0; never narrower than the widest value a cell of the
// column shows (`widestValue`, when given) with the cell's margins.
struct ColumnSpec {
  const char* title;
  const char* measuredText;
  int extraSpaces;
  int fixedPixels;
  const char* widestValue = nullptr;
};

constexpr int kSatelliteColumnCount = 12;
constexpr int kTransponderColumnCount = 9;
constexpr int kProgramColumnCount = 20;
// The columns that show a record's name; every other cell is a number or a coded value.
constexpr int kSatelliteNameColumn = 1;
constexpr int kProgramNameColumn = 4;

const std::array<ColumnSpec, kSatelliteColumnCount>& SatelliteColumns();
const std::array<ColumnSpec, kTransponderColumnCount>& TransponderColumns();
const std::array<ColumnSpec, kProgramColumnCount>& ProgramColumns();

// The text of one cell; `row` is the 0-based row index (the "No." cell shows row + 1).
std::string SatelliteCell(const SatelliteRecord& r, int row, int column);
std::string TransponderCell(const TransponderRecord& r, int row, int column);
std::string ProgramCell(const ProgramRecord& r, int row, int column);

// The cells of one row, as the cell functions give them.
std::array<std::string, kSatelliteColumnCount> SatelliteCells(const SatelliteRecord& r, int row);
std::array<std::string, kTransponderColumnCount> TransponderCells(const TransponderRecord& r,
                                                                  int row);
std::array<std::string, kProgramColumnCount> ProgramCells(const ProgramRecord& r, int row);

// Which programs of which program list a program table shows.
struct ProgramFilter {
  enum class Scope { All, Satellite, Transponder } scope = Scope::All;
  uint16_t id = 0;  // SatID for Scope::Satellite, TpID for Scope::Transponder
  ProgramListKind list = ProgramListKind::Tv;
};

// The rows of the program table in list order. Unless UnlinkedImage is on, a program whose
// transponder or satellite is missing gets no row; in the "All Prog" table the rows stop there.
std::vector<ProgramNode> ProgramRows(const ChannelDatabase& db, const ProgramFilter& filter);
// The rows of the transponder table of one satellite.
std::vector<TransponderNode> TransponderRows(const ChannelDatabase& db, uint8_t satId);

}  // namespace tivane
