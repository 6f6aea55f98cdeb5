// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ScanTable.h"

#include "formats/FormatTexts.h"
#include "formats/TextScan.h"

namespace tivane {
namespace {

// Reads a scan table of [name] blocks with KEY = value lines into a list of one satellite.
// ReadScanTable gathers the values of a block in a Block, and Finish turns it into a transponder
// or counts why not when the next header or the end of the text comes. Block names are not used.
constexpr uint32_t kSymbolsPerKilosymbol = 1000;

// The system is a view into the text being read, so it must be used before that text is reported
// as passed. The optionals tell a missing value from a 0.
struct Block {
  bool open = false;
  std::string_view system;
  std::optional<uint32_t> frequency;
  std::optional<uint32_t> symbolRate;
  uint8_t polarisation = 0;
  uint16_t modulation = 0;
  uint16_t rollOff = 0;
};

// dvbv5's MODULATION values as VDR's numbers.
uint16_t ModulationOf(std::string_view value) {
  if (value == "QPSK") return 2;
  if (value == "PSK/8") return 5;
  if (value == "APSK/16") return 6;
  if (value == "APSK/32") return 7;
  return 0;
}

// Any other value, horizontal included, gives 0.
uint8_t PolarisationOf(std::string_view value) {
  if (value == "VERTICAL" || value == "V") return 1;
  if (value == "LEFT" || value == "L") return 2;
  if (value == "RIGHT" || value == "R") return 3;
  return 0;
}

// Each open block counts as one record. One of another delivery system, or without a readable
// frequency or symbol rate, goes to otherServices.
void Finish(Block& block, ListSatellite& satellite, ChannelList& list) {
  if (!block.open) return;
  ++list.recordsRead;
  const bool satellitePath = block.system == "DVBS" || block.system == "DVBS2";
  if (satellitePath && block.frequency && block.symbolRate) {
    ListTransponder t;
    t.frequency = *block.frequency;
    // Rounded to the nearest kilosymbol: 22000499 gives 22000 and 22000500 gives 22001.
    t.symbolRate = (*block.symbolRate + kSymbolsPerKilosymbol / 2) / kSymbolsPerKilosymbol;
    t.polarisation = block.polarisation;
    t.dvbS2 = block.system == "DVBS2";
    t.modulation = block.modulation;
    t.rollOff = block.rollOff;
    if (IsPossibleTuning(t.frequency, t.symbolRate)) {
      satellite.transponders.push_back(t);
    } else {
      ++list.impossibleTuning;
    }
  } else {
    ++list.otherServices;
  }
  // Also closes the block, so lines are ignored until the next header opens one.
  block = Block{};
}

}  // namespace

// Only blank lines and # comments may come before the first header; after it, other keys are
// passed over until DELIVERY_SYSTEM turns up.
bool LooksLikeScanTable(std::string_view head) {
  LineReader lines(head);
  std::string_view line;
  bool inBlock = false;
  while (lines.Next(line)) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      inBlock = true;
    } else if (inBlock && Trim(line.substr(0, line.find('='))) == "DELIVERY_SYSTEM") {
      return true;
    } else if (!inBlock) {
      return false;
    }
  }
  return false;
}

ChannelListRead ReadScanTable(std::string_view text, int position, const std::string& name,
                              PassedText passed) {
  ChannelListRead read;
  ListSatellite satellite;
  satellite.position = position;
  satellite.name = name;
  Block block;
  LineReader lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      // Finish has to run before PassedTo, as it still reads the previous block's lines.
      Finish(block, satellite, read.list);
      passed.PassedTo(line.data());  // a block's values are views of its own lines
      block.open = true;
      continue;
    }
    const size_t equals = line.find('=');
    if (!block.open || equals == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    if (key == "DELIVERY_SYSTEM") {
      block.system = value;
    } else if (key == "FREQUENCY") {
      block.frequency = ParseUnsigned(value);
    } else if (key == "SYMBOL_RATE") {
      block.symbolRate = ParseUnsigned(value);
    } else if (key == "POLARIZATION") {
      block.polarisation = PolarisationOf(value);
    } else if (key == "MODULATION") {
      block.modulation = ModulationOf(value);
    } else if (key == "ROLLOFF") {
      const uint32_t rollOff = ParseUnsigned(value).value_or(0);
      // A roll-off other than these three, or one that is no number, is kept as 0.
      block.rollOff = rollOff == 35 || rollOff == 25 || rollOff == 20 ? static_cast<uint16_t>(rollOff) : 0;
    }
  }
  // The last block has no header after it to finish it.
  Finish(block, satellite, read.list);
  // One block of any kind is enough, even if it gave no transponder.
  read.ok = read.list.recordsRead > 0;
  if (!read.ok) read.error = format_texts::kNotScanTable;
  read.list.satellites.push_back(std::move(satellite));
  return read;
}

}  // namespace tivane
