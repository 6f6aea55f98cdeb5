// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtReporter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>

#include "GuiWait.h"
#include "ui/CProgressBar.h"

namespace tivane {
namespace {

struct SeenBox {
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Answers the next message box with `button` and records what it showed.
void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton button) {
  QTimer::singleShot(0, [&seen, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = {box->text(), box->icon(), box->standardButtons()};
    box->button(button)->click();
  });
}

TEST(QtReporter, MessageBoxesShowTheirTextIconAndButtons) {
  QWidget window;
  CProgressBar progress(&window, 100, 5000, true);
  QtReporter reporter(&window, &progress);
  const struct {
    Icon icon;
    Buttons buttons;
    QMessageBox::StandardButton click;
    QMessageBox::Icon shownIcon;
    QMessageBox::StandardButtons shownButtons;
    Answer answer;
  } cases[] = {
      {Icon::Info, Buttons::Ok, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok,
       Answer::Ok},
      {Icon::Question, Buttons::YesNoCancel, QMessageBox::No, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Answer::No},
      {Icon::None, Buttons::YesNoCancel, QMessageBox::Cancel, QMessageBox::NoIcon,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Answer::Cancel},
      {Icon::Question, Buttons::YesNo, QMessageBox::Yes, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No, Answer::Yes},
      {Icon::Error, Buttons::Ok, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok,
       Answer::Ok},
      {Icon::Warning, Buttons::Ok, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok,
       Answer::Ok},
  };
  for (const auto& c : cases) {
    SeenBox seen;
    AnswerNextBox(seen, c.click);
    EXPECT_EQ(reporter.Message("Add to current data? \nIf \"NO\"", c.icon, c.buttons), c.answer);
    EXPECT_EQ(seen.text.toStdString(), "Add to current data? \nIf \"NO\"");
    EXPECT_EQ(seen.icon, c.shownIcon);
    EXPECT_EQ(seen.buttons, c.shownButtons);
  }
}

TEST(QtReporter, MessagesShowUtf8FileNames) {
  QWidget window;
  CProgressBar progress(&window, 100, 5000, true);
  QtReporter reporter(&window, &progress);
  SeenBox seen;
  AnswerNextBox(seen, QMessageBox::Cancel);
  reporter.Message("Save current date to /home/j\xC3\xBCrgen/Kan\xC3\xA4le.DBM.", Icon::None,
                   Buttons::YesNoCancel);
  EXPECT_EQ(seen.text,
            QString::fromUtf8("Save current date to /home/j\u00fcrgen/Kan\u00e4le.DBM."));
}

TEST(QtReporter, ShowsEightBitTextAsLatin1) {
  QWidget window;
  CProgressBar progress(&window, 100, 5000, true);
  QtReporter reporter(&window, &progress);
  reporter.SetStatusText("T\xE9l\xE9");
  EXPECT_EQ(progress.Message(), QString::fromUtf8("T\u00e9l\u00e9"));
}

TEST(QtReporter, SaveDialogOffersTheNameAndTheFilters) {
  QWidget window;
  CProgressBar progress(&window, 100, 5000, true);
  QtReporter reporter(&window, &progress);
  FileDialogSpec spec;
  spec.caption = "Save As";
  spec.filters = {{"DBM File (*.DBM)", {"*.DBM"}}, {"All Files (*.*)", {"*.*"}}};
  spec.fileName = "QZ6060_DATABASE_DEF_1203151007.DBM";
  spec.defaultSuffix = "DBM";
  spec.directory = "/tmp";
  QStringList filters;
  QString offered;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    filters = dialog->nameFilters();
    offered = dialog->selectedFiles().value(0);
    dialog->reject();
  });
  EXPECT_FALSE(reporter.ChooseSaveFile(spec).has_value());
  EXPECT_EQ(filters.join('|').toStdString(), "DBM File (*.DBM) (*.DBM)|All Files (*.*) (*)");
  EXPECT_TRUE(offered.endsWith("QZ6060_DATABASE_DEF_1203151007.DBM")) << offered.toStdString();
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A long job moves the bar and asks for a repaint after every record: within one interval only
// the first is painted, the position waiting meanwhile is shown once the interval is over, and a
// new status text is always painted at once.
// A shown window with a progress pane of 0 to 5000 and a reporter on a clock of the test's own.
struct ShownPane {
  ShownPane() {
    window.show();
    reporter.SetProgressRange(0, 5000, 1);
  }
  QWidget window;
  CProgressBar progress{&window, 100, 5000, true};
  int64_t now = 1000;
  QtReporter reporter{&window, &progress, [this] { return now; }};
};

TEST(QtReporter, RepaintsOfAMovingBarAreThrottledAndTheLastPositionShows) {
  ShownPane pane;
  CProgressBar& progress = pane.progress;
  QtReporter& reporter = pane.reporter;
  int64_t& now = pane.now;
  PaintCounter counter(&progress);

  for (int pos = 1; pos <= 1000; ++pos) {
    reporter.SetProgressPos(pos);
    reporter.RepaintNow();
  }
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(progress.Bar()->value(), 1);

  // The interval passes with the job still running: the next record shows and paints at once.
  now += QtReporter::kRepaintIntervalMs;
  reporter.SetProgressPos(1001);
  reporter.RepaintNow();
  EXPECT_EQ(counter.paints, 2);
  EXPECT_EQ(progress.Bar()->value(), 1001);

  // The job ends within the interval: what waited is shown when the event loop runs again.
  reporter.SetProgressPos(5000);
  reporter.RepaintNow();
  EXPECT_EQ(progress.Bar()->value(), 1001);
  EXPECT_TRUE(testing::WaitUntil([&] { return progress.Bar()->value() == 5000; }));

  const int before = counter.paints;
  reporter.SetStatusText("Parsing");
  reporter.RepaintNow();
  EXPECT_GT(counter.paints, before);
  EXPECT_EQ(progress.Message(), QString("Parsing"));
}

// A worker's job: the bar moves at once, and the pane is painted by the event loop, not inside
// the call.
TEST(QtReporter, RepaintSoonLeavesThePaintingToTheEventLoop) {
  ShownPane pane;
  CProgressBar& progress = pane.progress;
  QtReporter& reporter = pane.reporter;
  ASSERT_TRUE(testing::WaitUntil([&] { return progress.isVisible(); }));
  QApplication::processEvents();
  PaintCounter counter(&progress);
  reporter.SetProgressPos(250);
  reporter.RepaintSoon();
  EXPECT_EQ(progress.Bar()->value(), 250);
  EXPECT_EQ(counter.paints, 0);
  EXPECT_TRUE(testing::WaitUntil([&] { return counter.paints > 0; }));
}

}  // namespace
}  // namespace tivane
