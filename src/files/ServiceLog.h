// SPDX-License-Identifier: GPL-3.0-or-later
// The service log: one line of JSON per transfer with a receiver, appended to
// $XDG_DATA_HOME/tivane/service-log.jsonl, so that a technician can tell later what went where.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tivane {

struct ServiceRecord {
  std::string time;       // UTC, "2026-12-26T08:31:28Z"
  std::string port;       // "/dev/ttyUSB0", "COM1"
  std::string direction;  // "upload", "download", "upgrade", "backup" or "verify"
  std::string file;       // the file sent or written; empty when there is none
  std::string sha256;     // of the bytes sent or received; empty when none went across
  int64_t bytes = 0;
  bool hasCounts = false;  // a database went across: the four counts hold
  int satellites = 0;
  int transponders = 0;
  int tv = 0;
  int radio = 0;
  std::string result;  // "ok", "failed" or "cancelled"
  std::string reason;  // why it failed
  bool verified = false;  // the receiver was read back and holds what was sent
  std::string label;      // the receiver, as the technician names it
};

// "2/40/300/20": satellites, transponders, TV and radio programs; "-" without counts.
std::string ServiceRecordCounts(const ServiceRecord& record);

// Which records to show.
struct ServiceLogFilter {
  std::string since;                 // "2026-12-01" or "2026-12-01T08:00" (UTC); empty: all
  std::optional<std::string> label;  // only the records of this receiver
};
// The record was written at `since` or later and names the label asked for.
bool ServiceRecordWanted(const ServiceRecord& record, const ServiceLogFilter& filter);

// $XDG_DATA_HOME/tivane/service-log.jsonl, or ~/.local/share/tivane/service-log.jsonl.
std::string DefaultServiceLogPath();

// "2026-12-26T08:31:28Z" for a moment.
std::string ServiceLogTime(int64_t secondsSinceEpoch);

// The record as one line of JSON, its line end included.
std::string ServiceRecordLine(const ServiceRecord& record);

// Appends the record with one write to a file opened O_APPEND, so that records of transfers
// running side by side never mix; the file (0600) and its folder (0700) are made when missing.
// A log that is a link or not a regular file of this user is refused. False, with the reason in
// `error`, when the record could not be written.
[[nodiscard]] bool AppendServiceRecord(const std::string& path, const ServiceRecord& record,
                                       std::string* error);

struct ServiceLogContents {
  std::vector<ServiceRecord> records;  // in the order written
  std::vector<int> damagedLines;       // line numbers (from 1) that held no record
};

// The records of the log's text; a damaged line is skipped and named, the rest are read.
ServiceLogContents ParseServiceLog(std::string_view text);

// Reads the log at `path`; a missing log holds no records. False, with the reason in `error`,
// when it exists but cannot be read.
[[nodiscard]] bool ReadServiceLog(const std::string& path, ServiceLogContents& contents,
                                  std::string* error);

}  // namespace tivane
