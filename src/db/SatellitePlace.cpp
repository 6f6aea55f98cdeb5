// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/SatellitePlace.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace tivane {
namespace {

// 180.0 degrees in tenths, the largest position accepted on either side.
constexpr int kHalfCircle = 1800;
// The receiver's tuner input.
constexpr uint32_t kLowestInputMHz = 950;
constexpr uint32_t kHighestInputMHz = 2150;

}  // namespace

void SetBandLnb(SatelliteRecord& record, bool cBand) {
  const LnbType type = cBand ? LnbType::CBand : LnbType::Universal;
  // The result is dereferenced unchecked, which relies on DefaultOscillators having values for C
  // band and universal; a type without defaults, such as unicable, must not be passed here.
  record.SetOscillators(*DefaultOscillators(type));
  record.SetLNBType(type);
  // A universal LNB switches bands with the 22 kHz tone: a save writes it on, so it is on from
  // the start rather than only after a save and a reopen.
  record.SetTone22k(cBand ? 0 : kTone22kOn);
}

bool IsCBandSatellite(const SatelliteRecord& record) {
  // The low oscillator decides, not the LNBType field, so a user LNB with its default 5150/5750
  // counts as C band too.
  return record.LNBFreqLow() == kCBandOscillator;
}

const SatelliteRecord* SatelliteAtPlace(const ChannelDatabase& db, int position, bool cBand) {
  for (const SatelliteRecord& s : db.Satellites()) {
    // Position and band must both agree, so C-band and Ku-band entries at one position are kept
    // apart. The pointer returned leads to the record inside the database and is good only while
    // that record exists.
    if (OrbitalPosition(s) == position && IsCBandSatellite(s) == cBand) return &s;
  }
  return nullptr;
}

std::vector<FrequencyBand> ReceivableBands(const SatelliteRecord& record) {
  std::vector<FrequencyBand> bands;
  for (uint32_t oscillator : {record.LNBFreqLow(), record.LNBFreqHigh()}) {
    if (oscillator == 0) continue;
    if (oscillator < kKuBandFromOscillator) {
      // An oscillator at or below 950 MHz would make the unsigned subtraction below reach zero or
      // wrap, so it gives no band.
      if (oscillator <= kLowestInputMHz) continue;
      const uint32_t low = oscillator > kHighestInputMHz ? oscillator - kHighestInputMHz : 0;
      // With the oscillator above the band the ends swap: 5150 receives 5150 - 2150 = 3000 up to
      // 5150 - 950 = 4200 MHz.
      bands.push_back({low, oscillator - kLowestInputMHz});
    } else {
      bands.push_back({oscillator + kLowestInputMHz, oscillator + kHighestInputMHz});
    }
  }
  std::sort(bands.begin(), bands.end(),
            [](const FrequencyBand& a, const FrequencyBand& b) { return a.lowMHz < b.lowMHz; });
  std::vector<FrequencyBand> joined;
  for (const FrequencyBand& band : bands) {
    // The bands are sorted by their low end, so comparing with the last joined one is enough.
    // Universal gives 10700-11900 and 11550-12750, which join to 10700-12750; the maximum keeps
    // the upper end when one band lies inside the other.
    if (!joined.empty() && band.lowMHz <= joined.back().highMHz) {
      joined.back().highMHz = std::max(joined.back().highMHz, band.highMHz);
    } else {
      joined.push_back(band);
    }
  }
  return joined;
}

std::string DescribeBands(const std::vector<FrequencyBand>& bands) {
  std::string text;
  for (const FrequencyBand& band : bands) {
    if (!text.empty()) text += ", ";
    text += std::to_string(band.lowMHz) + "-" + std::to_string(band.highMHz) + " MHz";
  }
  return text;
}

int OrbitalPosition(const SatelliteRecord& record) {
  return record.Direction() ? -record.Angle() : record.Angle();
}

void SetOrbitalPosition(SatelliteRecord& record, int position) {
  // The sign is kept in Direction alone, and position 0 is stored as east.
  record.SetAngle(static_cast<int16_t>(std::abs(position)));
  record.SetDirection(position < 0 ? 1 : 0);
}

std::optional<int> ParseOrbitalPosition(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  const char side = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
  if (side != 'E' && side != 'W') return std::nullopt;
  text.remove_suffix(1);
  int whole = 0, tenths = 0, digits = 0;
  size_t i = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
    whole = whole * 10 + (text[i] - '0');
    // Stopping inside the loop keeps a long run of digits from overflowing the int. The bound is
    // loose, as it compares whole degrees with tenths; the exact check follows below.
    if (whole > kHalfCircle) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size()) {
    // A point must be followed by exactly one digit, so "19." and "19.25" are refused.
    if (text[i] != '.' || i + 2 != text.size() ||
        !std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      return std::nullopt;
    }
    tenths = text[i + 1] - '0';
  }
  const int position = whole * 10 + tenths;
  // "180.0W" gives -1800, while "180.1E" comes to 1801 and is refused.
  if (position > kHalfCircle) return std::nullopt;
  return side == 'W' ? -position : position;
}

std::string FormatOrbitalPosition(int position) {
  // The digits come from the magnitude because -8 / 10 is 0 and would lose the sign; -8 becomes
  // "0.8W".
  const int magnitude = std::abs(position);
  return std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10) +
         (position < 0 ? "W" : "E");
}

std::optional<int> PositionInFileName(const std::string& path) {
  // Without a slash find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole name.
  std::string name = path.substr(path.find_last_of('/') + 1);
  // A file name may carry an extension after the position ("Astra-28.2E.conf").
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The full name is tried before anything is cut off, since the point in "Hotbird-13.0E"
    // belongs to the position. "Astra-28.2E.conf" fails the first time, loses ".conf" and then
    // gives 282.
    const size_t dash = name.find_last_of("-_ ");
    if (dash != std::string::npos) {
      if (const auto position = ParseOrbitalPosition(name.substr(dash + 1))) return position;
    }
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) break;
    name.resize(dot);
  }
  return std::nullopt;
}

}  // namespace tivane
