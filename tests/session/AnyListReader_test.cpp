// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/AnyListReader.h"

#include <gtest/gtest.h>

#include "support/CountingListFormat.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;

// Exercises reading a channel list into a database that already holds data. One form of
// ReadAnyList gets just a path, the other a format and a ListSource that may already carry a
// parse. Both return an empty string on success and otherwise the text that says why the list was
// refused.
constexpr const char* kChannels = "One;P:11494:hS0:S19.2E:22000:101:102:0:0:1:1:1:0\n";

TEST(AnyListReader, ReplacesTheDatabaseOrSaysWhyNot) {
  testing::TempFolder folder;
  ScriptedReporter reporter;
  ChannelDatabase db = testing::BuildDatabase(2, 2, 2);
  EXPECT_EQ(ReadAnyList(folder.Write("channels.conf", kChannels), db, reporter), "");
  EXPECT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(db.TvCount(), 1);
  ChannelDatabase kept = testing::BuildDatabase(2, 2, 2);
  // The database still holds its two satellites after the refusal, so the old data may be given up
  // only once the new list has been read.
  EXPECT_EQ(ReadAnyList(folder.Write("notes.txt", "hello"), kept, reporter),
            "Invalid database file!");
  EXPECT_EQ(kept.SatelliteCount(), 2);
}

// A list the satellite chooser has parsed is read from that parse, not parsed again.
TEST(AnyListReader, AListTheQuestionsParsedIsParsedOnce) {
  testing::TempFolder folder;
  const testing::CountingListFormat format;
  ListSource source(folder.Write("a.c", "anything"));
  ASSERT_EQ(ListSatellites(format, source, {})->size(), 1u);
  ChannelDatabase db = testing::BuildDatabase(2, 2, 2);
  ScriptedReporter reporter;
  // The move hands over the parse that ListSatellites left in the source.
  EXPECT_EQ(ReadAnyList(format, std::move(source), db, reporter), "");
  EXPECT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(format.parses, 1);
  EXPECT_TRUE(reporter.Messages().empty());
}

}  // namespace
}  // namespace tivane
