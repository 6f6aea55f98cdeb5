// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SafetyCommands.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QProcess>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "DialogAnswer.h"
#include "MainWindowFixture.h"
#include "app/CommandTable.h"
#include "app/HistoryCommands.h"
#include "app/TransferCommands.h"
#include "dialogs/CompareDialog.h"
#include "dialogs/RestoreBackupDialog.h"
#include "files/Backups.h"
#include "files/DbmSave.h"
#include "files/ReceiverBackup.h"
#include "link/TransferImage.h"
#include "support/DatabaseBuilder.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::DialogAnswer;
using testing::ScopedEnv;
using testing::ScriptedReporter;
using testing::TempFolder;

// Carries the path of the list to the child process. Where it is not set, the child's test skips
// itself.
constexpr const char* kChildVariable = "TIVANE_RECOVERY_CHILD";

// Returns the path so that a call can stand inside another one. The check is an EXPECT because
// ASSERT needs a function that returns void.
std::string SaveList(const std::string& path, ChannelDatabase db) {
  EXPECT_TRUE(SaveDbmFile(path, db, nullptr).written);
  return path;
}

// The edits the crash test makes, the same in the crashing editor and in the expected result.
void MakeEdits(ChannelDatabase& db) {
  // Works on a copy and puts it back with Replace. The list needs at least two TV programs: with
  // one, the program renamed here would also be the one removed below.
  ProgramRecord p = db.TvPrograms().front();
  p.SetProgName("Edited");
  p.SetLock(1);
  db.Replace(ProgramListKind::Tv, db.TvPrograms().begin(), p);
  db.Remove(ProgramListKind::Tv, std::prev(db.TvPrograms().end()));
  // These edits go straight to the database and not through a command of the window, so the flag
  // is set here.
  db.SetModified(true);
}

// Waits, with the events running, until `done` holds or five seconds passed.
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) {
    // Handles events for up to 20 ms, then sleeps 10 ms, so timers and process output get through
    // without a busy loop.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    usleep(10000);
  }
  // Asks once more, so a condition met in the last round still counts. The condition therefore
  // runs many times and must bear being repeated.
  return done();
}

class SafetyCommandsTest : public testing::MainWindowTest {
 protected:
  // Declared before the variable that uses its path. Destruction runs the other way, so the
  // environment is put back before the folder goes.
  TempFolder folder;
  // Points the user's data folder into the temporary one, so that the copies a test counts are the
  // ones it made.
  ScopedEnv data{"XDG_DATA_HOME", folder.File("data")};
};

TEST_F(SafetyCommandsTest, RestoreBackupOffersTheCopiesOfTheCurrentFileAndRestoresOne) {
  // The last argument is the number of programs, TV and radio together; the dialog shows it as
  // "10" further down.
  const std::string path = SaveList(folder.File("KANAL.DBM"), testing::BuildDatabase(2, 4, 10));
  // Nothing is current yet: the command says why it cannot list anything.
  window->RunCommand(kCmdRestoreBackup);
  ASSERT_EQ(reporter.MessageTexts().size(), 1u);
  EXPECT_EQ(reporter.MessageTexts()[0], "Open or save a file first: backups are kept per file.");

  window->OpenFileAtStart(path);
  // Drops the earlier messages, so the comparison below sees only what this command reports.
  reporter.Clear();
  window->RunCommand(kCmdRestoreBackup);
  EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{"There is no backup of KANAL.DBM yet."});

  // An edit saved over the file keeps a copy of the file as it was.
  MakeEdits(window->Database());
  reporter.Clear();
  window->RunCommand(kCmdSave);
  // Saving over an existing file is what makes the copy. It holds the list as it was before
  // MakeEdits, with one TV program more than the list now saved.
  ASSERT_EQ(ListBackups(DefaultBackupFolder(), "KANAL.DBM").size(), 1u);
  const int savedTv = window->Database().TvCount();

  // The answer has to be in place before the command runs, because the command returns only after
  // the dialog has been answered.
  DialogAnswer<RestoreBackupDialog> answer(*window, [](RestoreBackupDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Restore backup of KANAL.DBM");
    ASSERT_EQ(dialog.Rows()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.Rows()->topLevelItem(0)->text(4), "10");  // programs of the old file
    // No row is picked first: accepting the dialog as it opens is enough to restore the only copy.
    dialog.accept();
  });
  window->RunCommand(kCmdRestoreBackup);
  EXPECT_TRUE(answer.Opened());
  // MakeEdits removed one TV program before the save, so the restored list has one more than the
  // saved one.
  EXPECT_EQ(window->Database().TvCount(), savedTv + 1);
  // The restored list differs from the file on disk, so it counts as unsaved until the user saves
  // it.
  EXPECT_TRUE(window->Database().Modified());
  EXPECT_EQ(window->CurrentFileName(), path);  // Save goes back over the file
  // One step of the history: undoing it gives the list that was saved.
  EXPECT_EQ(window->History().UndoText(), "&Undo Restore backup");
  window->RunCommand(kCmdUndo);
  EXPECT_EQ(window->Database().TvCount(), savedTv);
}

TEST_F(SafetyCommandsTest, RestoreBackupOffersTheImagesKeptOfTheReceiverOnThePort) {
  // What "Back up the receiver before upload" keeps: the receiver's image as it sent it.
  window->Transfers().SetPort(link::PortFromDevice("/dev/ttyUSB3"));
  const ChannelDatabase receiver = testing::BuildDatabase(2, 3, 8);
  std::string kept, why;
  // On failure the reason comes back in why, which the assertion prints.
  ASSERT_TRUE(SaveReceiverBackup(link::BuildTransferImage(receiver), "/dev/ttyUSB3", kept, why)) << why;

  DialogAnswer<RestoreBackupDialog> answer(*window, [](RestoreBackupDialog& dialog) {
    // The title takes its name from the port's last part: /dev/ttyUSB3 gives receiver-ttyUSB3.bin.
    EXPECT_EQ(dialog.windowTitle(), "Restore backup of receiver-ttyUSB3.bin");
    ASSERT_EQ(dialog.Rows()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.Rows()->topLevelItem(0)->text(4), "8");
    dialog.accept();
  });
  window->RunCommand(kCmdRestoreBackup);  // no file is current: the receiver's copies still are
  EXPECT_TRUE(answer.Opened());
  // The expected satellites go through AsSentToReceiver because the copy was made from a transfer
  // image, not from the database as built.
  EXPECT_EQ(window->Database().Satellites(), link::AsSentToReceiver(receiver).Satellites());
  EXPECT_EQ(window->Database().TvCount() + window->Database().RadioCount(), 8);
  EXPECT_TRUE(window->Database().Modified());
}

TEST_F(SafetyCommandsTest, AllBackupsListsEveryCopyKeptAndOpensAnyOfThem) {
  // A receiver's image from another port, and a copy of another file.
  window->Transfers().SetPort(link::PortFromComIndex(0));
  std::string kept, why;
  ASSERT_TRUE(SaveReceiverBackup(link::BuildTransferImage(testing::BuildDatabase(2, 3, 8)),
                                 "/dev/ttyUSB3", kept, why))
      << why;
  const std::string other = SaveList(folder.File("OTHER.DBM"), testing::BuildDatabase(1, 2, 5));
  ChannelDatabase changed = testing::BuildDatabase(1, 2, 5);
  MakeEdits(changed);
  std::string error;
  // Makes the copy of OTHER.DBM directly, without opening that file in the window, so it belongs
  // to a file that is not current.
  ASSERT_TRUE(BackUpBeforeOverwrite(other, &error)) << error;

  // The current file has no copy of its own: every copy is shown at once.
  window->OpenFileAtStart(SaveList(folder.File("A.DBM"), testing::BuildDatabase(1, 1, 1)));
  std::vector<std::string> sources;
  DialogAnswer<RestoreBackupDialog> answer(*window, [&sources](RestoreBackupDialog& dialog) {
    EXPECT_TRUE(dialog.AllBackups()->isChecked());
    QTreeWidget* rows = dialog.Rows();
    EXPECT_EQ(rows->headerItem()->text(5).toStdString(), "File");
    for (int r = 0; r < rows->topLevelItemCount(); ++r) {
      sources.push_back(rows->topLevelItem(r)->text(5).toStdString());
    }
    // Finds the row by its text in the "File" column, so the test does not depend on the order of
    // the rows.
    const auto found = rows->findItems("receiver on ttyUSB3", Qt::MatchExactly, 5);
    // A failed ASSERT leaves only this lambda, not the test; the dialog is then not accepted and
    // the checks below fail too.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0]->text(4).toStdString(), "8");
    rows->setCurrentItem(found[0]);
    dialog.accept();
  });
  window->RunCommand(kCmdRestoreBackup);
  EXPECT_TRUE(answer.Opened());
  // Sorted because the order of the rows is not what this test is about.
  std::sort(sources.begin(), sources.end());
  EXPECT_EQ(sources, (std::vector<std::string>{"OTHER.DBM", "receiver on ttyUSB3"}));
  EXPECT_EQ(window->Database().TvCount() + window->Database().RadioCount(), 8);
  EXPECT_TRUE(window->Database().Modified());
}

TEST_F(SafetyCommandsTest, CompareKeepsItsReportBesideTheWindowAndSelectsOnEachClick) {
  const ChannelDatabase db = testing::BuildDatabase(1, 2, 6);
  const std::string path = SaveList(folder.File("A.DBM"), db);
  window->OpenFileAtStart(path);
  // The second list starts as a copy of the one in the window, so the two rows changed below are
  // the only differences the report can show.
  ChannelDatabase other = window->Database();
  for (int row : {1, 3}) {
    auto node = std::next(other.TvPrograms().begin(), row);
    ProgramRecord changed = *node;
    // Row 1 gets 6121 and row 3 gets 6123. The second entry of the report must therefore read "102
    // -> 6123".
    changed.SetAudPid(static_cast<uint16_t>(6120 + row));
    other.Replace(ProgramListKind::Tv, node, changed);
  }
  const std::string otherPath = SaveList(folder.File("B.DBM"), other);
  window->show();

  // Queued before the command runs, since the command asks for the file to compare with.
  reporter.QueueFiles({otherPath});
  window->RunCommand(kCmdCompareWithFile);
  // The report is a child of the window and not modal, so the command has returned while it is
  // still open and it can be found here.
  auto* report = window->findChild<CompareDialog*>();
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->isVisible());
  EXPECT_FALSE(report->isModal());
  EXPECT_EQ(report->windowTitle(), "Compare with B.DBM");
  ASSERT_EQ(report->Entries()->count(), 2);
  EXPECT_NE(report->Entries()->item(1)->text().indexOf("AudPid 102 -> 6123"), -1);

  const auto selectedRows = [this] {
    std::vector<int> rows;
    for (const QModelIndex& index : window->ListView()->selectionModel()->selectedRows()) {
      rows.push_back(index.row());
    }
    return rows;
  };
  // Going back to entry 1 shows that each click replaces the selection instead of adding to it.
  // Entry 0 stands for row 1 and entry 1 for row 3, the two rows changed above.
  for (int entry : {1, 0, 1}) {
    report->Entries()->setCurrentRow(entry);
    report->ShowButton()->click();
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(SelectedTreeText(), "All Prog");
    EXPECT_EQ(selectedRows(), std::vector<int>{entry == 0 ? 1 : 3}) << entry;
  }
  report->close();
}

// Run only as the child of the crash test: opens the file, edits, waits for the recovery copy and
// then waits to be killed.
TEST(RecoveryCrash, ChildEditsAndWaitsToBeKilled) {
  const char* file = std::getenv(kChildVariable);
  // In an ordinary run of all tests the variable is missing. Without this skip the test would go
  // on to wait forever.
  if (!file) GTEST_SKIP() << "runs only as the child of the crash test";
  ScriptedReporter reporter;
  MainDialog window(&reporter);
  window.OpenFileAtStart(file);
  MakeEdits(window.Database());
  // The recovery copy is written while the events run, so the child has to keep them going. The
  // path is tested first because it can still be empty.
  ASSERT_TRUE(WaitFor([&] {
    return !window.Safety().Store().Path().empty() &&
           std::filesystem::exists(window.Safety().Store().Path());
  }));
  std::printf("READY\n");
  // Standard output is a pipe here and is buffered. Without the flush, READY would stay in the
  // buffer and the parent would never see it.
  std::fflush(stdout);
  // pause returns after a handled signal, hence the loop. The window is never destroyed, so no
  // orderly end can tidy the recovery copy away.
  for (;;) pause();
}

TEST(RecoveryCrash, WorkOfAKilledEditorIsRestoredByteForByte) {
  TempFolder folder;
  const std::string path = SaveList(folder.File("KANAL.DBM"), testing::BuildDatabase(2, 5, 30));
  // Set before the environment is copied for the child, so both processes use the same state
  // folder and the new window below finds what the child left.
  ScopedEnv state("XDG_STATE_HOME", folder.File("state"));

  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kChildVariable, QString::fromStdString(path));
  environment.insert(QStringLiteral("TIVANE_KEEP_XDG"), QStringLiteral("1"));
  child.setProcessEnvironment(environment);
  // Starts this same test program again; the filter limits it to the one test that plays the
  // crashing editor.
  child.start(QStringLiteral("/proc/self/exe"),
              {QStringLiteral("--gtest_filter=RecoveryCrash.ChildEditsAndWaitsToBeKilled")});
  ASSERT_TRUE(child.waitForStarted());
  QByteArray said;
  // Output can arrive in pieces, so it is collected over the rounds. A child that has already
  // ended stops the wait early instead of using up the five seconds.
  WaitFor([&] {
    said += child.readAllStandardOutput();
    return said.contains("READY") || child.state() == QProcess::NotRunning;
  });
  ASSERT_TRUE(said.contains("READY")) << said.toStdString()
                                      << child.readAllStandardError().toStdString();
  ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
  // Makes sure the child is gone before another window looks for the work it left.
  child.waitForFinished();

  // What the killed editor held: the same file with the same edits.
  ChannelDatabase expected;
  {
    // Opens and edits the file the way the child did, so whatever loading does to the data is part
    // of the expected result too. The database is copied out because this window closes with the
    // block.
    ScriptedReporter quiet;
    MainDialog reference(&quiet);
    reference.OpenFileAtStart(path);
    MakeEdits(reference.Database());
    expected = reference.Database();
  }

  ScriptedReporter reporter;
  // Queued first, because OfferRecoveredWork asks its question and acts on the answer before it
  // returns.
  reporter.QueueAnswer(Answer::Yes);
  MainDialog next(&reporter);
  ASSERT_TRUE(next.OfferRecoveredWork());
  ASSERT_EQ(reporter.Messages().size(), 1u);
  // rfind with position 0 only tests the start of the text, leaving open what follows the bracket.
  EXPECT_EQ(reporter.Messages()[0].text.rfind(
                "Tivane was closed without saving the changes to KANAL.DBM (", 0),
            0u)
      << reporter.Messages()[0].text;
  EXPECT_EQ(reporter.Messages()[0].buttons, Buttons::YesNo);
  EXPECT_TRUE(testing::SameData(next.Database(), expected));
  EXPECT_TRUE(next.Database().Modified());
  // The recovered work keeps the path of the original list, not that of the recovery copy, so Save
  // goes to the user's file.
  EXPECT_EQ(next.CurrentFileName(), path);

  // A clean end removes the copy: the start after that asks nothing.
  next.Safety().EndCleanly();
  ScriptedReporter later;
  MainDialog third(&later);
  EXPECT_FALSE(third.OfferRecoveredWork());
  EXPECT_TRUE(later.Messages().empty());
}

}  // namespace
}  // namespace tivane
