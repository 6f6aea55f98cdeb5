// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/CliFixture.h"
#include "files/ServiceLog.h"
#include "support/ScopedEnv.h"

namespace tivane {
namespace {

using testing::RunCli;
using testing::TempFolder;

// Writes a service log in a temporary data folder and runs the log command on it, checking the
// table, the filters and the JSON form. XDG_DATA_HOME has to be set before the log path is asked
// for and stay set while the command runs, so that both use the same file. Record fills the fixed
// fields and leaves time, label and result to the caller.
ServiceRecord Record(const std::string& time, const std::string& label, const std::string& result) {
  ServiceRecord r;
  r.time = time;
  r.port = "/dev/ttyUSB0";
  r.direction = "upload";
  r.file = "/lists/KANAL.DBM";
  r.sha256 = "ab12";
  r.bytes = 300;
  r.hasCounts = true;
  r.satellites = 2;
  r.transponders = 3;
  r.tv = 3;
  r.radio = 1;
  r.result = result;
  r.label = label;
  return r;
}

TEST(LogCommand, PrintsTheRecordsChosenAndSkipsDamagedLines) {
  TempFolder folder;
  const testing::ScopedEnv data("XDG_DATA_HOME", folder.File("data"));
  const std::string path = DefaultServiceLogPath();
  ASSERT_TRUE(AppendServiceRecord(path, Record("2026-11-30T23:59:59Z", "Shop 4", "ok"), nullptr));
  ASSERT_TRUE(AppendServiceRecord(path, Record("2026-12-01T08:00:00Z", "Shop 4", "failed"), nullptr));
  ASSERT_TRUE(AppendServiceRecord(path, Record("2026-12-02T10:00:00Z", "Bench", "ok"), nullptr));
  {
    std::FILE* f = std::fopen(path.c_str(), "a");
    std::fputs("{\"time\":\"2026-12-0\n", f);
    std::fclose(f);
  }
  const auto all = RunCli({"log"});
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(all.out.rfind("time\tport\tdirection\tresult\tverified\tlabel\tsat/tp/tv/radio\tbytes\t"
                          "sha256\tfile\treason\n", 0), 0u) << all.out;
  // Record leaves verified and reason unset, so the row shows "no" and ends in an empty cell after
  // the last tab. The four counts share one cell, 2/3/3/1.
  EXPECT_NE(all.out.find("2026-12-01T08:00:00Z\t/dev/ttyUSB0\tupload\tfailed\tno\tShop 4\t2/3/3/1\t"
                         "300\tab12\t/lists/KANAL.DBM\t\n"), std::string::npos) << all.out;
  EXPECT_NE(all.err.find("service-log.jsonl:4: not a record of the service log; skipped"),
            std::string::npos) << all.err;

  // The two filters apply together: the first record falls one second before the date, and the
  // Bench record is late enough but has another label.
  const auto chosen = RunCli({"log", "--since", "2026-12-01", "--label", "Shop 4"});
  EXPECT_EQ(chosen.status, 0);
  EXPECT_EQ(chosen.out.find("2026-11-30"), std::string::npos) << chosen.out;
  EXPECT_EQ(chosen.out.find("Bench"), std::string::npos) << chosen.out;
  EXPECT_NE(chosen.out.find("2026-12-01T08:00:00Z"), std::string::npos) << chosen.out;

  const auto json = RunCli({"log", "--label", "Bench", "--json"});
  EXPECT_EQ(json.status, 0);
  EXPECT_NE(json.out.find("\"records\": [\n    {\n      \"time\": \"2026-12-02T10:00:00Z\""),
            std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"label\": \"Bench\"\n    }\n  ]\n}\n"), std::string::npos) << json.out;

  EXPECT_EQ(RunCli({"log", "extra"}).status, 2);
}

TEST(LogCommand, NoLogYetIsAnEmptyTable) {
  TempFolder folder;
  const testing::ScopedEnv data("XDG_DATA_HOME", folder.File("data"));
  const auto r = RunCli({"log"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The only line feed is the last character, so the title line stands alone.
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
}

}  // namespace
}  // namespace tivane
