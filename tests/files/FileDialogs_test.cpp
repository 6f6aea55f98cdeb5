#include "files/FileDialogs.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

TEST(FileDialogs, DefaultSaveAsNameCarriesTheLocalTime) {
  EXPECT_EQ(DefaultSaveAsName({2012, 3, 15, 10, 7, 0}), "QZ6060_DATABASE_DEF_1203151007.DBM");
  EXPECT_EQ(DefaultSaveAsName({2000, 12, 1, 0, 0, 59}), "QZ6060_DATABASE_DEF_0012010000.DBM");
  EXPECT_EQ(DefaultSaveAsName({2099, 1, 31, 23, 59, 0}), "QZ6060_DATABASE_DEF_9901312359.DBM");
}

TEST(FileDialogs, FilterTextBecomesFilters) {
  const std::vector<FileFilter> filters = ParseFilterText("A (*.a)|*.a|Both|*.a;*.b||");
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0].description, "A (*.a)");
  EXPECT_EQ(filters[0].patterns, std::vector<std::string>{"*.a"});
  EXPECT_EQ(filters[1].description, "Both");
  EXPECT_EQ(filters[1].patterns, (std::vector<std::string>{"*.a", "*.b"}));
  EXPECT_TRUE(ParseFilterText("||").empty());
}

TEST(FileDialogs, SaveAsDialogOffersTheNameInTheFolder) {
  const FileDialogSpec spec = SaveAsDialog("/data", {2012, 3, 15, 10, 7, 0});
  EXPECT_EQ(spec.directory, "/data");
  EXPECT_EQ(spec.fileName, "QZ6060_DATABASE_DEF_1203151007.DBM");
  EXPECT_EQ(spec.defaultSuffix, "DBM");
  ASSERT_EQ(spec.filters.size(), 4u);
  EXPECT_EQ(spec.filters[2].description, "CL File(*.CL)");
  EXPECT_EQ(spec.filters[2].patterns, std::vector<std::string>{"*.CL"});
}

}  // namespace
}  // namespace tivane
