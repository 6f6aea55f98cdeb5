// SPDX-License-Identifier: GPL-3.0-or-later
// A satellite's orbital position and LNB band, as the imports set them and the lists compare them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/ChannelDatabase.h"
#include "db/SatelliteRecord.h"

namespace tivane {

// Transponders below this downlink frequency (kHz) are C band.
constexpr uint32_t kKuBandFrom = 10000000;

constexpr bool IsCBandFrequency(uint32_t frequencyKHz) { return frequencyKHz < kKuBandFrom; }

// Sets the LNB of the band: C band 5150 with the 22 kHz tone off, otherwise universal 9750/10600
// with the tone on (as a DBM save writes a universal LNB).
void SetBandLnb(SatelliteRecord& record, bool cBand);
// Whether the satellite's LNB is the C-band one.
bool IsCBandSatellite(const SatelliteRecord& record);
// The first satellite of the data at that orbital position in that band; nothing when none is.
[[nodiscard]] const SatelliteRecord* SatelliteAtPlace(const ChannelDatabase& db, int position,
                                                      bool cBand);

// Downlink frequencies in MHz, both ends included.
struct FrequencyBand {
  uint32_t lowMHz = 0;
  uint32_t highMHz = 0;
};
// What the satellite's LNB turns into the receiver's 950-2150 MHz input through each of its
// oscillators (an oscillator below 9750 MHz sits above the band it receives, as a C-band LNB
// does), overlapping bands joined, lowest first; none when both oscillators are 0.
std::vector<FrequencyBand> ReceivableBands(const SatelliteRecord& record);
// "10700-12750 MHz", bands joined by ", ".
std::string DescribeBands(const std::vector<FrequencyBand>& bands);

// Tenths of a degree, east positive and west negative, from Angle and Direction, and back.
int OrbitalPosition(const SatelliteRecord& record);
void SetOrbitalPosition(SatelliteRecord& record, int position);

// "19.2E", "0.8W", "30W", "13E" (any letter case) as tenths of a degree; nothing otherwise.
[[nodiscard]] std::optional<int> ParseOrbitalPosition(std::string_view text);
// The position as "19.2E" / "0.8W".
std::string FormatOrbitalPosition(int position);
// The position a file name ends with, such as "Hotbird-13.0E" or "Astra-28.2E.conf".
[[nodiscard]] std::optional<int> PositionInFileName(const std::string& path);

}  // namespace tivane
