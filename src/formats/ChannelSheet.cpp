// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ChannelSheet.h"

#include <algorithm>
#include <unordered_set>

#include "common/TextFormat.h"
#include "db/DisplayTexts.h"
#include "db/DvbText.h"
#include "db/ListTables.h"
#include "db/SatellitePlace.h"

namespace tivane {
namespace {

// Turns the database into plain rows for a printed or exported sheet. BuildChannelSheet runs
// ProgramsOf for the TV and radio lists and SatelliteRow for each satellite, and ProgramRow joins
// a program with its transponder and satellite. The rows hold copies of the values, so later
// database changes do not reach a sheet already built. The text helpers at the end work on such
// values alone and need no database.
SheetProgram ProgramRow(const ChannelDatabase& db, const ProgramRecord& p, int number) {
  SheetProgram row;
  row.list = p.ListKind();
  row.number = number;
  row.name = DvbNameToUtf8(p.ProgName());
  const auto tp = db.FindTransponder(p.TpID());
  const auto sat = db.FindSatellite(p.SatID());
  if (tp != db.Transponders().end()) {
    row.frequencyMHz = tp->Freq() / 1000;
    row.frequencyKHz = tp->Freq();
    row.polarisation = tp->Polarisation();
    row.symbolRate = tp->SymbolRate();
  }
  if (sat != db.Satellites().end()) {
    row.satellite = DvbNameToUtf8(sat->Name());
    row.position = OrbitalPosition(*sat);
  }
  row.serviceId = p.ServiceID();
  row.scrambled = p.FreeCA() != 0;
  row.lock = p.Lock() != 0;
  row.skip = p.Skip() != 0;
  row.favourites = p.Favourite();
  row.videoPid = p.VidPid();
  row.audioPid = p.AudPid();
  row.pcrPid = p.PcrPid();
  row.pmtPid = p.PmtPid();
  // Only the low 15 bits are kept; the top bit of the stored value is not shown as part of the
  // PID.
  row.ac3Pid = static_cast<uint16_t>(p.AC3Pid() & 0x7FFF);
  row.teletextPid = p.TtxPid();
  return row;
}

// Gives the rows of one list in the order ProgramRows has them. Without `only` the whole list is
// taken; with an empty `only` nothing is.
std::vector<SheetProgram> ProgramsOf(const ChannelDatabase& db, ProgramListKind list,
                                     const std::optional<std::vector<ProgramNode>>& only) {
  std::vector<SheetProgram> rows;
  ProgramFilter filter;
  filter.list = list;
  const std::vector<ProgramNode> shown = ProgramRows(db, filter);
  std::unordered_set<const ProgramRecord*> chosen;
  if (only) {
    // Programs are matched by the address of their record, so the nodes in `only` must come from
    // this same database.
    for (const ProgramNode node : *only) chosen.insert(&*node);
  }
  rows.reserve(only ? only->size() : shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    if (only && chosen.count(&*shown[i]) == 0) continue;
    // The number comes from the place in the whole list, not among the chosen: if only the third
    // and seventh are chosen, their rows say 3 and 7.
    rows.push_back(ProgramRow(db, *shown[i], static_cast<int>(i) + 1));
  }
  return rows;
}

std::string DiseqcText(const SatelliteRecord& s) {
  const uint32_t mode = s.DiSEqCMode();
  std::string text = DiSEqCModeListText(mode);
  if (mode == 1) text += std::string(" ") + DiSEqC10PortText(s.DiSEqC10Port());
  // Mode 2 shows both ports, the 1.0 port first and the 1.1 port after it; modes other than 1 and
  // 2 show no port.
  if (mode == 2) {
    text += std::string(" ") + DiSEqC10PortText(s.DiSEqC10Port()) + " " +
            DiSEqC11PortText(s.DiSEqC11Port());
  }
  return text;
}

SheetSatellite SatelliteRow(const ChannelDatabase& db, const SatelliteRecord& s) {
  SheetSatellite row;
  row.name = DvbNameToUtf8(s.Name());
  row.position = OrbitalPosition(s);
  row.lnbType = LnbTypeListText(s.LNBType());
  row.lnbLow = s.LNBFreqLow();
  row.lnbHigh = s.LNBFreqHigh();
  row.tone22k = Tone22kText(s.Tone22k());
  row.diseqc = DiseqcText(s);
  // Counted by a pass over all transponders for each satellite, so the cost grows with the product
  // of the two.
  row.transponders = static_cast<int>(
      std::count_if(db.Transponders().begin(), db.Transponders().end(),
                    [&](const TransponderRecord& t) { return t.SatID() == s.SatID(); }));
  return row;
}

}  // namespace

ChannelSheet BuildChannelSheet(const ChannelDatabase& db, const SheetChoice& choice) {
  ChannelSheet sheet;
  if (choice.tv) sheet.tv = ProgramsOf(db, ProgramListKind::Tv, choice.onlyTv);
  if (choice.radio) sheet.radio = ProgramsOf(db, ProgramListKind::Radio, choice.onlyRadio);
  if (choice.satellites) {
    for (const SatelliteRecord& s : db.Satellites()) sheet.satellites.push_back(SatelliteRow(db, s));
  }
  // The counts come from the database, not from the rows, so they stay the same when the choice
  // leaves lists or programs out.
  sheet.satelliteCount = db.SatelliteCount();
  sheet.transponderCount = db.TransponderCount();
  sheet.tvCount = db.TvCount();
  sheet.radioCount = db.RadioCount();
  return sheet;
}

std::string SheetCountsText(const ChannelSheet& sheet) {
  const auto count = [](int n, const char* what) {
    // Only exactly 1 goes without the plural ending, so an empty list reads "0 satellites".
    return FormatText("%d %s%s", n, what, n == 1 ? "" : "s");
  };
  return count(sheet.satelliteCount, "satellite") + ", " +
         count(sheet.transponderCount, "transponder") + ", " + count(sheet.tvCount, "TV program") +
         ", " + count(sheet.radioCount, "radio program");
}

std::string FavouriteGroupsText(uint8_t favourites) {
  std::string text;
  // Group n is bit n - 1: for 0x85 the bits 0, 2 and 7 are set, which gives "1 3 8".
  for (int group = 1; group <= 8; ++group) {
    if (!(favourites & (1u << (group - 1)))) continue;
    if (!text.empty()) text += ' ';
    text += static_cast<char>('0' + group);
  }
  return text;
}

// The mask keeps the index inside the four letters whatever the value: 2 gives L, and 5 becomes 1
// and gives V.
char PolarisationLetter(uint32_t polarisation) { return "HVLR"[polarisation & 3]; }

std::string FrequencyText(const SheetProgram& program) {
  return FormatText("%u %c", program.frequencyMHz, PolarisationLetter(program.polarisation));
}

}  // namespace tivane
