// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GuiThreadReporter.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "GuiWait.h"

namespace tivane {
namespace {

using testing::WaitUntil;

// Records each call with the thread it ran on; answers prompts and file dialogs.
class ThreadRecordingReporter : public Reporter {
 public:
  // Answers Yes whatever buttons are offered, so a Yes in a test can be traced back to this
  // target.
  Answer Message(std::string_view text, Icon, Buttons) override {
    Record("message " + std::string(text));
    return Answer::Yes;
  }
  void SetStatusText(std::string_view text) override { Record("status " + std::string(text)); }
  void SetProgressRange(int lower, int upper, int step) override {
    Record("range " + std::to_string(lower) + " " + std::to_string(upper) + " " +
           std::to_string(step));
  }
  void SetProgressPos(int pos) override { Record("pos " + std::to_string(pos)); }
  void RepaintNow() override { Record("repaint"); }
  void RepaintSoon() override { Record("repaint soon"); }
  std::optional<std::vector<std::string>> ChooseOpenFiles(const FileDialogSpec& spec) override {
    Record("files " + spec.caption);
    return std::vector<std::string>{"/tmp/chosen.bin"};
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogSpec& spec) override {
    Record("save " + spec.fileName);
    return std::nullopt;
  }

  // Fills both vectors together, so onGuiThread[i] belongs to calls[i]. There is no lock: the
  // tests read the vectors on the GUI thread and rely on the reporter to bring the calls there.
  void Record(std::string call) {
    calls.push_back(std::move(call));
    onGuiThread.push_back(QThread::currentThread() == qApp->thread());
  }

  std::vector<std::string> calls;
  std::vector<bool> onGuiThread;
};

TEST(GuiThreadReporter, CarriesOutAWorkersCallsOnTheGuiThreadInOrder) {
  ThreadRecordingReporter target;
  GuiThreadReporter reporter(target);
  std::atomic<bool> done{false};
  // The starting values differ from the expected results (Cancel against Yes, "not asked" against
  // no value), so a call that never delivered its result fails the checks.
  Answer answer = Answer::Cancel;
  std::optional<std::vector<std::string>> files;
  std::optional<std::string> saved = "not asked";
  bool callRan = false;

  std::thread worker([&] {
    reporter.SetStatusText("Connecting...");
    reporter.SetProgressRange(0, 12, 1);
    reporter.SetProgressPos(3);
    answer = reporter.Message("Go on?", Icon::Question, Buttons::YesNo);
    FileDialogSpec spec;
    spec.caption = "Select bin file";
    files = reporter.ChooseOpenFiles(spec);
    spec.fileName = "out.DBM";
    saved = reporter.ChooseSaveFile(spec);
    reporter.RepaintNow();
    // Runs a plain function without going through the target, so it adds no entry to calls.
    reporter.Call([&] { callRan = QThread::currentThread() == qApp->thread(); }, true);
    done = true;
  });
  // Wait before joining: the worker is held in Message and the file dialogs until this thread has
  // produced their answers, so joining first would deadlock.
  EXPECT_TRUE(WaitUntil([&] { return done.load(); }));
  worker.join();
  // The end of the worker does not prove that its last repaint has arrived. Seven entries are due:
  // three status and progress calls, one message, two dialogs and one repaint.
  WaitUntil([&] { return target.calls.size() == 7; });

  EXPECT_EQ(answer, Answer::Yes);
  ASSERT_TRUE(files.has_value());
  EXPECT_EQ(*files, std::vector<std::string>{"/tmp/chosen.bin"});
  EXPECT_FALSE(saved.has_value());
  EXPECT_TRUE(callRan);
  // The worker's RepaintNow reaches the target as RepaintSoon, hence the last entry.
  const std::vector<std::string> expected = {
      "status Connecting...",  "range 0 12 1", "pos 3",       "message Go on?",
      "files Select bin file", "save out.DBM", "repaint soon"};
  EXPECT_EQ(target.calls, expected);
  EXPECT_EQ(target.onGuiThread, std::vector<bool>(expected.size(), true));
}

TEST(GuiThreadReporter, CallsFromTheGuiThreadRunAtOnce) {
  ThreadRecordingReporter target;
  GuiThreadReporter reporter(target);
  EXPECT_EQ(reporter.Message("Now?", Icon::None, Buttons::Ok), Answer::Yes);
  reporter.SetStatusText("Opened");
  reporter.RepaintNow();  // a job on the GUI thread still has its paints forced
  // No events are processed before this check, so a call that had been queued would be absent from
  // the list.
  EXPECT_EQ(target.calls, (std::vector<std::string>{"message Now?", "status Opened", "repaint"}));
}

TEST(GuiThreadReporter, QueuedCallsStillPendingAreDroppedWithTheReporter) {
  ThreadRecordingReporter target;
  {
    GuiThreadReporter reporter(target);
    std::thread worker([&] {
      reporter.SetStatusText("late");
      reporter.SetProgressPos(7);
    });
    // Joining without processing events works only because these two calls return without waiting
    // for the GUI thread.
    worker.join();
  }
  // The reporter is gone but the target still lives, so a call that outlasted the reporter would
  // be recorded here.
  QCoreApplication::processEvents();
  EXPECT_TRUE(target.calls.empty());
}

}  // namespace
}  // namespace tivane
