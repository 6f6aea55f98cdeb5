// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/StepNames.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

// Builds the name of an editing step from a verb, a count and a record kind: one record is named
// without its number, several with number and plural.
TEST(StepNames, OneRecordOrACount) {
  EXPECT_EQ(StepName("Delete", 3, SelectionContext::Program), "Delete 3 programs");
  EXPECT_EQ(StepName("Edit", 1, SelectionContext::Satellite), "Edit satellite");
  EXPECT_EQ(StepName("Move", 2, SelectionContext::Transponder), "Move 2 transponders");
}

}  // namespace
}  // namespace tivane
