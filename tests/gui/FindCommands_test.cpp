#include "app/FindCommands.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/CommandTable.h"
#include "support/DatabaseBuilder.h"
#include "ui/FilterBar.h"

namespace tivane::testing {
namespace {

class FindCommandsTest : public MainWindowTest {
 protected:
  std::string CountText() const {
    return window->findChild<QLabel*>("filterCount")->text().toStdString();
  }
};

// The count beside the filter is the count of the table the list shows, also right after the
// tree switched the list to another table (or an undo rebuilt it).
TEST_F(FindCommandsTest, TheCountFollowsTheTableTheListShows) {
  window->Database() = BuildDatabase(2, 6, 40);
  window->RebuildTree();
  SelectTreeItem("All Prog");
  const int tvPrograms = ListRows();
  window->RunCommand(kCmdFilter);
  QTest::keyClicks(window->Filter()->Edit(), "program 1");
  const std::string programCount = CountText();
  EXPECT_EQ(programCount, std::to_string(ListRows()) + " of " + std::to_string(tvPrograms));

  SelectTreeItem("Satellite");
  EXPECT_EQ(CountText(), "0 of 2");
  SelectTreeItem("All Prog");
  EXPECT_EQ(CountText(), programCount);
}

}  // namespace
}  // namespace tivane::testing
