// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileDialogs.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

// Pins down what the open and save dialogs offer: their filters, the suggested file name and the
// starting folder. The time is passed in as a value, so the generated name can be compared
// exactly. Filters are flattened to text first, which lets one comparison cover wording, pattern
// and order.
TEST(FileDialogs, DefaultSaveAsNameCarriesTheLocalTime) {
  EXPECT_EQ(DefaultSaveAsName({2012, 3, 15, 10, 7, 0}), "QZ6060_DATABASE_DEF_1203151007.DBM");
  // Each part is padded to two digits and the year keeps its last two, so midnight on 2000-12-01
  // gives 0012010000. The 59 seconds leave no trace in the name.
  EXPECT_EQ(DefaultSaveAsName({2000, 12, 1, 0, 0, 59}), "QZ6060_DATABASE_DEF_0012010000.DBM");
  EXPECT_EQ(DefaultSaveAsName({2099, 1, 31, 23, 59, 0}), "QZ6060_DATABASE_DEF_9901312359.DBM");
}

// Each dialog's filters as "description=pattern", in order.
std::vector<std::string> FilterTexts(const FileDialogSpec& spec) {
  std::vector<std::string> texts;
  for (const FileFilter& filter : spec.filters) {
    std::string text = filter.description + "=";
    // Patterns are joined without a separator, which stays unambiguous while each expected filter
    // has a single pattern.
    for (const std::string& pattern : filter.patterns) text += pattern;
    texts.push_back(text);
  }
  return texts;
}

TEST(FileDialogs, EachDialogOffersItsFilters) {
  using Texts = std::vector<std::string>;
  // Spacing counts: the open dialog has "DBM Files(*.DBM)", the save dialog "DBM File (*.DBM)".
  EXPECT_EQ(FilterTexts(OpenDbmDialog("/data")),
            (Texts{"DBM Files(*.DBM)=*.DBM", "DB File(*.DB)=*.DB", "CL File(*.CL)=*.CL",
                   "All Files (*.*)=*.*"}));
  EXPECT_EQ(
      FilterTexts(OpenBinDialog("/data")),
      (Texts{"BinType Files (*.bin)=*.bin", "BiType File(*.bi)=*.bi", "All Files (*.*)=*.*"}));
  EXPECT_EQ(FilterTexts(SaveAsDialog("/data", {2012, 3, 15, 10, 7, 0})),
            (Texts{"DBM File (*.DBM)=*.DBM", "DB File (*.DB)=*.DB", "CL File(*.CL)=*.CL",
                   "All Files (*.*)=*.*"}));
}

TEST(FileDialogs, SaveAsDialogOffersTheNameInTheFolder) {
  const FileDialogSpec spec = SaveAsDialog("/data", {2012, 3, 15, 10, 7, 0});
  EXPECT_EQ(spec.directory, "/data");
  EXPECT_EQ(spec.fileName, "QZ6060_DATABASE_DEF_1203151007.DBM");
  EXPECT_EQ(spec.defaultSuffix, "DBM");
  // ASSERT ends the test on a wrong count, so index 2 below stays in range.
  ASSERT_EQ(spec.filters.size(), 4u);
  EXPECT_EQ(spec.filters[2].description, "CL File(*.CL)");
  EXPECT_EQ(spec.filters[2].patterns, std::vector<std::string>{"*.CL"});
}

}  // namespace
}  // namespace tivane
