#include "app/QtReporter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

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
  EXPECT_EQ(seen.text, QString::fromUtf8("Save current date to /home/j\u00fcrgen/Kan\u00e4le.DBM."));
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

}  // namespace
}  // namespace tivane
