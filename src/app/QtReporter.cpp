// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtReporter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "app/AppTexts.h"
#include "ui/CProgressBar.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// Each filter becomes "description (patterns)"; the dialog shows only the description and
// matches the patterns in any letter case. "*.*" means every file, with or without a dot.
QString QtFilters(const FileDialogSpec& spec) {
  // Qt separates filters by ";;" and the patterns in the brackets by spaces. Both texts go through
  // a single arg call, so a "%2" within a description is not taken for a placeholder.
  QStringList filters;
  for (const FileFilter& filter : spec.filters) {
    QStringList patterns;
    for (const std::string& pattern : filter.patterns) {
      patterns << (pattern == "*.*" ? QStringLiteral("*") : QString::fromStdString(pattern));
    }
    filters << QStringLiteral("%1 (%2)").arg(Tr(filter.description),
                                             patterns.join(' '));
  }
  return filters.join(QStringLiteral(";;"));
}

// Qt's own dialog, whose filters ignore letter case.
constexpr QFileDialog::Options kDialogOptions =
    QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails;

QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::Info:
      return QMessageBox::Information;
    case Icon::Warning:
      return QMessageBox::Warning;
    case Icon::Error:
      return QMessageBox::Critical;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QString StartDirectory(const FileDialogSpec& spec) {
  return spec.directory.empty() ? QDir::currentPath() : QString::fromStdString(spec.directory);
}

}  // namespace

QtReporter::QtReporter(QWidget* window, CProgressBar* progress, Clock clock)
    : m_window(window),
      m_progress(progress),
      m_clock(std::move(clock)),
      m_late(new QTimer(progress)) {
  // Without a clock passed in, time runs from construction. The elapsed timer is shared, so copies
  // of the function measure from the same start.
  if (!m_clock) {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    m_clock = [started] { return static_cast<int64_t>(started->elapsed()); };
  }
  m_late->setSingleShot(true);
  QObject::connect(m_late, &QTimer::timeout, m_progress, [this] { ShowWhatWaited(); });
}

// The timer must not call a reporter that is gone.
QtReporter::~QtReporter() { delete m_late.data(); }

Answer QtReporter::Message(std::string_view text, Icon icon, Buttons buttons) {
  QMessageBox box(BoxIcon(icon), Tr(app_texts::kMessageTitle), Tr(text),
                  QMessageBox::NoButton, m_window);
  switch (buttons) {
    case Buttons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case Buttons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Ok:
      return Answer::Ok;
    default:  // the close box
      // Closing a YesNo box counts as No; the Cancel button of YesNoCancel also ends up here.
      return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
  }
}

void QtReporter::SetStatusText(std::string_view text) {
  // New text must not wait behind the interval: the next repaint request goes through at once.
  m_onlyPosChanged = false;
  m_progress->SetStatusText(Tr(text));
}

void QtReporter::SetProgressRange(int lower, int upper, int step) {
  m_onlyPosChanged = false;
  m_progress->SetProgressRange(lower, upper, step);
}

void QtReporter::SetProgressPos(int pos) {
  // Only the newest position is kept. A running timer is left alone rather than restarted, since a
  // steady stream of moves would otherwise keep pushing the bar's move back.
  m_pendingPos = pos;
  if (!m_late->isActive()) m_late->start(static_cast<int>(kRepaintIntervalMs));
}

void QtReporter::RepaintNow() { Throttled(Paint::Now); }

void QtReporter::RepaintSoon() { Throttled(Paint::Later); }

void QtReporter::Throttled(Paint paint) {
  // A request is held back only if text and range are unchanged since the last repaint; the timer
  // makes up for it once the event loop runs.
  if (m_onlyPosChanged && WithinInterval()) {
    m_repaintPending = true;
    if (!m_late->isActive()) m_late->start(static_cast<int>(kRepaintIntervalMs));
    return;
  }
  Repaint(paint);
}

bool QtReporter::WithinInterval() const {
  // Before the first repaint there is nothing to wait for. With the last one at 100 ms, a request
  // at 110 is within the interval (10 < 16) and one at 116 is not.
  return m_lastRepaint && m_clock() - *m_lastRepaint < kRepaintIntervalMs;
}

void QtReporter::MoveBar() {
  if (!m_pendingPos) return;
  // A progress bar would repaint itself at once as it moves: the pane is painted whole instead,
  // at once by Repaint(Paint::Now) or else by the event loop.
  m_progress->setUpdatesEnabled(false);
  m_progress->SetProgressPos(*m_pendingPos);
  // Enabling updates again makes Qt schedule a paint of the pane, so a moved bar shows even
  // without an explicit repaint.
  m_progress->setUpdatesEnabled(true);
  m_pendingPos.reset();
}

void QtReporter::Repaint(Paint paint) {
  // The state is settled before anything is painted: processEvents below can run handlers that
  // come back into this reporter, and they must find no stale timer or pending request.
  m_late->stop();
  MoveBar();
  m_repaintPending = false;
  m_onlyPosChanged = true;
  m_lastRepaint = m_clock();
  if (paint == Paint::Later) return m_progress->update();
  m_progress->repaint();
  // User input stays queued, so a click or key cannot start another command in the middle of the
  // job.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtReporter::ShowWhatWaited() {
  // The event loop runs this once the job is over or paused: it paints what changed by itself.
  if (m_repaintPending) return Repaint(Paint::Later);
  // Only a position waited, with no repaint asked for, so the time of the last repaint stays as it
  // was.
  MoveBar();
}

std::optional<std::vector<std::string>> QtReporter::ChooseOpenFiles(const FileDialogSpec& spec) {
  const QString caption = Tr(spec.caption);
  QStringList files;
  if (spec.multiple) {
    files = QFileDialog::getOpenFileNames(m_window, caption, StartDirectory(spec), QtFilters(spec),
                                          nullptr, kDialogOptions);
  } else {
    const QString file = QFileDialog::getOpenFileName(m_window, caption, StartDirectory(spec),
                                                      QtFilters(spec), nullptr, kDialogOptions);
    if (!file.isEmpty()) files << file;
  }
  // An empty list means the dialog was cancelled, so a returned vector holds at least one name.
  if (files.isEmpty()) return std::nullopt;
  std::vector<std::string> chosen;
  for (const QString& file : files) chosen.push_back(file.toStdString());
  return chosen;
}

std::optional<std::string> QtReporter::ChooseSaveFile(const FileDialogSpec& spec) {
  QFileDialog dialog(m_window, Tr(spec.caption), StartDirectory(spec),
                     QtFilters(spec));
  // The options come before the other properties, because Qt wants the choice against a native
  // dialog made first.
  dialog.setOptions(kDialogOptions);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt adds the suffix only to a name typed without one: with "pdf", "list" becomes "list.pdf".
  if (!spec.defaultSuffix.empty()) {
    dialog.setDefaultSuffix(QString::fromStdString(spec.defaultSuffix));
  }
  if (!spec.fileName.empty()) dialog.selectFile(QString::fromStdString(spec.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace tivane
