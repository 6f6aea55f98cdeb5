// tivane-cli reorder: puts the programs of one list into the order of another and saves it.
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "cli/DbmOutput.h"
#include "cli/InputLoader.h"
#include "db/ApplyOrder.h"

namespace tivane::cli {
namespace {

constexpr const char* kUsage = "usage: tivane-cli reorder INPUT --like REFERENCE -o OUT.DBM";

int UsageError(const std::string& what) {
  std::fprintf(stderr, "tivane-cli reorder: %s\n%s\n", what.c_str(), kUsage);
  return kExitUsage;
}

int RunReorder(const std::vector<std::string>& args) {
  std::string input, reference, out;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o" || a == "--like") {
      if (i + 1 >= args.size()) return UsageError(a + " needs a file");
      (a == "-o" ? out : reference) = args[++i];
    } else if (!a.empty() && a[0] == '-') {
      return UsageError("unknown option " + a);
    } else if (input.empty()) {
      input = a;
    } else {
      return UsageError("only one INPUT is taken");
    }
  }
  if (input.empty()) return UsageError("INPUT is needed");
  if (reference.empty()) return UsageError("--like REFERENCE is needed");
  if (out.empty()) return UsageError("-o OUT.DBM is needed");

  LoadedData data;
  LoadedData like;
  if (!AppendInputs({input}, data) || !AppendInputs({reference}, like)) return kExitFailed;
  const OrderSummary summary = ApplyOrder(data.db, like.db);
  const int status = WriteDbmOutput(out, data);
  if (status == kExitOk) std::printf("%s\n", OrderSummaryText(summary).c_str());
  return status;
}

}  // namespace

extern const Command kReorderCommand = {
    "reorder",
    "tivane-cli reorder INPUT --like REFERENCE -o OUT.DBM",
    "tivane-cli reorder new-scan.DBM --like my-order.DBM -o sorted.DBM",
    RunReorder,
};

}  // namespace tivane::cli
