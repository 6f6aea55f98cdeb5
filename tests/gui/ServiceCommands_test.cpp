// The service commands on the window's database: the SatcoDX import and Make Default.
#include <gtest/gtest.h>

#include <QLabel>

#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "sdx/SdxTexts.h"
#include "support/DatabaseBuilder.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"

namespace tivane::testing {
namespace {

class ServiceCommandsTest : public MainWindowTest {
 protected:
  ServiceCommandsTest() { window->SetServiceMode(true); }

  // A file of two TV programs on one new satellite "SDXSAT" and one radio program.
  std::string TwoTvOneRadioFile(const std::string& name) {
    SdxFields tv;
    tv.satelliteName = "SDXSAT";
    SdxFields tv2 = tv;
    tv2.frequencyKhz = 12551500;
    tv2.nameFirst = "SECOND";
    SdxFields radio = tv;
    radio.serviceType = 'R';
    radio.nameFirst = "RADIO";
    return folder.Write(name, SdxFileText({tv, tv2, radio}, "\r\n"));
  }
  std::string Counts() {
    std::string counts;
    for (int i = 0; i < 4; ++i) counts += window->CountPane(i)->text().toStdString() + " ";
    return counts;
  }
  void LoadDatabase(const ChannelDatabase& db) {
    window->Database() = db;
    window->Database().SetModified(false);
    window->RebuildTree();
  }

  TempFolder folder;
};

TEST_F(ServiceCommandsTest, ImportSatcoDxIntoAnEmptyDatabaseAsksNothingAndRebuildsTheTree) {
  reporter.QueueFiles({TwoTvOneRadioFile("a.sdx")});
  window->MenuAction(kCmdImportSdx)->trigger();
  ASSERT_EQ(reporter.FileDialogs().size(), 1u);
  EXPECT_TRUE(reporter.FileDialogs()[0].multiple);
  EXPECT_EQ(reporter.FileDialogs()[0].filters[0].description, "SdxType Files (*.sdx)");
  EXPECT_TRUE(reporter.Messages().empty());
  EXPECT_EQ(Counts(), "Sat:1 Tp:2 TV:2 Radio:1 ");
  EXPECT_NE(FindTreeItem("1.SDXSAT"), nullptr);
  EXPECT_TRUE(window->Database().Modified());
  EXPECT_EQ(reporter.StatusTexts().back(), sdx_texts::kOpenedStatus);
}

TEST_F(ServiceCommandsTest, TheAddOrReplaceQuestionDecidesWhatHappensToTheCurrentData) {
  struct Case {
    Answer answer;
    const char* counts;
    bool sdxSatelliteInTree;
  };
  const Case cases[] = {
      {Answer::Yes, "Sat:3 Tp:6 TV:6 Radio:1 ", true},
      {Answer::No, "Sat:1 Tp:2 TV:2 Radio:1 ", true},
      {Answer::Cancel, "Sat:2 Tp:4 TV:4 Radio:0 ", false},
  };
  for (const Case& c : cases) {
    ScriptedReporter answers;
    MainDialog dialog(&answers);
    dialog.SetServiceMode(true);
    dialog.Database() = BuildDatabase(2, 4, 4);
    dialog.RebuildTree();
    answers.QueueFiles({TwoTvOneRadioFile("a.sdx")});
    answers.QueueAnswer(c.answer);
    dialog.RunCommand(kCmdImportSdx);
    ASSERT_FALSE(answers.Messages().empty());
    EXPECT_EQ(answers.Messages()[0].text, sdx_texts::kAddOrReplace);
    EXPECT_EQ(answers.Messages()[0].buttons, Buttons::YesNoCancel);
    std::string counts;
    for (int i = 0; i < 4; ++i) counts += dialog.CountPane(i)->text().toStdString() + " ";
    EXPECT_EQ(counts, c.counts) << static_cast<int>(c.answer);
    const bool found =
        !dialog.Tree()->findItems("SDXSAT", Qt::MatchEndsWith | Qt::MatchRecursive).isEmpty();
    EXPECT_EQ(found, c.sdxSatelliteInTree) << static_cast<int>(c.answer);
    EXPECT_TRUE(dialog.Database().Modified());  // set as soon as files were chosen
  }
}

TEST_F(ServiceCommandsTest, AFileThatCannotBeReadAsksWhetherToGoOn) {
  const std::string missing = folder.File("missing.sdx");
  for (const Answer goOn : {Answer::Yes, Answer::No}) {
    ScriptedReporter answers;
    MainDialog dialog(&answers);
    dialog.SetServiceMode(true);
    answers.QueueFiles({missing, TwoTvOneRadioFile("b.sdx")});
    answers.QueueAnswer(goOn);
    dialog.RunCommand(kCmdImportSdx);
    ASSERT_EQ(answers.Messages().size(), 2u);
    EXPECT_EQ(answers.Messages()[0].text, "SatDX file " + missing + " not found.");
    EXPECT_EQ(answers.Messages()[0].icon, Icon::Error);
    EXPECT_EQ(answers.Messages()[1].text, "Conntinue read the files left?");
    EXPECT_EQ(answers.Messages()[1].buttons, Buttons::YesNo);
    EXPECT_EQ(dialog.Database().SatelliteCount(), goOn == Answer::Yes ? 1 : 0);
  }
}

TEST_F(ServiceCommandsTest, ImportSatcoDxDoesNothingWhileATransferRunsOrWhenCancelled) {
  LoadDatabase(BuildDatabase(1, 1, 1));
  reporter.QueueFiles({});  // the dialog is cancelled
  window->RunCommand(kCmdImportSdx);
  EXPECT_FALSE(window->Database().Modified());
  EXPECT_TRUE(reporter.Messages().empty());

  window->SetTransferring(true);
  reporter.QueueFiles({TwoTvOneRadioFile("a.sdx")});
  window->RunCommand(kCmdImportSdx);
  EXPECT_EQ(reporter.FileDialogs().size(), 1u);
  window->SetTransferring(false);
}

}  // namespace
}  // namespace tivane::testing
