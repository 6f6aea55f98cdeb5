// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ServiceLog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::TempFolder;

// Checks the service log from a single record up to the shared file: writing a record as a line of
// JSON, filtering, parsing text that holds damaged lines, and appending from many threads at once.
// Upload builds a complete successful record in which the caller chooses only the label; tests
// then change fields to get a failed one or one without counts. Its time, 1798273888, is the
// 2026-12-26T08:31:28Z on which the expected line and the filter cases rest.
ServiceRecord Upload(const std::string& label) {
  ServiceRecord r;
  r.time = ServiceLogTime(1798273888);
  r.port = "/dev/ttyUSB0";
  r.direction = "upload";
  r.file = "/lists/KANAL.DBM";
  r.sha256 = std::string(64, 'a');
  r.bytes = 785284;
  r.hasCounts = true;
  r.satellites = 2;
  r.transponders = 3;
  r.tv = 3;
  r.radio = 1;
  r.result = "ok";
  r.verified = true;
  r.label = label;
  return r;
}

TEST(ServiceLog, ARecordIsOneLineOfJson) {
  EXPECT_EQ(ServiceLogTime(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(ServiceRecordLine(Upload("Shop 4")),
            "{\"time\":\"2026-12-26T08:31:28Z\",\"port\":\"/dev/ttyUSB0\",\"direction\":\"upload\","
            "\"file\":\"/lists/KANAL.DBM\",\"sha256\":\"" + std::string(64, 'a') +
                "\",\"bytes\":785284,\"satellites\":2,\"transponders\":3,\"tv\":3,\"radio\":1,"
                "\"result\":\"ok\",\"verified\":true,\"label\":\"Shop 4\"}\n");
  ServiceRecord failed = Upload("");
  failed.result = "failed";
  failed.reason = "connection request: no answer from the receiver";
  // The record still holds the counts that Upload set. The flag alone keeps them out of the line,
  // so a reader does not mistake them for real ones.
  failed.hasCounts = false;
  const std::string line = ServiceRecordLine(failed);
  EXPECT_NE(line.find("\"result\":\"failed\",\"reason\":\"connection request: no answer from the "
                      "receiver\""),
            std::string::npos);
  EXPECT_EQ(line.find("satellites"), std::string::npos);
}

TEST(ServiceLog, AFilterTakesRecordsFromADayOrTimeOnAndOfOneReceiver) {
  const ServiceRecord r = Upload("Shop 4");  // 2026-12-26T08:31:28Z
  // The times behave as in plain text order: "2026-12-26T08:31" is the beginning of the record's
  // time and so sorts before it, while "2026-12-26T08:32" sorts after it. A label must match as a
  // whole, so "Shop" does not take "Shop 4". No label at all means any receiver, which an empty
  // std::string does not.
  const struct {
    ServiceLogFilter filter;
    bool wanted;
  } cases[] = {
      {{"", std::nullopt}, true},
      {{"2026-12-26", std::nullopt}, true},
      {{"2026-12-26T08:31", std::nullopt}, true},
      {{"2026-12-26T08:32", std::nullopt}, false},
      {{"2026-12-27", std::nullopt}, false},
      {{"", std::string("Shop 4")}, true},
      {{"", std::string("Shop")}, false},
      {{"", std::string()}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ServiceRecordWanted(r, c.filter), c.wanted)
        << c.filter.since << " " << c.filter.label.value_or("(any)");
  }
  // The order is satellites, transponders, TV, radio.
  EXPECT_EQ(ServiceRecordCounts(r), "2/3/3/1");
  ServiceRecord upgrade = r;
  upgrade.hasCounts = false;
  EXPECT_EQ(ServiceRecordCounts(upgrade), "-");
}

TEST(ServiceLog, DamagedLinesAreSkippedAndNamed) {
  const std::string good = ServiceRecordLine(Upload("A"));
  // Seven lines: 1 is A, 2 is cut off, 3 is blank, 4 is not JSON, 5 is JSON with an unusable time
  // and fields absent, 6 is B, and 7 is the first 40 characters of a record without a newline. The
  // blank line is not reported as damaged but still counts in the numbering.
  const std::string text = good + "{\"time\":\"2026-12-26T0\n" + "\n" + "not json\n" +
                           "{\"time\":\"x\",\"direction\":\"upload\"}\n" +
                           ServiceRecordLine(Upload("B")) + good.substr(0, 40);
  const ServiceLogContents contents = ParseServiceLog(text);
  ASSERT_EQ(contents.records.size(), 2u);
  EXPECT_EQ(contents.records[0].label, "A");
  EXPECT_EQ(contents.records[1].label, "B");
  EXPECT_EQ(contents.records[1].satellites, 2);
  EXPECT_TRUE(contents.records[1].verified);
  EXPECT_EQ(contents.damagedLines, (std::vector<int>{2, 4, 5, 7}));
}

TEST(ServiceLog, AppendsWholeLinesFromManyThreadsAndReadsThemBack) {
  TempFolder folder;
  // The folders data and tivane do not exist yet, so the eight threads also race to create them.
  const std::string path = folder.File("data/tivane/service-log.jsonl");
  ServiceLogContents contents;
  ASSERT_TRUE(ReadServiceLog(path, contents, nullptr));  // no log yet: no records
  EXPECT_TRUE(contents.records.empty());

  constexpr int kThreads = 8;
  constexpr int kEach = 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // A long label, so that a line is far larger than one small write would carry.
      const ServiceRecord r = Upload(std::string(3000, static_cast<char>('a' + t)));
      for (int i = 0; i < kEach; ++i) EXPECT_TRUE(AppendServiceRecord(path, r, nullptr));
    });
  }
  // Reading before all writers are done would make the count of 8 * 50 = 400 a matter of timing.
  // Destroying a std::thread that was not joined would end the program.
  for (std::thread& t : threads) t.join();
  std::string error;
  ASSERT_TRUE(ReadServiceLog(path, contents, &error)) << error;
  EXPECT_TRUE(contents.damagedLines.empty());
  ASSERT_EQ(contents.records.size(), static_cast<size_t>(kThreads * kEach));
  for (const ServiceRecord& r : contents.records) {
    // Each thread's label repeats a single letter, so a second letter means that two lines were
    // mixed. Such a mixture could still be valid JSON, which damagedLines would not show.
    EXPECT_EQ(r.label.find_first_not_of(r.label[0]), std::string::npos);
  }
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(folder.File("data/tivane").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(ServiceLog, ALinkInPlaceOfTheLogIsRefused) {
  TempFolder folder;
  const std::string target = folder.Write("elsewhere", "");
  const std::string path = folder.File("service-log.jsonl");
  // The link leads to an existing file that could be opened, so the refusal has to come from the
  // link itself.
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
  std::string error;
  EXPECT_FALSE(AppendServiceRecord(path, Upload("A"), &error));
  EXPECT_NE(error.find("service-log.jsonl"), std::string::npos) << error;
  EXPECT_EQ(testing::ReadTestFile(target), "");
}

}  // namespace
}  // namespace tivane
