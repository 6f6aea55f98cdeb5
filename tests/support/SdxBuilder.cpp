// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SdxBuilder.h"

#include <algorithm>
#include <cstdio>

namespace tivane::testing {
namespace {

// Builds fixed-column records by filling a string of the version's length with spaces and then
// writing each field over its columns, counted from 0. The put helpers replace characters in place
// and never change the length, so one field cannot shift the next. An explicit length in the
// fields wins over that of the version.
size_t LengthOf(const SdxFields& f) {
  if (f.length != 0) return f.length;
  if (f.version == "104") return 132;
  if (f.version == "105") return 133;
  if (f.version == "110") return 328;
  return 128;
}

// Clips the text to the width and to the end of the record. A shorter text leaves the rest blank:
// "PROG" at column 43 with width 8 fills 43 to 46.
void Put(std::string& record, size_t column, size_t width, const std::string& text) {
  if (column >= record.size()) return;
  const size_t n = std::min({width, text.size(), record.size() - column});
  record.replace(column, n, text, 0, n);
}

void PutNumber(std::string& record, size_t column, size_t width, int value) {
  if (value < 0) {
    Put(record, column, width, std::string(width, '_'));
    return;
  }
  char text[16];
  // Pads with zeros on the left, so 192 in four columns becomes "0192". A number with too many
  // digits loses its last ones in Put.
  std::snprintf(text, sizeof text, "%0*d", static_cast<int>(width), value);
  Put(record, column, width, text);
}

}  // namespace

std::string SdxRecordText(const SdxFields& f) {
  std::string r(LengthOf(f), ' ');
  Put(r, 0, 7, "SATCODX");
  Put(r, 7, 3, f.version);
  Put(r, 10, 18, f.satelliteName);
  // Single characters are written by index without Put's clipping, so a record needs at least 43
  // columns.
  r[28] = f.serviceType;
  PutNumber(r, 33, 9, f.frequencyKhz);
  r[42] = f.polarisation;
  Put(r, 43, 8, f.nameFirst);
  PutNumber(r, 51, 4, f.orbitalPosition);
  PutNumber(r, 69, 5, f.symbolRate);
  PutNumber(r, 75, 4, f.videoPid);
  PutNumber(r, 79, 4, f.audioPid);
  PutNumber(r, 83, 4, f.pcrPid);
  PutNumber(r, 87, 5, f.serviceId);
  PutNumber(r, 92, 5, f.networkId);
  PutNumber(r, 97, 5, f.transportStreamId);
  Put(r, 111, 4, f.scrambling);
  // Version 105 has 17 columns here, up to 131. In version 104 the name must stop at 126, because
  // the next field starts at 127.
  Put(r, 115, f.version == "105" ? 17 : 12, f.nameSecond);
  if (f.version == "104") PutNumber(r, 127, 4, f.pmtPid);
  if (f.version == "110") {
    PutNumber(r, 235, 4, f.pmtPid);
    PutNumber(r, 239, 4, f.teletextPid);
    PutNumber(r, 243, 4, f.ac3Pid);
  }
  return r;
}

std::string SdxFileText(const std::vector<SdxFields>& records, const std::string& lineBreak) {
  std::string text;
  for (const SdxFields& f : records) text += SdxRecordText(f) + lineBreak;
  return text;
}

}  // namespace tivane::testing
