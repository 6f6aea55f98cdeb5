// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ServiceLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "common/InputBytes.h"
#include "common/JsonLine.h"
#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "files/Backups.h"

namespace tivane {
namespace {

// A log larger than this is not read whole (about 200,000 records).
constexpr uint64_t kLargestLog = 64ull << 20;

// Makes the folder of `path` (0700 for the last part) when it is missing.
bool MakeFolderOf(const std::string& path, std::string* error) {
  // Works from the innermost folder outwards: for "/a/b/log" it looks at "/a/b", and if that is
  // missing calls itself to make "/a" first. A path without a slash, or with its only slash in
  // front, needs no folder made.
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return true;
  const std::string folder = path.substr(0, slash);
  struct stat st {};
  if (stat(folder.c_str(), &st) == 0) return true;
  if (!MakeFolderOf(folder, error)) return false;
  // EEXIST is no failure: another process may have made the folder since the stat above.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    if (error)
      *error = FormatText(TIVANE_TR("Tivane", "cannot make %s: %s"), folder.c_str(),
                          std::strerror(errno));
    return false;
  }
  return true;
}

// Null both for a missing member and for one that is not text. The pointer goes into the object
// and lives only as long as it does.
const std::string* TextOf(const JsonFlatObject& o, const char* name) {
  const auto it = o.find(name);
  return it == o.end() ? nullptr : std::get_if<std::string>(&it->second);
}

// A missing member and one of another type both read as 0, so a caller that must tell them apart
// has to look for the member itself.
int64_t NumberOf(const JsonFlatObject& o, const char* name) {
  const auto it = o.find(name);
  const int64_t* number = it == o.end() ? nullptr : std::get_if<int64_t>(&it->second);
  return number ? *number : 0;
}

bool FlagOf(const JsonFlatObject& o, const char* name) {
  const auto it = o.find(name);
  const bool* flag = it == o.end() ? nullptr : std::get_if<bool>(&it->second);
  return flag && *flag;
}

// A record from a line's members; false when the members every record has are missing.
bool RecordOf(const JsonFlatObject& o, ServiceRecord& r) {
  const std::string* time = TextOf(o, "time");
  const std::string* direction = TextOf(o, "direction");
  const std::string* result = TextOf(o, "result");
  if (!time || !direction || !result) return false;
  r.time = *time;
  r.direction = *direction;
  r.result = *result;
  // These members are optional: one that is missing or not text leaves its field as it was, which
  // is empty for a fresh record.
  for (auto [name, field] : {std::pair("port", &r.port), std::pair("file", &r.file),
                             std::pair("sha256", &r.sha256), std::pair("reason", &r.reason),
                             std::pair("label", &r.label)}) {
    if (const std::string* text = TextOf(o, name)) *field = *text;
  }
  r.bytes = NumberOf(o, "bytes");
  // The satellites member stands for all four counts, since ServiceRecordLine writes them together
  // or not at all.
  r.hasCounts = o.count("satellites") != 0;
  r.satellites = static_cast<int>(NumberOf(o, "satellites"));
  r.transponders = static_cast<int>(NumberOf(o, "transponders"));
  r.tv = static_cast<int>(NumberOf(o, "tv"));
  r.radio = static_cast<int>(NumberOf(o, "radio"));
  r.verified = FlagOf(o, "verified");
  return true;
}

}  // namespace

std::string DefaultServiceLogPath() { return DefaultDataFolder() + "/service-log.jsonl"; }

std::string ServiceLogTime(int64_t secondsSinceEpoch) {
  const auto moment = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm utc{};
  gmtime_r(&moment, &utc);
  // The tm fields count years from 1900 and months from 0, so 126 and 11 are written as 2026-12.
  // The fixed widths keep text order equal to time order, on which ServiceRecordWanted relies.
  return FormatText("%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                    utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

std::string ServiceRecordLine(const ServiceRecord& r) {
  JsonLineWriter line;
  line.Text("time", r.time).Text("port", r.port).Text("direction", r.direction);
  line.Text("file", r.file).Text("sha256", r.sha256).Number("bytes", r.bytes);
  // Counts that do not hold are left out rather than written as 0, so that a reader can tell no
  // database from an empty one.
  if (r.hasCounts) {
    line.Number("satellites", r.satellites).Number("transponders", r.transponders);
    line.Number("tv", r.tv).Number("radio", r.radio);
  }
  line.Text("result", r.result);
  if (!r.reason.empty()) line.Text("reason", r.reason);
  line.Flag("verified", r.verified).Text("label", r.label);
  return line.Line();
}

bool AppendServiceRecord(const std::string& path, const ServiceRecord& record,
                         std::string* error) {
  const auto fail = [&](const char* what) {
    if (error) *error = FormatText("%s: %s", path.c_str(), TranslatedText(what).c_str());
    return false;
  };
  if (!MakeFolderOf(path, error)) return false;
  const int fd =
      open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st {};
  // The check is made on the open descriptor, not on the path, so it speaks of the very file that
  // will be written. O_NOFOLLOW has already refused a link in the last part of the path.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
    close(fd);
    return fail(TIVANE_TR("Tivane", "not a regular file of this user"));
  }
  const std::string line = ServiceRecordLine(record);
  ssize_t written = 0;
  do {
    written = write(fd, line.data(), line.size());  // one write: the line goes in whole
  } while (written < 0 && errno == EINTR);
  // Kept before close, which may set errno itself.
  const int writeErrno = errno;
  const bool closed = close(fd) == 0;
  if (written < 0) return fail(std::strerror(writeErrno));
  // A short write is not continued: a second write could land after another process's record and
  // split the line.
  if (static_cast<size_t>(written) != line.size())
    return fail(TIVANE_TR("Tivane", "the disk is full"));
  // Some file systems report a failed write only at close, so the record counts as written only
  // when that succeeds too.
  return closed || fail(std::strerror(errno));
}

ServiceLogContents ParseServiceLog(std::string_view text) {
  ServiceLogContents contents;
  int number = 0;
  while (!text.empty()) {
    // The last line may lack its line end: find then gives npos, substr takes all that is left and
    // the text is emptied.
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    // Blank lines are neither records nor damage, but they have been counted, so the damaged line
    // numbers match what a text editor shows.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    const std::optional<JsonFlatObject> members = ParseJsonLine(line);
    ServiceRecord record;
    if (members && RecordOf(*members, record)) {
      contents.records.push_back(std::move(record));
    } else {
      contents.damagedLines.push_back(number);
    }
  }
  return contents;
}

bool ReadServiceLog(const std::string& path, ServiceLogContents& contents, std::string* error) {
  struct stat st {};
  // Only a file that does not exist counts as an empty log. Other stat errors go on to the read
  // below, which reports them.
  if (stat(path.c_str(), &st) != 0 && errno == ENOENT) {
    contents = {};
    return true;
  }
  const InputBytes input = ReadInputOnce(path, kLargestLog);
  // On failure the caller's contents stay untouched.
  if (input.outcome != InputBytes::Outcome::Read) {
    if (error) *error = input.error;
    return false;
  }
  contents = ParseServiceLog(
      std::string_view(reinterpret_cast<const char*>(input.bytes.data()), input.bytes.size()));
  return true;
}

std::string ServiceRecordCounts(const ServiceRecord& r) {
  if (!r.hasCounts) return "-";
  return std::to_string(r.satellites) + "/" + std::to_string(r.transponders) + "/" +
         std::to_string(r.tv) + "/" + std::to_string(r.radio);
}

// Only as many characters as `since` has are compared: "2026-12-01" is held against the first ten
// of the time, so the whole of that day is wanted. An empty `since` compares equal to every time.
bool ServiceRecordWanted(const ServiceRecord& r, const ServiceLogFilter& filter) {
  // The times are UTC in one fixed form, so that text order is time order.
  if (r.time.compare(0, filter.since.size(), filter.since) < 0) return false;
  return !filter.label || r.label == *filter.label;
}

}  // namespace tivane
