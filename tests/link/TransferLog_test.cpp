// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransferLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tivane::link {
namespace {

// Result code 0 with the completed flag set stands for success. The four counts add up to 10,
// which the last test relies on.
TransferResult Completed(size_t bytes, const std::string& sha) {
  TransferResult r{0, true, {}};
  r.bytes = bytes;
  r.sha256 = sha;
  r.counts = {2, 3, 4, 1};
  return r;
}

// "direction result file verified" per record.
std::vector<std::string> Lines(const std::vector<ServiceRecord>& records) {
  std::vector<std::string> lines;
  for (const ServiceRecord& r : records) {
    // An empty file name leaves two spaces in a row, as in the "backup failed  -" line expected
    // below. The reason appears only when there is one.
    lines.push_back(r.direction + " " + r.result + " " + r.file + " " +
                    (r.verified ? "verified" : "-") + (r.reason.empty() ? "" : " (" + r.reason + ")"));
  }
  return lines;
}

TEST(TransferLog, EachStepOfAnUploadIsARecordOfItsOwn) {
  struct Case {
    const char* what;
    TransferKind session;
    std::vector<TransferReport> reports;
    TransferOutcome outcome;
    std::vector<std::string> lines;
  };
  TransferOutcome checked;
  checked.result = Completed(100, "u");
  checked.backupPath = "/backups/receiver-ttyUSB0.DBM";
  checked.verified = true;
  // The outcomes build on one another: this copy keeps the backup path of the checked one and
  // changes only the verdict and the result.
  TransferOutcome differs = checked;
  differs.verified = false;
  differs.result = {1, false, "the receiver does not hold what was sent"};
  TransferOutcome notSaved;
  notSaved.result = {1, false, "the receiver's list could not be backed up"};
  TransferOutcome cancelled;
  cancelled.result = {1, false, "cancelled"};
  cancelled.result.cancelled = true;
  TransferResult cancelledStep = cancelled.result;
  // In an upload session a download reported before the upload is the backup, and one reported
  // after it is the verification. A late failure belongs to the step it concerns: when the
  // read-back differs, the upload stays "ok" but loses "verified", and the verify record carries
  // the reason. In the third row the download itself completed, yet its record is "failed" because
  // the session's outcome says the list could not be saved.
  const Case cases[] = {
      {"backup, upload, verify",
       TransferKind::Upload,
       {{"/dev/ttyUSB0", TransferKind::Download, Completed(90, "b")},
        {"/dev/ttyUSB0", TransferKind::Upload, Completed(100, "u")},
        {"/dev/ttyUSB0", TransferKind::Download, Completed(100, "u")}},
       checked,
       {"backup ok /backups/receiver-ttyUSB0.DBM -", "upload ok /lists/K.DBM verified",
        "verify ok /lists/K.DBM verified"}},
      {"the read-back differs",
       TransferKind::Upload,
       {{"COM1", TransferKind::Upload, Completed(100, "u")},
        {"COM1", TransferKind::Download, Completed(100, "x")}},
       differs,
       {"upload ok /lists/K.DBM -",
        "verify failed /lists/K.DBM - (the receiver does not hold what was sent)"}},
      {"the backup could not be saved: nothing was sent",
       TransferKind::Upload,
       {{"COM1", TransferKind::Download, Completed(90, "b")}},
       notSaved,
       {"backup failed  - (the receiver's list could not be backed up)"}},
      {"a cancelled download",
       TransferKind::Download,
       {{"COM1", TransferKind::Download, cancelledStep}},
       cancelled,
       {"download cancelled /lists/copy.DBM - (cancelled)"}},
  };
  for (const Case& c : cases) {
    TransferLog log;
    const auto handler = log.Handler();
    // Reports are handed over in the order the steps ran, since a step's role depends on what came
    // before it.
    for (const TransferReport& report : c.reports) handler(report);
    // The two paths are the file sent and the file received: upload and verify records name the
    // first, a plain download the second.
    const std::vector<ServiceRecord> records =
        log.TakeRecords(c.session, c.outcome, {"/lists/K.DBM", "/lists/copy.DBM"}, "Shop", 0);
    EXPECT_EQ(Lines(records), c.lines) << c.what;
    for (const ServiceRecord& r : records) EXPECT_EQ(r.label, "Shop");
    // Taking the records empties the log, so a second call with the same outcome must not report
    // the session again.
    EXPECT_TRUE(log.TakeRecords(c.session, c.outcome, {}, "", 0).empty()) << "taken once";
  }
}

TEST(TransferLog, ARecordCarriesThePortBytesDigestAndCounts) {
  TransferLog log;
  log.Handler()({"/dev/ttyUSB1", TransferKind::Download, Completed(785284, "abc")});
  TransferOutcome outcome;
  outcome.result = Completed(785284, "abc");
  const std::vector<ServiceRecord> records =
      log.TakeRecords(TransferKind::Download, outcome, {{}, "/tmp/r.DBM"}, "", 1798273888);
  ASSERT_EQ(records.size(), 1u);
  const ServiceRecord& r = records.front();
  // 1798273888 s is 20813 whole days and 30688 s, which is 08:31:28 on 26 December 2026. The stamp
  // is in UTC, so the expected text does not depend on the machine's time zone.
  EXPECT_EQ(r.time, "2026-12-26T08:31:28Z");
  EXPECT_EQ(r.port, "/dev/ttyUSB1");
  EXPECT_EQ(r.bytes, 785284);
  EXPECT_EQ(r.sha256, "abc");
  EXPECT_TRUE(r.hasCounts);
  EXPECT_EQ(r.satellites + r.transponders + r.tv + r.radio, 10);
}

}  // namespace
}  // namespace tivane::link
