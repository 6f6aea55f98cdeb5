// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ListImport.h"

#include <gtest/gtest.h>

#include "formats/FileFormats.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;

constexpr const char* kChannels =
    "One;P:11494:hS0:S19.2E:22000:101:102:0:0:1:1:1:0\n"
    "Two;P:11700:vS1:S19.2E:27500:201:202:0:0:2:1:2:0\n"
    "Three;P:12000:hS0:S0.8W:27500:301:302:0:0:3:1:3:0\n";

TEST(ListImport, TheChooserOffersEverySatelliteWithItsTransponders) {
  testing::TempFolder folder;
  ListSource source{folder.Write("channels.conf", kChannels), std::nullopt};
  const auto satellites = ListSatellites(*FindFileFormat("vdr"), source);
  EXPECT_TRUE(source.bytes.has_value());  // kept for the import
  ASSERT_TRUE(satellites.has_value());
  ASSERT_EQ(satellites->size(), 2u);
  EXPECT_EQ((*satellites)[0].position, 192);
  EXPECT_EQ((*satellites)[0].name, "19.2E");
  EXPECT_EQ((*satellites)[0].dvbS, 1);
  EXPECT_EQ((*satellites)[0].dvbS2, 1);
  EXPECT_EQ((*satellites)[1].position, -8);
  ListSource missing{folder.File("none"), std::nullopt};
  EXPECT_FALSE(ListSatellites(*FindFileFormat("vdr"), missing).has_value());
}

TEST(ListImport, ImportAsksAddOrReplaceAndEndsWithTheSummary) {
  struct Case {
    Answer answer;
    int satellites;
    bool changed;
  };
  const Case cases[] = {{Answer::Yes, 4, true}, {Answer::No, 2, true}, {Answer::Cancel, 2, false}};
  testing::TempFolder folder;
  const std::string path = folder.Write("channels.conf", kChannels);
  for (const Case& c : cases) {
    ChannelDatabase db = testing::BuildDatabase(2, 2, 2);
    std::optional<DbmTemplate> dbmTemplate;
    ScriptedReporter reporter;
    reporter.QueueAnswer(c.answer);
    ImportOptions options;
    options.includeDvbS2 = true;
    EXPECT_EQ(ImportListFile(db, dbmTemplate, *FindFileFormat("vdr"), {path, std::nullopt}, options,
                             reporter),
              c.changed);
    EXPECT_EQ(db.SatelliteCount(), c.satellites);
    EXPECT_EQ(db.Modified(), c.changed);
    const auto messages = reporter.Messages();
    ASSERT_EQ(messages.size(), c.changed ? 2u : 1u);
    if (c.changed) {
      EXPECT_EQ(messages[1].text.rfind("channels.conf: 3 records read; satellites 2 added", 0), 0u)
          << messages[1].text;
      EXPECT_EQ(messages[1].icon, Icon::Info);
    }
  }
}

TEST(ListImport, AListThatCannotBeReadSaysWhy) {
  testing::TempFolder folder;
  ChannelDatabase db;
  std::optional<DbmTemplate> dbmTemplate;
  ScriptedReporter reporter;
  (void)ImportListFile(db, dbmTemplate, *FindFileFormat("satellites-xml"),
                       {folder.Write("sats.xml", "<nothing/>"), std::nullopt}, {}, reporter);
  EXPECT_EQ(reporter.MessageTexts(),
            std::vector<std::string>{"sats.xml: not a satellites.xml: no <sat> element"});
  EXPECT_FALSE(db.Modified());
}

TEST(ListImport, ExportWritesOrSaysItCannot) {
  testing::TempFolder folder;
  ChannelDatabase db = testing::BuildDatabase(1, 1, 1);
  ScriptedReporter reporter;
  EXPECT_TRUE(ExportListFile(db, *FindFileFormat("satellites-xml"), folder.File("s.xml"), reporter));
  EXPECT_NE(testing::ReadTestFile(folder.File("s.xml")).find("<sat name=\"Satellite 0\""),
            std::string::npos);
  const std::string bad = folder.File("missing/s.xml");
  EXPECT_FALSE(ExportListFile(db, *FindFileFormat("vdr"), bad, reporter));
  EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{"Can't create file " + bad + "."});
  EXPECT_EQ(ListExportDialog(*FindFileFormat("vdr"), "/x").fileName, "channels.conf");
  // What the writing had to change shows in the status bar.
  ProgramRecord unnamed = db.TvPrograms().front();
  unnamed.SetProgName("");
  db.Replace(ProgramListKind::Tv, db.TvPrograms().begin(), unnamed);
  const std::string vdr = folder.File("channels.conf");
  EXPECT_TRUE(ExportListFile(db, *FindFileFormat("vdr"), vdr, reporter));
  EXPECT_EQ(reporter.StatusTexts().back(),
            vdr + ": 1 programs without a name written as \"Service N\"");
  EXPECT_EQ(ListImportDialog(*FindFileFormat("vdr"), "/x").filters[0].patterns,
            std::vector<std::string>{"*.conf"});
}

}  // namespace
}  // namespace tivane
