// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CheckOutput.h"

#include "common/TextFormat.h"
#include "db/CheckTexts.h"

namespace tivane::cli {
namespace {

// How many findings a refused upload shows.
constexpr size_t kFindingsShownBeforeSending = 10;

}  // namespace

void PrintFindings(const CheckReport& report, std::FILE* out, size_t limit) {
  size_t shown = 0;
  for (const Finding& finding : report.findings) {
    if (shown == limit) {
      std::fprintf(out, "... and %zu more\n", report.findings.size() - shown);
      break;
    }
    std::fprintf(out, "%s\n", DescribeFinding(finding).c_str());
    ++shown;
  }
  std::fprintf(out, "%s\n", report.Summary().c_str());
}

bool RefusedForErrors(const ChannelDatabase& db, const std::string& path, bool force,
                      std::FILE* err) {
  const CheckReport report = CheckList(db);
  const int errors = report.Errors();
  if (errors == 0) return false;
  const std::string found =
      FormatText(errors == 1 ? check_texts::kErrors.one : check_texts::kErrors.more, errors);
  if (force) {
    std::fprintf(err, "%s: check found %s; sending it anyway (--force)\n", path.c_str(),
                 found.c_str());
    return false;
  }
  std::fprintf(err, "%s: check found %s; nothing was sent (--force sends it anyway)\n",
               path.c_str(), found.c_str());
  PrintFindings(report, err, kFindingsShownBeforeSending);
  return true;
}

}  // namespace tivane::cli
