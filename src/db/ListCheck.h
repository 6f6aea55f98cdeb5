// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a channel list before it goes out: what the receiver would refuse, mix up or show
// otherwise, each finding with its severity, its record and its field.
#pragma once

#include <string>
#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane {

enum class Severity { Error, Warning, Note };

// What a finding is about; the repairs and the tests tell findings apart by it.
enum class FindingKind {
  MissingTransponder,   // a program whose transponder is missing
  MissingSatellite,     // a transponder or program whose satellite is missing
  DuplicateService,     // a program with the transponder and service id of an earlier one
  SameCarrier,          // a transponder that is the same carrier as an earlier one
  OutsideLnbBand,       // a frequency the satellite's LNB cannot receive
  SameSwitchInput,      // two satellites the receiver cannot tell apart
  VideoIsAudio,         // a video PID equal to the audio PID
  PidTooLarge,          // a PID above 8191
  SymbolRateRange,      // a symbol rate outside 1000-45000 kS/s
  EmptyName,            // a satellite or program without a name
  NoTransponders,       // a satellite without transponders
  NoPrograms,           // a transponder without programs
  NearLimit,            // a count within 5 % of the receiver's limit, or above it
  SamePositionAndBand,  // two satellites at one orbital position in one band
  NameNotShown,         // a name the receiver's character set cannot show as typed
};

// The lists of the data, as a finding names them.
enum class CheckedList { Satellites, Transponders, Tv, Radio };

struct Finding {
  Severity severity = Severity::Error;
  FindingKind kind = FindingKind::MissingTransponder;
  CheckedList list = CheckedList::Satellites;
  int row = -1;        // 0-based place in its list; -1: the list as a whole
  std::string name;    // the record as a person names it (UTF-8); empty for a whole list
  std::string field;   // the list's column title; empty when the whole record is meant
  std::string text;    // what is wrong
};

struct CheckReport {
  std::vector<Finding> findings;  // errors first, then warnings, then notes; each in list order

  int Count(Severity severity) const;
  // Errors, counting warnings too when `strict`.
  int Errors(bool strict = false) const;
  // "3 errors, 2 warnings, 1 note".
  std::string Summary() const;
};

// Every finding of the data. A programs-only image is checked without its missing links.
[[nodiscard]] CheckReport CheckList(const ChannelDatabase& db);

// "error: TV 12 "ZDF HD", VidPid: the video PID 101 is also the audio PID" (row counted from 1).
std::string DescribeFinding(const Finding& finding);
// "error", "warning", "note".
const char* SeverityName(Severity severity);
// "Satellite", "Transponder", "TV", "Radio".
const char* CheckedListName(CheckedList list);

}  // namespace tivane
