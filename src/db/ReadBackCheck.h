// SPDX-License-Identifier: GPL-3.0-or-later
// Compares the database sent to a receiver with the one read back from it, record by record.
#pragma once

#include <string>
#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane {

constexpr int kReadBackDifferencesListed = 10;

struct ReadBackResult {
  bool same = true;
  // The first differences, e.g. `TV program 812 "ZDF HD": AudPid 6120 sent, 6121 received`.
  std::vector<std::string> differences;
  int moreDifferences = 0;  // beyond those listed
  // Notes one more difference: listed while fewer than kReadBackDifferencesListed are.
  void Add(std::string line);
  // The verdict and the listed differences, one per line.
  std::string Report() const;
};

// Lists in order, records at the same place; every byte counts, identities included.
ReadBackResult CompareReadBack(const ChannelDatabase& sent, const ChannelDatabase& received);

}  // namespace tivane
