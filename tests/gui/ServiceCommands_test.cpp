// SPDX-License-Identifier: GPL-3.0-or-later
// The service commands on the window's database: the SatcoDX import and Make Default.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <optional>

#include <string>
#include <vector>

#include "DialogAnswer.h"
#include "MainWindowFixture.h"
#include "dialogs/PasswordDialog.h"
#include "export/ExportTexts.h"
#include "export/MakeDefaultPassword.h"
#include "formats/sdx/SdxTexts.h"
#include "support/DatabaseBuilder.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"

namespace tivane::testing {
namespace {

// Drives the SatcoDX import and Make Default commands through the main window, with scripted
// answers in place of a person. A test queues its file choices and button answers first, then runs
// the command, because the command asks its questions while it runs; messages, count panes, tree
// and database are read back afterwards. Service mode is switched on before a test body starts.
// Tests that go through several answers build a new reporter and dialog for each case, so messages
// and data do not carry over.
class ServiceCommandsTest : public MainWindowTest {
 protected:
  ServiceCommandsTest() { window->SetServiceMode(true); }

  // A file of two TV programs on one new satellite "SDXSAT" and one radio program.
  std::string TwoTvOneRadioFile(const std::string& name) {
    // The radio program is copied from the first TV program and so shares its satellite and
    // transponder; only the second TV program gets its own frequency. Three programs therefore
    // give Sat:1 Tp:2 TV:2 Radio:1.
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
  // Clearing the flag after the assignment makes a later Modified() tell only what the command
  // under test did. The assignment goes straight to the database, so the tree is rebuilt by hand.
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
  EXPECT_TRUE(FindTreeItem("1.SDXSAT").isValid());
  EXPECT_TRUE(window->Database().Modified());
  EXPECT_EQ(reporter.StatusTexts().back(), sdx_texts::kOpenedStatus);
}

TEST_F(ServiceCommandsTest, TheAddOrReplaceQuestionDecidesWhatHappensToTheCurrentData) {
  struct Case {
    Answer answer;
    const char* counts;
    bool sdxSatelliteInTree;
  };
  // The start is 2 satellites, 4 transponders, 4 TV and no radio programs; the file holds 1, 2, 2
  // and 1. Yes adds them (2+1, 4+2, 4+2, 0+1), No leaves only the file's content, and Cancel keeps
  // the start as it was.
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
    QAbstractItemModel* tree = dialog.Tree()->model();
    // Tree labels carry a number before the name, as in "1.SDXSAT", and after an add that number
    // need not be 1, so only the end is matched. One hit is enough.
    const bool found = !tree->match(tree->index(0, 0), Qt::DisplayRole, "SDXSAT", 1,
                                    Qt::MatchEndsWith | Qt::MatchRecursive)
                            .isEmpty();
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
    // The unreadable file comes first, so the answer decides whether the good one behind it is
    // reached: Yes ends with its 1 satellite, No with 0.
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
  // The one dialog counted here is the cancelled one from above; a second would mean that the
  // import had asked for files during the transfer.
  EXPECT_EQ(reporter.FileDialogs().size(), 1u);
  window->SetTransferring(false);
}

// Answers the password dialog of `window` when it opens: types `entry` and presses OK, or closes
// it.
DialogAnswer<PasswordDialog> AnswerPassword(MainDialog& window, std::optional<std::string> entry) {
  // An absent entry closes the dialog, while an empty string is typed and confirmed with OK, which
  // is a separate case. The entry is captured by value because the callback runs after this
  // function has returned.
  return DialogAnswer<PasswordDialog>(window, [entry](PasswordDialog& dialog) {
    if (!entry) return dialog.reject();
    dialog.PasswordEdit()->setText(QString::fromStdString(*entry));
    dialog.accept();
  });
}

class MakeDefaultTest : public ServiceCommandsTest {
 protected:
  MakeDefaultTest() {
    qunsetenv(kMakeDefaultPasswordVariable);
    // The fixed time makes the file names predictable: 2026-03-15 10:07 becomes 260315_1007.
    window->SetClock([] { return LocalTime{2026, 3, 15, 10, 7, 0}; });
    window->SetFolderChooser([this](const std::string& start) -> std::optional<std::string> {
      chooserStarts.push_back(start);
      return chosenFolder;
    });
    LoadDatabase(BuildDatabase(2, 3, 4, /*shuffle=*/true));
  }
  std::vector<std::string> Written() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(output.Path())) {
      names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives its entries in no particular order, so they are sorted before a
    // comparison.
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder output;
  // Must stay below output, whose path it reads: members are initialised in the order of their
  // declaration.
  std::optional<std::string> chosenFolder = output.Path();
  std::vector<std::string> chooserStarts;
};

TEST_F(MakeDefaultTest, TheRightPasswordThenAFolderWritesTheThreeFiles) {
  const auto password = AnswerPassword(*window, "vesta");
  window->MenuAction(kCmdMakeDefault)->trigger();
  EXPECT_TRUE(password.Opened());
  EXPECT_EQ(chooserStarts, std::vector<std::string>{QDir::currentPath().toStdString()});
  EXPECT_EQ(Written(), (std::vector<std::string>{"PROG_260315_1007.bin", "PROG_260315_1007.c",
                                                 "SAT_TP_260315_1007.c"}));
  EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{export_texts::kCreatedSuccessfully});
  // The lists were normalised and the tree shows them again.
  ChannelDatabase normalised = BuildDatabase(2, 3, 4, true);
  // This copy is built with the fixture's own arguments, so once normalised its transponder order
  // is the one expected in the window's database.
  normalised.Normalize(TransponderOrder::AsListed);
  std::vector<uint16_t> order, expected;
  for (const auto& tp : window->Database().Transponders()) order.push_back(tp.TpID());
  for (const auto& tp : normalised.Transponders()) expected.push_back(tp.TpID());
  EXPECT_EQ(order, expected);
  EXPECT_GT(TreeTopLevelRows(), 0);
}

TEST_F(MakeDefaultTest, AWrongPasswordOrAClosedDialogOrNoFolderWritesNothing) {
  struct Case {
    std::optional<std::string> entry;
    bool folderChosen;
    std::vector<std::string> messages;
    size_t folderQuestions;
  };
  // "Vesta" differs from the right password only in its capital, so case has to count. The number
  // of folder questions shows the order of steps: it stays 0 until the password is right, and a
  // refused folder then ends the command without a message.
  const Case cases[] = {
      {std::string("Vesta"), true, {"Password Error!"}, 0},
      {std::string(""), true, {"Password Error!"}, 0},
      {std::nullopt, true, {}, 0},
      {std::string("vesta"), false, {}, 1},
  };
  for (const Case& c : cases) {
    ScriptedReporter answers;
    MainDialog dialog(&answers);
    dialog.SetServiceMode(true);
    dialog.Database() = BuildDatabase(1, 1, 1);
    size_t questions = 0;
    dialog.SetFolderChooser([&](const std::string&) -> std::optional<std::string> {
      ++questions;
      if (!c.folderChosen) return std::nullopt;
      return output.Path();
    });
    const auto password = AnswerPassword(dialog, c.entry);
    dialog.RunCommand(kCmdMakeDefault);
    EXPECT_TRUE(password.Opened());
    EXPECT_EQ(answers.MessageTexts(), c.messages) << c.entry.value_or("(closed)");
    EXPECT_EQ(questions, c.folderQuestions) << c.entry.value_or("(closed)");
    EXPECT_TRUE(Written().empty()) << c.entry.value_or("(closed)");
  }
}

}  // namespace
}  // namespace tivane::testing
