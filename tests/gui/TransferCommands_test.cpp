// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TransferCommands.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "GuiWait.h"
#include "MainWindowFixture.h"
#include "app/ReceiverLabelField.h"
#include "app/ServiceTexts.h"
#include "common/InputBytes.h"
#include "common/Sha256.h"
#include "files/ServiceLog.h"
#include "dialogs/ComPortDialog.h"
#include "link/LinkTexts.h"
#include "support/DatabaseBuilder.h"
#include "support/PtyPeer.h"
#include "app/EditorSettings.h"
#include "files/Backups.h"
#include "support/ScopedEnv.h"
#include "support/SimProcess.h"
#include "support/TempFolder.h"
#include "ui/CProgressBar.h"
#include "ui/FlatToolBar.h"

namespace tivane::testing {
namespace {

using namespace std::chrono_literals;

// Every record of the four lists, byte for byte, in list order.
std::vector<uint8_t> ListBytes(const ChannelDatabase& db) {
  std::vector<uint8_t> bytes;
  // Generic, because the four lists hold different record types; a record just has to offer
  // Bytes().
  auto append = [&bytes](const auto& list) {
    for (const auto& record : list) {
      bytes.insert(bytes.end(), record.Bytes().begin(), record.Bytes().end());
    }
  };
  append(db.Satellites());
  append(db.Transponders());
  append(db.TvPrograms());
  append(db.RadioPrograms());
  return bytes;
}

// Holds the steps the transfer tests share. A typical test loads a database, sets the port, queues
// the answers the reporter will give, runs a command and then waits for idle before it looks at
// the outcome. Answers must be queued before the command runs, since the prompt comes up while the
// command is being handled.
class TransferCommandsTest : public MainWindowTest {
 protected:
  // Runs before each test body, so the fixture's window is in service mode from the start. Tests
  // that build a MainDialog of their own have to switch it on themselves.
  TransferCommandsTest() { window->SetServiceMode(true); }

  TransferCommands& Transfers() { return window->Transfers(); }
  bool ButtonEnabled(int id) { return window->ToolBar()->Button(id)->isEnabled(); }
  // The toolbar's transfer buttons as "To DVB, From DVB, Upgrade SW, Cancel": + or -.
  std::string TransferButtons() {
    std::string states;
    // The order of the ids fixes the order of the signs: an idle window in these tests reads
    // "+++-", a running transfer "---+".
    for (int id : {kCmdToDvb, kCmdFromDvb, kCmdUpgradeSw, kCmdCancelTransfer}) {
      states += ButtonEnabled(id) ? '+' : '-';
    }
    return states;
  }
  // A command can return while its transfer is still running, so outcome, messages and buttons are
  // settled only after this has returned true. False means the time ran out with the transfer
  // still going, which is why callers check the result.
  bool WaitForIdle(std::chrono::milliseconds timeout = 20s) {
    return WaitUntil([this] { return !window->IsTransferring(); }, timeout);
  }
  void LoadDatabase(const ChannelDatabase& db) {
    // The tree is rebuilt after the data is replaced, so that the window does not go on showing
    // rows of the former database.
    window->Database() = db;
    window->RebuildTree();
  }
  static link::PortName Device(const std::string& path) { return link::PortFromDevice(path); }
};

TEST_F(TransferCommandsTest, StopWaitingForASilentReceiverIsAnOptionThatIsKept) {
  TempFolder folder;
  const QString file = QString::fromStdString(folder.File("t.conf"));
  // Settings in the temporary folder keep the option's starting state independent of what other
  // runs have stored, and let the last line read the same file again.
  window->UseSettings(std::make_unique<EditorSettings>(file));
  EXPECT_FALSE(window->MenuAction(kCmdLimitSilentWaits)->isChecked());  // the protocol as it is
  window->RunCommand(kCmdLimitSilentWaits);
  EXPECT_TRUE(window->MenuAction(kCmdLimitSilentWaits)->isChecked());
  EXPECT_TRUE(Transfers().LimitSilentWaits());
  Transfers().SetTiming({0.1});  // a test's scale leaves the limit alone
  EXPECT_TRUE(Transfers().LimitSilentWaits());
  // A second EditorSettings on the same path shows that the choice reached the file and does not
  // live just in the window's own object.
  EXPECT_TRUE(EditorSettings(file).LimitSilentWaits());
}

TEST_F(TransferCommandsTest, ToDvbWithoutSatellitesDoesNothing) {
  // No answer is queued and no database loaded: the command has to stop before it asks anything,
  // so even a prompt would fail the test.
  window->RunCommand(kCmdToDvb);
  EXPECT_TRUE(reporter.Messages().empty());
  EXPECT_FALSE(window->IsTransferring());
}

TEST_F(TransferCommandsTest, EachStartCommandAsksFirstAndNoStartsNothing) {
  struct Case {
    int command;
    bool withSatellites;
    const char* prompt;
  };
  const Case cases[] = {
      {kCmdToDvb, true,
       "Current data in the DVB will be replaced,are you sure to continue?\n"
       "If 'YES' selected,Please restart your STB!"},
      {kCmdFromDvb, true,
       "Current data will be replaced,are you sure?\n"
       "If 'YES' selected,Please input '729' on your STB under STANDBY mode!"},
      {kCmdFromDvb, false,
       "Download data from DVB?\n"
       "If 'YES' selected,Please input '729' on your STB under STANDBY mode!"},
      {kCmdUpgradeSw, false,
       "Current software in the DVB will be replaced,are you sure?\n"
       "If 'YES' selected and the upgraded file is ready,Please restart your STB!"},
  };
  for (const Case& c : cases) {
    // A fresh reporter and dialog for each case, so that the message count of 1 and Messages()[0]
    // belong to this case's command alone.
    ScriptedReporter answers;
    MainDialog dialog(&answers);
    dialog.SetServiceMode(true);
    // From DVB words its question by whether there is data to lose: with satellites it warns of
    // replacing them, without it just asks whether to download.
    if (c.withSatellites) dialog.Database() = BuildDatabase(1, 1, 1);
    answers.QueueAnswer(Answer::No);
    dialog.RunCommand(c.command);
    // Exactly one message also shows that nothing, not even an error box, followed the No.
    ASSERT_EQ(answers.Messages().size(), 1u) << c.prompt;
    EXPECT_EQ(answers.Messages()[0].text, c.prompt);
    EXPECT_EQ(answers.Messages()[0].icon, Icon::Question);
    EXPECT_EQ(answers.Messages()[0].buttons, Buttons::YesNo);
    EXPECT_FALSE(dialog.IsTransferring()) << c.prompt;
  }
}

TEST_F(TransferCommandsTest, APortThatCannotBeOpenedShowsTheMessageAndLeavesTheButtons) {
  LoadDatabase(BuildDatabase(1, 1, 1));
  // The device path and the label differ on purpose: the message below has to name the port by its
  // label, COM1, and not by the path that failed to open.
  Transfers().SetPort({"/dev/tivane-no-such-port", "COM1", true});
  // Taken while idle, so the comparison at the end holds whatever the buttons' idle state is for
  // this database.
  const std::string before = TransferButtons();
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdToDvb);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(reporter.MessageTexts().back(),
            "Open COM1 faild. Make sure the COM can work well and is not be using.\n"
            "There is no such device.");
  EXPECT_EQ(reporter.Messages().back().icon, Icon::Error);
  EXPECT_EQ(TransferButtons(), before);
  EXPECT_FALSE(Transfers().LastOutcome().portOpened);
}

TEST_F(TransferCommandsTest, CancelWhileWaitingForTheGreetingRestoresTheButtonsAndClosesThePort) {
  PtyPeer receiver;  // never greets
  LoadDatabase(BuildDatabase(2, 3, 4));
  Transfers().SetPort(Device(receiver.SlavePath()));
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdToDvb);
  // The prompt's Yes does not mean the port is open yet. One descriptor on the peer's slave side
  // shows that the transfer has got that far; looking at the buttons or cancelling earlier would
  // test a different moment.
  ASSERT_TRUE(WaitUntil([&] { return OpenDescriptorsOn(receiver.SlavePath()) == 1; }));
  EXPECT_EQ(TransferButtons(), "---+");
  EXPECT_TRUE(MenuEnabledAfterOpening(kCmdCancelTransfer));

  // Triggers the toolbar's own button instead of calling RunCommand, so the way from the button to
  // the cancel is covered too.
  window->ToolBar()->Button(kCmdCancelTransfer)->trigger();
  EXPECT_TRUE(WaitForIdle(3s));  // far below the greeting's own time-out
  EXPECT_EQ(TransferButtons(), "+++-");
  EXPECT_FALSE(MenuEnabledAfterOpening(kCmdCancelTransfer));
  // The count goes from 1 back to 0, so the port is closed by the time the window reports itself
  // idle.
  EXPECT_EQ(OpenDescriptorsOn(receiver.SlavePath()), 0);
  EXPECT_EQ(reporter.MessageTexts().back(), link::text::kHandshakeFailed2);
  EXPECT_FALSE(Transfers().LastOutcome().result.completed);
}

TEST_F(TransferCommandsTest, AnIncompleteTransferSaysHowItEndedUntilTheNextCommand) {
  enum class End { Cancelled, Refused, NoPort };
  const struct {
    End end;
    const char* status;
  } cases[] = {
      {End::Cancelled, "Transfer cancelled."},  // while waiting for the greeting
      {End::Refused, "Transfer failed."},       // the receiver answers the handshake wrongly
      {End::NoPort, "Transfer failed."},
  };
  for (const auto& c : cases) {
    // Both peers are made in every round, and the switch below picks the one the port leads to. In
    // the NoPort round neither is used.
    PtyPeer silent;  // never greets
    SimProcess refusing(TIVANE_SIM_PATH, {"--role", "upload", "--baud", "0", "--boot-delay", "50",
                                          "--bad-handshake"});
    ASSERT_TRUE(refusing.Ready()) << refusing.Log();
    LoadDatabase(BuildDatabase(1, 1, 1));
    Transfers().SetTiming({0.1});
    switch (c.end) {
      case End::Cancelled:
        Transfers().SetPort(Device(silent.SlavePath()));
        break;
      case End::Refused:
        Transfers().SetPort(Device(refusing.Device()));
        break;
      case End::NoPort:
        Transfers().SetPort({"/dev/tivane-no-such-port", "COM1", true});
        break;
    }
    // The window and reporter are shared by the three rounds. Without the clearing, an earlier
    // round's status text could satisfy the check on the last one.
    reporter.Clear();
    reporter.QueueAnswer(Answer::Yes);
    window->RunCommand(kCmdToDvb);
    if (c.end == End::Cancelled) {
      // Cancelling waits for the open port, so that the transfer is ended while it waits for the
      // greeting and not before it has begun.
      ASSERT_TRUE(WaitUntil([&] { return OpenDescriptorsOn(silent.SlavePath()) == 1; }));
      window->RunCommand(kCmdCancelTransfer);
    }
    ASSERT_TRUE(WaitForIdle()) << c.status << refusing.Log();
    ASSERT_FALSE(reporter.StatusTexts().empty()) << c.status;
    EXPECT_EQ(reporter.StatusTexts().back(), c.status);
    // A transfer that did not complete leaves the progress at its start.
    EXPECT_EQ(reporter.LastProgressPos(), 0) << c.status;

    // Stands for any next command: its run replaces the ending's text with an empty status.
    window->RunCommand(kCmdSortTransponder);
    EXPECT_EQ(reporter.StatusTexts().back(), "") << c.status;
  }
}

TEST_F(TransferCommandsTest, ClosingTheWindowDuringATransferCancelsAndWaitsForTheWorker) {
  PtyPeer receiver;
  LoadDatabase(BuildDatabase(1, 1, 1));
  Transfers().SetPort(Device(receiver.SlavePath()));
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdToDvb);
  ASSERT_TRUE(WaitUntil([&] { return OpenDescriptorsOn(receiver.SlavePath()) == 1; }));
  // Drops the To DVB prompt, so that Messages()[0] below is the question asked by the closing. The
  // next answer must be queued after this.
  reporter.Clear();
  reporter.QueueAnswer(Answer::Yes);  // stop it and close
  window->close();
  // Checked straight after close() with no waiting in between: closing has to return with the
  // transfer already ended and the port closed.
  EXPECT_FALSE(window->IsTransferring());
  EXPECT_EQ(OpenDescriptorsOn(receiver.SlavePath()), 0);
  ASSERT_FALSE(reporter.Messages().empty());
  EXPECT_EQ(reporter.Messages()[0].text, "A transfer is running. Stop it and close the window?");
  EXPECT_EQ(reporter.Messages()[0].icon, Icon::Question);
  EXPECT_EQ(reporter.Messages()[0].buttons, Buttons::YesNo);
}

TEST_F(TransferCommandsTest, ClosingDuringATransferAnsweredNoKeepsTheTransferAndTheWindow) {
  PtyPeer receiver;  // never greets, so the upload keeps waiting
  LoadDatabase(BuildDatabase(1, 1, 1));
  window->Database().SetModified(false);  // nothing unsaved: no save question would stop a close
  Transfers().SetPort(Device(receiver.SlavePath()));
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdToDvb);
  ASSERT_TRUE(WaitUntil([&] { return OpenDescriptorsOn(receiver.SlavePath()) == 1; }));
  // The window must be visible beforehand, or isVisible() after the refused close would prove
  // nothing.
  window->show();
  reporter.Clear();
  reporter.QueueAnswer(Answer::No);
  // QWidget::close() returns false when the close event was ignored, which is how the No shows
  // here.
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->IsTransferring());
  EXPECT_EQ(OpenDescriptorsOn(receiver.SlavePath()), 1);
  EXPECT_EQ(reporter.MessageTexts(),
            (std::vector<std::string>{"A transfer is running. Stop it and close the window?"}));
  // Ends the transfer that the No kept alive while its peer still exists, since locals such as the
  // receiver go at the end of the test.
  window->RunCommand(kCmdCancelTransfer);
  EXPECT_TRUE(WaitForIdle(3s));
}

TEST_F(TransferCommandsTest, ToDvbWithErrorsAsksWhetherToSendAndShowsTheFirstFindings) {
  ChannelDatabase clash = BuildCleanList();
  ProgramRecord p = clash.TvPrograms().front();
  // Giving the first TV program one PID for both video and audio makes a single error in an
  // otherwise clean list, so the text below can name one finding exactly.
  p.SetAudPid(p.VidPid());
  clash.Replace(ProgramListKind::Tv, clash.TvPrograms().begin(), p);
  for (const Answer first : {Answer::No, Answer::Yes}) {
    ScriptedReporter answers;
    MainDialog dialog(&answers);
    dialog.SetServiceMode(true);
    dialog.Database() = clash;
    answers.QueueAnswer(first);
    // Queued in both rounds but needed just in the Yes round, where it stops the upload at the
    // usual prompt. In the No round it is left over and goes away with that round's reporter.
    answers.QueueAnswer(Answer::No);  // the To DVB prompt, when it comes
    dialog.RunCommand(kCmdToDvb);
    ASSERT_GE(answers.Messages().size(), 1u);
    EXPECT_EQ(answers.Messages()[0].text,
              "The list has 1 errors. Send it anyway?\n\n"
              "error: TV 1 \"Das Erste\", VidPid: the video PID 101 is also the audio PID");
    EXPECT_EQ(answers.Messages()[0].icon, Icon::Warning);
    EXPECT_EQ(answers.Messages()[0].buttons, Buttons::YesNo);
    // Yes goes on to the usual question; No ends there.
    EXPECT_EQ(answers.Messages().size(), first == Answer::Yes ? 2u : 1u);
    EXPECT_FALSE(dialog.IsTransferring());
  }
}

TEST_F(TransferCommandsTest, AWindowUploadGoesIntoTheServiceLog) {
  TempFolder folder;
  // Set before the upload, so that DefaultServiceLogPath() leads into the temporary folder both
  // when the window writes and when the test reads. Hence the log holds exactly one record
  // afterwards.
  const ScopedEnv data("XDG_DATA_HOME", folder.File("data"));
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--baud", "0", "--boot-delay", "50"});
  ASSERT_TRUE(sim.Ready()) << sim.Log();
  LoadDatabase(BuildDatabase(2, 4, 9));
  Transfers().SetPort(Device(sim.Device()));
  Transfers().SetTiming({0.1});
  // The receiver's label as typed into the Transfer menu's field.
  QTest::keyClicks(window->ReceiverLabel()->Field(), "Shop 4");
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdToDvb);
  ASSERT_TRUE(WaitForIdle()) << sim.Log();
  ASSERT_TRUE(Transfers().LastOutcome().result.completed) << sim.Log();
  // The window can be done before the simulator has written down what it received, so the test
  // waits for that file before reading it.
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(sim.SavePath()); }, 5s));
  std::vector<uint8_t> sent;
  ASSERT_TRUE(ReadWholeFile(sim.SavePath(), sent));

  ServiceLogContents log;
  ASSERT_TRUE(ReadServiceLog(DefaultServiceLogPath(), log, nullptr));
  ASSERT_EQ(log.records.size(), 1u);
  const ServiceRecord& r = log.records.front();
  EXPECT_EQ(r.direction, "upload");
  EXPECT_EQ(r.result, "ok");
  EXPECT_EQ(r.port, sim.Device());
  // The hash is worked out from the bytes the simulator saved, so the log is compared with what
  // arrived and not with the window's own idea of it.
  EXPECT_EQ(r.sha256, Sha256Hex(sent.data(), sent.size()));
  // BuildDatabase(2, 4, 9) makes nine programs, shared out between the TV and the radio list.
  EXPECT_EQ(r.tv + r.radio, 9);
  EXPECT_EQ(r.label, "Shop 4");
}

TEST_F(TransferCommandsTest, UploadsToTheSimulatorAndDownloadsTheSameListsBack) {
  // Satellites and transponders as imported ones hold them: the upload marks Spare with 0xFF.
  ChannelDatabase original = BuildDatabase(3, 12, 40);
  // Each satellite is copied, changed and put back with Replace, then the transponders likewise.
  // With Spare already 0xFF, the bytes read back at the end can equal the original's without
  // exception.
  for (auto node = original.Satellites().begin(); node != original.Satellites().end(); ++node) {
    SatelliteRecord record = *node;
    record.SetSpare(0xFF);
    original.Replace(node, record);
  }
  for (auto node = original.Transponders().begin(); node != original.Transponders().end(); ++node) {
    TransponderRecord record = *node;
    record.SetSpare(0xFF);
    original.Replace(node, record);
  }
  TempFolder kept;
  const std::string image = kept.File("uploaded.bin");
  {
    SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--baud", "0", "--boot-delay", "50"});
    ASSERT_TRUE(sim.Ready()) << sim.Log();
    LoadDatabase(original);
    Transfers().SetPort(Device(sim.Device()));
    Transfers().SetTiming({0.1});
    reporter.QueueAnswer(Answer::Yes);
    window->RunCommand(kCmdToDvb);
    ASSERT_TRUE(WaitForIdle()) << sim.Log();
    ASSERT_TRUE(Transfers().LastOutcome().result.completed) << sim.Log();
    EXPECT_EQ(reporter.MessageTexts().back(), link::text::kDoNotTurnOff);
    EXPECT_GT(reporter.ProgressUpper(), 0);
    // Positions count from zero, so a finished transfer stands at the upper limit less one: with
    // an upper limit of 100 that is 99.
    EXPECT_EQ(reporter.LastProgressPos(), reporter.ProgressUpper() - 1);
    EXPECT_EQ(TransferButtons(), "+++-");
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(sim.SavePath()); }, 5s));
    // Copied into this test's folder, because the second simulator has to serve the image after
    // the first one has ended with this block.
    std::filesystem::copy_file(sim.SavePath(), image);
  }

  // A different, smaller list takes the place of the uploaded one. Were the original still loaded,
  // the comparison after the download would pass even if nothing had arrived.
  LoadDatabase(BuildDatabase(1, 1, 1));
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "download", "--baud", "0", "--image", image});
  ASSERT_TRUE(sim.Ready()) << sim.Log();
  Transfers().SetPort(Device(sim.Device()));
  Transfers().SetTiming({0.1});
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdFromDvb);
  ASSERT_TRUE(WaitForIdle()) << sim.Log();
  ASSERT_TRUE(Transfers().LastOutcome().result.completed) << sim.Log();
  // The last message is still the prompt, so a successful download adds no box of its own.
  EXPECT_EQ(reporter.MessageTexts().back(), service_texts::kFromDvbReplacePrompt);
  EXPECT_EQ(ListBytes(window->Database()), ListBytes(original));
  // Downloaded data counts as a change, as it has not been saved to a file yet.
  EXPECT_TRUE(window->Database().Modified());
  EXPECT_EQ(window->CountPane(2)->text().toStdString(), "TV:" + std::to_string(original.TvCount()));
  EXPECT_GT(TreeTopLevelRows(), 0);
  EXPECT_EQ(TransferButtons(), "+++-");
}

TEST_F(TransferCommandsTest, ToDvbBacksUpTheReceiverFirstAndChecksWhatItHoldsAfterwards) {
  TempFolder folder;
  ScopedEnv data("XDG_DATA_HOME", folder.File("data"));
  // The options are remembered: in a settings file of this test's own.
  window->UseSettings(std::make_unique<EditorSettings>(QString::fromStdString(folder.File("t.conf"))));
  const std::string store = folder.File("receiver.bin");
  // Builds the simulator's arguments around one store file. Both simulators in this test use it,
  // so the list the first upload leaves behind is the one the second session finds and backs up.
  const auto stored = [&](std::vector<std::string> more) {
    std::vector<std::string> args = {"--role", "receiver", "--store", store, "--baud", "0",
                                     "--boot-delay", "50"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  {
    // The options are off at first; the receiver keeps what a plain To DVB gives it.
    EXPECT_FALSE(window->MenuAction(kCmdVerifyAfterUpload)->isChecked());
    // Lives in an inner block so that this simulator has ended before another one opens the same
    // store.
    SimProcess sim(TIVANE_SIM_PATH, stored({}));
    ASSERT_TRUE(sim.Ready()) << sim.Log();
    LoadDatabase(BuildDatabase(1, 2, 5));
    Transfers().SetPort(Device(sim.Device()));
    Transfers().SetTiming({0.1});
    reporter.QueueAnswer(Answer::Yes);
    window->RunCommand(kCmdToDvb);
    ASSERT_TRUE(WaitForIdle()) << sim.Log();
  }
  // Both options are switched on after the first upload, which must stay a plain one: the backup
  // folder then holds just the copy made by the second.
  window->RunCommand(kCmdVerifyAfterUpload);
  window->RunCommand(kCmdBackUpBeforeUpload);
  EXPECT_TRUE(window->MenuAction(kCmdVerifyAfterUpload)->isChecked());
  EXPECT_TRUE(Transfers().BackUpBeforeUpload());

  SimProcess sim(TIVANE_SIM_PATH, stored({}));
  ASSERT_TRUE(sim.Ready()) << sim.Log();
  // Nine programs against the five of the first upload, so the count at the end tells the two
  // lists apart.
  const ChannelDatabase second = BuildDatabase(2, 4, 9);
  LoadDatabase(second);
  Transfers().SetPort(Device(sim.Device()));
  Transfers().SetTiming({0.1});
  reporter.Clear();
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdToDvb);
  // Allows more than the usual 20 seconds, because this session reads the old list, sends the new
  // one and then checks what the receiver holds.
  ASSERT_TRUE(WaitForIdle(60s)) << sim.Log();
  EXPECT_EQ(reporter.MessageTexts().back(), "Verified: the receiver holds exactly what was sent.")
      << sim.Log();
  // The receiver's old list went into the backups; the window's data is still the sent list.
  const std::vector<BackupEntry> kept = ListBackups(DefaultBackupFolder());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].fileName.rfind("receiver-", 0), 0u);
  // Nine and not five: neither reading the old list nor checking the new one may load the
  // receiver's data into the window.
  EXPECT_EQ(window->Database().TvCount() + window->Database().RadioCount(), 9);
}

TEST_F(TransferCommandsTest, AReceiverListThatCannotBeReadForTheBackupSaysNothingWasSent) {
  TempFolder folder;
  ScopedEnv data("XDG_DATA_HOME", folder.File("data"));
  const std::string store = folder.File("receiver.bin");
  const std::vector<std::string> receiver = {"--role", "receiver", "--store", store,
                                             "--baud", "0",        "--boot-delay", "50"};
  {
    SimProcess sim(TIVANE_SIM_PATH, receiver);
    ASSERT_TRUE(sim.Ready()) << sim.Log();
    LoadDatabase(BuildDatabase(2, 2, 5));
    Transfers().SetPort(Device(sim.Device()));
    Transfers().SetTiming({0.1});
    reporter.QueueAnswer(Answer::Yes);
    window->RunCommand(kCmdToDvb);
    ASSERT_TRUE(WaitForIdle()) << sim.Log();
  }
  // The store as a good upload left it is the yardstick; after the failed backup it has to be the
  // same byte for byte.
  std::vector<uint8_t> before;
  ASSERT_TRUE(ReadWholeFile(store, before));

  window->RunCommand(kCmdBackUpBeforeUpload);
  // Same store as before with added faults, so the receiver does hold a list and just the reading
  // of it fails.
  std::vector<std::string> faulty = receiver;
  // The header comes with a bad checksum every time: the receiver's list cannot be read.
  faulty.insert(faulty.end(), {"--corrupt-frame", "1", "--corrupt-times", "3"});
  SimProcess sim(TIVANE_SIM_PATH, faulty);
  ASSERT_TRUE(sim.Ready()) << sim.Log();
  LoadDatabase(BuildDatabase(2, 4, 9));
  Transfers().SetPort(Device(sim.Device()));
  reporter.Clear();
  // One Yes, for the To DVB prompt. The failed backup then ends the session before the upload, as
  // the unchanged store shows.
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdToDvb);
  ASSERT_TRUE(WaitForIdle(60s)) << sim.Log();
  ASSERT_FALSE(reporter.MessageTexts().empty());
  EXPECT_EQ(reporter.MessageTexts().back(), link::text::kReceiverListUnreadable) << sim.Log();
  EXPECT_EQ(reporter.StatusTexts().back(), service_texts::kTransferFailed);
  std::vector<uint8_t> after;
  ASSERT_TRUE(ReadWholeFile(store, after));
  // Compared inside EXPECT_TRUE so that a failure prints the short remark and not two whole
  // stores.
  EXPECT_TRUE(after == before) << "nothing was sent";
}

TEST_F(TransferCommandsTest, UpgradeSwAsksForTheFileAfterThePortIsOpenAndSendsItWhole) {
  TempFolder files;
  std::string software;
  // As 13 is odd, the low byte runs through all 256 values before it repeats, so bytes such as
  // zero are sent too. It starts 5, 18, 31, and i = 20 gives 265, which is stored as 9.
  for (int i = 0; i < 1000; ++i) software += static_cast<char>(i * 13 + 5);
  const std::string path = files.Write("firmware.bin", software);
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upgrade", "--baud", "0", "--boot-delay", "50"});
  ASSERT_TRUE(sim.Ready()) << sim.Log();
  Transfers().SetPort(Device(sim.Device()));
  Transfers().SetTiming({0.1});
  reporter.QueueAnswer(Answer::Yes);
  // The file dialog is answered from this queue, so the path has to be there before the command
  // runs.
  reporter.QueueFiles({path});
  window->RunCommand(kCmdUpgradeSw);
  ASSERT_TRUE(WaitForIdle()) << sim.Log();
  ASSERT_EQ(reporter.FileDialogs().size(), 1u);
  EXPECT_EQ(reporter.FileDialogs()[0].caption, link::text::kSelectBinFile);
  ASSERT_TRUE(Transfers().LastOutcome().result.completed) << sim.Log();
  EXPECT_EQ(reporter.MessageTexts().back(), link::text::kDoNotTurnOffUntilStarted);
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(sim.SavePath()); }, 5s));
  std::string received;
  ASSERT_TRUE(ReadWholeFile(sim.SavePath(), received));
  EXPECT_EQ(received, software);
  EXPECT_EQ(TransferButtons(), "+++-");
}

TEST(TransferCommandsWithTheWindowsOwnReporter, ShowTheBoxesAndMoveTheProgressBar) {
  // Uses no ScriptedReporter, so real modal boxes appear and would hold up the test for good if
  // nobody clicked them. The timer below does the clicking.
  MainDialog window;  // its own message boxes and progress pane
  window.SetServiceMode(true);
  window.Database() = BuildDatabase(2, 6, 20);
  window.RebuildTree();
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--baud", "0", "--boot-delay", "50"});
  ASSERT_TRUE(sim.Ready()) << sim.Log();
  window.Transfers().SetPort(link::PortFromDevice(sim.Device()));
  window.Transfers().SetTiming({0.1});
  // Answers every box the way the person would: Yes to the prompt, OK to the rest.
  QStringList boxes;
  int highestProgress = 0;
  QTimer answerer;
  // Runs every 5 ms, also inside a message box's own event loop. Each tick notes the highest
  // progress so far, then records and answers the active box, if there is one. Boxes without a Yes
  // button get OK.
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    highestProgress = std::max(highestProgress, window.ProgressBar()->Bar()->value());
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    boxes << box->text();
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    (yes ? yes : box->button(QMessageBox::Ok))->click();
  });
  // Must start before the command, which comes to its prompt and waits there for the answer.
  answerer.start(5);
  window.RunCommand(kCmdToDvb);
  EXPECT_TRUE(WaitUntil([&] { return !window.IsTransferring(); }, 20s)) << sim.Log();
  answerer.stop();
  // One entry for each box: the prompt and the closing notice. The text is noted before the click,
  // while the box is still there.
  ASSERT_EQ(boxes.size(), 2) << boxes.join('|').toStdString();
  EXPECT_EQ(boxes[0].toStdString(), service_texts::kToDvbPrompt);
  EXPECT_EQ(boxes[1].toStdString(), link::text::kDoNotTurnOff);
  EXPECT_TRUE(window.Transfers().LastOutcome().result.completed) << sim.Log();
  EXPECT_GT(window.ProgressBar()->Bar()->maximum(), 1);
  // The bar ends one below its maximum, as positions count from zero; it is sampled during the run
  // because the final value alone would not show how far it got.
  EXPECT_GE(highestProgress, window.ProgressBar()->Bar()->maximum() - 1);
  EXPECT_EQ(window.ProgressBar()->Message().toStdString(), link::text::kTransferOverUpload);
}

TEST_F(TransferCommandsTest, SelectComPortChoosesThePortOfTheNextSession) {
  for (const bool accept : {true, false}) {
    // Queued before the command because the modal dialog holds RunCommand until it is closed. The
    // timer fires in the dialog's event loop, finds the dialog among the top-level widgets, types
    // a port name and closes it.
    QTimer::singleShot(0, [accept] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<ComPortDialog*>(w)) {
          dialog->PortList()->setEditText("COM3");
          accept ? dialog->accept() : dialog->reject();
        }
      }
    });
    window->RunCommand(kCmdSelectComPort);
    EXPECT_EQ(Transfers().Port().label, "COM3") << accept;
    // The device number is one below the COM number: COM3 is /dev/ttyS2.
    EXPECT_EQ(Transfers().Port().device, "/dev/ttyS2");
  }
}

}  // namespace
}  // namespace tivane::testing
