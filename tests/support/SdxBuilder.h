// SPDX-License-Identifier: GPL-3.0-or-later
// Builds SatcoDX record text for tests and benchmarks: every column named, blank ones as spaces.
#pragma once

#include <string>
#include <vector>

namespace tivane::testing {

// A number field given as -1 is written as underscores (a column without a value).
struct SdxFields {
  std::string version = "103";
  std::string satelliteName = "TESTSAT";  // columns 10-27
  char serviceType = 'T';
  int frequencyKhz = 11778000;  // nine digits, three groups
  char polarisation = '0';
  std::string nameFirst = "PROG";  // columns 43-50
  int orbitalPosition = 192;
  int symbolRate = 27500;
  int videoPid = 101;
  int audioPid = 102;
  int pcrPid = 101;
  int serviceId = 1;
  int networkId = 1;
  int transportStreamId = 1;
  std::string scrambling = "____";  // columns 111-114
  std::string nameSecond;           // columns 115-126 (version 105: 115-131)
  int pmtPid = 100;                 // written for versions 104 and 110
  int teletextPid = 0;              // version 110
  int ac3Pid = 0;                   // version 110
  size_t length = 0;                // 0: the length of the version (128 for an unknown one)
};

// One record, exactly `length` characters, without a line break.
std::string SdxRecordText(const SdxFields& fields);

// Records joined, each followed by `lineBreak` ("" for none).
std::string SdxFileText(const std::vector<SdxFields>& records, const std::string& lineBreak);

}  // namespace tivane::testing
