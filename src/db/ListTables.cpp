// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ListTables.h"

#include <array>
#include <iterator>

#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "db/DisplayTexts.h"

namespace tivane {
namespace {

// Turns satellite, transponder and program records into table text and picks the records that a
// table shows. Each table has a list of column specs and a cell function whose case numbers are
// the positions in that list, so the two must change together. The functions for whole rows call
// the cell function once per column through RowOf. Row selection is separate: it returns nodes of
// the database's lists in list order, and the place in a table is passed to the cell functions as
// a 0-based row.
std::string Format(const char* format, long value) { return FormatText(format, value); }

// The value travels as a long, so a format string passed to Format needs the `l` length, as in
// "%ld" or "%02lx".
std::string Number(long value) { return Format("%ld", value); }

// Every cell of one row, column by column.
template <size_t Columns, typename Record, typename CellFn>
std::array<std::string, Columns> RowOf(const Record& r, int row, CellFn cell) {
  std::array<std::string, Columns> cells;
  for (size_t column = 0; column < Columns; ++column) {
    cells[column] = cell(r, row, static_cast<int>(column));
  }
  return cells;
}

}  // namespace

// The array is built on the first call and shared from then on, so callers may keep the reference.
// Its size is fixed by the count constant: too many entries do not compile, but too few do and
// leave empty specs at the end.
const std::array<ColumnSpec, kSatelliteColumnCount>& SatelliteColumns() {
  static const std::array<ColumnSpec, kSatelliteColumnCount> columns = {{
      {TIVANE_TR("Tivane", "No."), "No.", 2, 0, "0000"},
      {TIVANE_TR("Tivane", "Name"), "Name", 12, 0, "XXXXXXXXXXXXXXXX"},  // 16 characters
      {TIVANE_TR("Tivane", "LNBType"), "LNBType", 4, 0},
      {TIVANE_TR("Tivane", "LNBFreqLow"), "LNBFreqLow", 2, 0, "00000"},
      {TIVANE_TR("Tivane", "LNBFreqHigh"), "LNBFreqHigh", 2, 0, "00000"},
      {TIVANE_TR("Tivane", "Reserved"), "Reserved", 2, 0},
      {TIVANE_TR("Tivane", "22kHz"), "22kHz", 2, 0},
      {TIVANE_TR("Tivane", "DiSEqC"), "DiSEqC", 4, 0},
      {TIVANE_TR("Tivane", "DisEqC1.2"), "DisEqC1.2", 2, 0},
      {TIVANE_TR("Tivane", "Direction"), "Direction", 2, 0},
      {TIVANE_TR("Tivane", "Angle"), "Angle", 2, 0, "0000"},
      {TIVANE_TR("Tivane", "Position"), "Position", 2, 0, "000"},
  }};
  return columns;
}

// The entry at index n describes what case n of TransponderCell returns, so a column put in the
// middle shifts every case after it.
const std::array<ColumnSpec, kTransponderColumnCount>& TransponderColumns() {
  static const std::array<ColumnSpec, kTransponderColumnCount> columns = {{
      {TIVANE_TR("Tivane", "No."), "No.", 2, 0, "0000"},
      {TIVANE_TR("Tivane", "Freq."), "Freq.", 6, 0, "00000"},
      {TIVANE_TR("Tivane", "S.Rate"), "S.Rate", 1, 0, "00000"},
      {TIVANE_TR("Tivane", "T.ID"), "T.ID", 1, 0, "00000"},
      {TIVANE_TR("Tivane", "N.ID"), "N.ID", 1, 0, "00000"},
      {TIVANE_TR("Tivane", "P.Rate"), "P.Rate", 1, 0},
      {TIVANE_TR("Tivane", "D.Freq"), "D.Freq", 1, 0, "00000"},
      {TIVANE_TR("Tivane", "D.S.Rate"), "D.S.Rate", 1, 0, "00000"},
      {TIVANE_TR("Tivane", "POL."), "POL.", 1, 0},
  }};
  return columns;
}

// Three columns have a second string that differs from the title: SatID has SatNO, TpID has TpNO
// and Service ID has LocalID. One string therefore cannot stand in for the other.
const std::array<ColumnSpec, kProgramColumnCount>& ProgramColumns() {
  static const std::array<ColumnSpec, kProgramColumnCount> columns = {{
      {TIVANE_TR("Tivane", "No."), "No.", 2, 0, "0000"},
      {TIVANE_TR("Tivane", "SatID"), "SatNO", 2, 0, "000"},
      {TIVANE_TR("Tivane", "TpID"), "TpNO", 2, 0, "00000"},
      {TIVANE_TR("Tivane", "Service ID"), "LocalID", 2, 0, "00000"},
      {TIVANE_TR("Tivane", "ProgName"), "ProgName", 0, 100},
      {TIVANE_TR("Tivane", "PmtPid"), "PmtPid", 2, 0, "00000"},
      {TIVANE_TR("Tivane", "VidPid"), "VidPid", 2, 0, "00000"},
      {TIVANE_TR("Tivane", "AudPid"), "AudPid", 2, 0, "00000"},
      {TIVANE_TR("Tivane", "PcrPid"), "PcrPid", 2, 0, "00000"},
      {TIVANE_TR("Tivane", "AC3Pid"), "AC3Pid", 2, 0, "00000"},
      {TIVANE_TR("Tivane", "FreeCA"), "FreeCA", 3, 0},
      {TIVANE_TR("Tivane", "CAdes"), "CAdes", 2, 0},
      {TIVANE_TR("Tivane", "EncryptSystem"), "EncryptSystem", 2, 0},
      {TIVANE_TR("Tivane", "Favourite"), "Favourite", 2, 0, "00000000"},  // the eight groups' flags
      {TIVANE_TR("Tivane", "Lock"), "Lock", 2, 0},
      {TIVANE_TR("Tivane", "Skip"), "Skip", 2, 0},
      {TIVANE_TR("Tivane", "TTXStatus"), "TTXStatus", 2, 0},
      {TIVANE_TR("Tivane", "Radio"), "Radio", 2, 0},
      {TIVANE_TR("Tivane", "VideoType"), "VideoType", 2, 0},
      {TIVANE_TR("Tivane", "AudioMode"), "AudioMode", 2, 0},
  }};
  return columns;
}

std::string SatelliteCell(const SatelliteRecord& r, int row, int column) {
  switch (column) {
    case 0:
      return Number(row + 1);
    case 1:
      // The name goes out as the record returns it, without the DvbNameToUtf8 step that the list
      // comparison uses.
      return r.Name();
    case 2:
      return LnbTypeListText(r.LNBType());
    case 3:
      // Read as signed 32 bits, so a value with the top bit set shows as negative whatever the
      // width of long: 0xFFFFFFFF gives -1.
      return Number(static_cast<int32_t>(r.LNBFreqLow()));
    case 4:
      return Number(static_cast<int32_t>(r.LNBFreqHigh()));
    case 5:
      return ReservedText(r.Reserved());
    case 6:
      return Tone22kText(r.Tone22k());
    case 7:
      return DiSEqCModeListText(r.DiSEqCMode());
    case 8:
      return DiSEqC12Text(r.DiSEqC12());
    case 9:
      return DirectionText(r.Direction());
    case 10:
      return Number(r.Angle());
    default:
      return std::string();  // "Position" stays empty
  }
}

std::string TransponderCell(const TransponderRecord& r, int row, int column) {
  switch (column) {
    case 0:
      return Number(row + 1);
    case 1:
      // The division drops the remainder: 11727500 shows as 11727.
      return Number(static_cast<int32_t>(r.Freq()) / 1000);
    case 2:
      return Number(static_cast<int32_t>(r.SymbolRate()));
    case 3:
      return Number(r.TsID());
    case 4:
      return Number(r.NetID());
    case 5:
      return Number(r.PunctureRate());
    case 6:
      // The signed reading lets a negative value show with its minus: 0xFFFFFF38 gives -200.
      return Number(static_cast<int32_t>(r.DerotFreq()));
    case 7:
      return Number(static_cast<int32_t>(r.DerotSymbolRate()));
    case 8:
      return PolarisationListText(r.Polarisation());
    default:
      return std::string();
  }
}

std::string ProgramCell(const ProgramRecord& r, int row, int column) {
  switch (column) {
    case 0:
      return Number(row + 1);
    case 1:
      // Hexadecimal with at least two digits, so 10 shows as "0a"; the two ids below get four, so
      // 300 shows as "012c".
      return Format("%02lx", r.SatID());
    case 2:
      return Format("%04lx", r.TpID());
    case 3:
      return Format("%04lx", r.ServiceID());
    case 4:
      return r.ProgName();
    case 5:
      return Number(r.PmtPid());
    case 6:
      return Number(r.VidPid());
    case 7:
      return Number(r.AudPid());
    case 8:
      return Number(r.PcrPid());
    case 9:
      // The top bit of the 16 is left out of the number shown: 0x8064 gives 100.
      return Number(r.AC3Pid() & 0x7FFF);
    case 10:
      return FreeCAListText(r.FreeCA());
    case 11:
      return CAdesText(r.CAdes());
    case 12:
      return EncryptSystemListText(r.EncryptSystem());
    case 13:
      return FavouriteText(r.Favourite());
    case 14:
      return LockListText(r.Lock());
    case 15:
      return SkipText(r.Skip());
    case 16:
      // The status text is made from the TtxPid value.
      return TtxStatusText(r.TtxPid());
    case 17:
      return RadioText(r.Radio());
    case 18:
      return VideoTypeListText(r.VideoType());
    case 19:
      return AudioModeText(r.AudioMode());
    default:
      return std::string();
  }
}

std::array<std::string, kSatelliteColumnCount> SatelliteCells(const SatelliteRecord& r, int row) {
  // The column count must be given here, since RowOf cannot deduce it from its arguments.
  return RowOf<kSatelliteColumnCount>(r, row, SatelliteCell);
}

std::array<std::string, kTransponderColumnCount> TransponderCells(const TransponderRecord& r,
                                                                  int row) {
  return RowOf<kTransponderColumnCount>(r, row, TransponderCell);
}

std::array<std::string, kProgramColumnCount> ProgramCells(const ProgramRecord& r, int row) {
  return RowOf<kProgramColumnCount>(r, row, ProgramCell);
}

namespace {

// For every TpID, whether a program on it is linked: the first transponder with that TpID exists
// and so does that transponder's satellite. Built once per fill, so a row costs one look.
std::vector<bool> LinkedTpIds(const ChannelDatabase& db) {
  // One place for every possible 8-bit SatID, and below one for every 16-bit TpID, so the ids can
  // be used as indexes without a range check.
  std::array<bool, 256> satellites{};
  for (const SatelliteRecord& s : db.Satellites()) satellites[s.SatID()] = true;
  std::vector<bool> seen(65536), linked(65536);
  for (const TransponderRecord& t : db.Transponders()) {
    // A later transponder with the same TpID changes nothing. If the first one with TpID 7 names a
    // missing satellite, linked[7] stays false even when a second one names a listed satellite.
    if (seen[t.TpID()]) continue;
    seen[t.TpID()] = true;
    linked[t.TpID()] = satellites[t.SatID()];
  }
  return linked;
}

}  // namespace

// Collects the programs of one list that fit the filter, in list order. The nodes point into the
// database's own list, so they serve only while those programs stay in it.
std::vector<ProgramNode> ProgramRows(const ChannelDatabase& db, const ProgramFilter& filter) {
  using Scope = ProgramFilter::Scope;
  const ProgramList& programs = db.Programs(filter.list);
  std::vector<ProgramNode> rows;
  rows.reserve(programs.size());
  // For an unlinked image the vector is empty, so it may be indexed only behind the same
  // UnlinkedImage test, as in the loop.
  const std::vector<bool> linked = db.UnlinkedImage() ? std::vector<bool>() : LinkedTpIds(db);
  for (auto it = programs.begin(); it != programs.end(); ++it) {
    if (filter.scope == Scope::Satellite && it->SatID() != filter.id) continue;
    if (filter.scope == Scope::Transponder && it->TpID() != filter.id) continue;
    if (!db.UnlinkedImage()) {
      if (!linked[it->TpID()]) {
        // An unlinked program ends the rows when all are asked for, but is merely skipped in a
        // narrower scope. With programs 1, 2 and 4 linked and 3 not, Scope::All gives 1 and 2,
        // while a satellite scope that fits all four gives 1, 2 and 4.
        if (filter.scope == Scope::All) break;
        continue;
      }
    }
    rows.push_back(it);
  }
  return rows;
}

// Only the transponder's SatID is compared; whether such a satellite is listed is not checked, and
// an id that no transponder has gives an empty result.
std::vector<TransponderNode> TransponderRows(const ChannelDatabase& db, uint8_t satId) {
  std::vector<TransponderNode> rows;
  const TransponderList& list = db.Transponders();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->SatID() == satId) rows.push_back(it);
  }
  return rows;
}

}  // namespace tivane
