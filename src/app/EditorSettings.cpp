// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditorSettings.h"

#include <QBasicTimer>
#include <QEvent>
#include <QTimerEvent>
#include <QUrl>
#include <QVariant>

namespace tivane {
namespace {

// Keeps the editor's remembered values in one QSettings store, where each getter reads its key
// afresh and each setter writes it at once in memory. Setters reach the disk through a delayed
// write: a change starts a timer, and the timer's end syncs the file. Nothing is cached here, so a
// missing key shows up as the empty or false value its conversion gives.
constexpr const char* kRecentFilesKey = "recentFiles";
constexpr const char* kComPortKey = "comPort";
constexpr const char* kVerifyKey = "transfer/verifyAfterUpload";
constexpr const char* kBackUpKey = "transfer/backUpBeforeUpload";
constexpr const char* kLimitSilentKey = "transfer/limitSilentWaits";
constexpr const char* kGeometryKey = "window/geometry";
constexpr const char* kSplitterKey = "window/splitter";

// How long after a change the settings file is written.
constexpr int kWriteDelayMs = 500;

// QSettings that writes its file a while after a change instead of at the event loop's next
// turn: a write (with its fsync) takes longer than painting the window, and the paint of a file
// just opened, which changed the recent files, should not wait for it. What is left is written
// when the object goes, as QSettings does.
class LaterWrittenSettings : public QSettings {
 public:
  using QSettings::QSettings;

 protected:
  // QSettings posts itself an UpdateRequest after a change and would write on receiving it; taking
  // that event here puts the write off.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest) return QSettings::event(event);
    // A running timer is not restarted, so steady changes can't postpone the write forever:
    // changes at 0 and 400 ms are both written at about 500 ms.
    if (!m_write.isActive()) m_write.start(kWriteDelayMs, this);
    return true;
  }
  void timerEvent(QTimerEvent* event) override {
    if (event->timerId() != m_write.timerId()) return QSettings::timerEvent(event);
    // A QBasicTimer repeats until stopped; left running, it would sync every half second and keep
    // later changes from starting a delay of their own.
    m_write.stop();
    sync();
  }

 private:
  QBasicTimer m_write;
};

QString FolderKey(const QString& dialog) { return QStringLiteral("folders/") + dialog; }
QString ColumnsKey(const QString& table) { return QStringLiteral("columns/") + table; }
// A device path holds slashes, which a settings key would take as groups.
QString ReceiverLabelKey(const QString& port) {
  // Percent encoding turns "/dev/ttyUSB0" into "%2Fdev%2FttyUSB0", a single key level; the result
  // is plain ASCII, so Latin-1 loses nothing.
  return QStringLiteral("receiverLabels/") + QString::fromLatin1(QUrl::toPercentEncoding(port));
}

}  // namespace

EditorSettings::EditorSettings(const QString& file)
    : m_settings(file.isEmpty()
                     ? std::make_unique<LaterWrittenSettings>("Tivane", "tivane")
                     : std::make_unique<LaterWrittenSettings>(file, QSettings::IniFormat)) {}

std::unique_ptr<EditorSettings> EditorSettings::Temporary() {
  auto folder = std::make_unique<QTemporaryDir>();
  auto settings = std::make_unique<EditorSettings>(folder->filePath(QStringLiteral("tivane.ini")));
  // The object must own the folder, because QTemporaryDir deletes it when destroyed. m_folder is
  // declared before m_settings and so is destroyed after it, which leaves the folder in place for
  // the last write.
  settings->m_folder = std::move(folder);
  return settings;
}

QStringList EditorSettings::RecentFiles() const {
  return m_settings->value(kRecentFilesKey).toStringList();
}

void EditorSettings::AddRecentFile(const QString& path) {
  QStringList files = RecentFiles();
  // Removing before prepending moves a known path up instead of doubling it: adding C to A, B, C
  // gives C, A, B. Paths are compared as text, so two spellings of one file both stay.
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kRecentFileCount) files.removeLast();
  m_settings->setValue(kRecentFilesKey, files);
}

QString EditorSettings::LastFolder(const QString& dialog) const {
  return m_settings->value(FolderKey(dialog)).toString();
}

void EditorSettings::SetLastFolder(const QString& dialog, const QString& folder) {
  m_settings->setValue(FolderKey(dialog), folder);
}

// An unset key gives an invalid QVariant, which converts to false, so the switch starts off.
bool EditorSettings::VerifyAfterUpload() const { return m_settings->value(kVerifyKey).toBool(); }

void EditorSettings::SetVerifyAfterUpload(bool on) { m_settings->setValue(kVerifyKey, on); }

bool EditorSettings::BackUpBeforeUpload() const { return m_settings->value(kBackUpKey).toBool(); }

void EditorSettings::SetBackUpBeforeUpload(bool on) { m_settings->setValue(kBackUpKey, on); }

bool EditorSettings::LimitSilentWaits() const { return m_settings->value(kLimitSilentKey).toBool(); }

void EditorSettings::SetLimitSilentWaits(bool on) { m_settings->setValue(kLimitSilentKey, on); }

QString EditorSettings::ComPort() const { return m_settings->value(kComPortKey).toString(); }

void EditorSettings::SetComPort(const QString& port) { m_settings->setValue(kComPortKey, port); }

QString EditorSettings::ReceiverLabel(const QString& port) const {
  return m_settings->value(ReceiverLabelKey(port)).toString();
}

void EditorSettings::SetReceiverLabel(const QString& port, const QString& label) {
  // Removing the key reads back the same as an empty label and leaves no entry behind for the
  // port.
  if (label.isEmpty()) {
    m_settings->remove(ReceiverLabelKey(port));
  } else {
    m_settings->setValue(ReceiverLabelKey(port), label);
  }
}

QByteArray EditorSettings::WindowGeometry() const {
  return m_settings->value(kGeometryKey).toByteArray();
}

void EditorSettings::SetWindowGeometry(const QByteArray& geometry) {
  m_settings->setValue(kGeometryKey, geometry);
}

QByteArray EditorSettings::SplitterState() const {
  return m_settings->value(kSplitterKey).toByteArray();
}

void EditorSettings::SetSplitterState(const QByteArray& state) {
  m_settings->setValue(kSplitterKey, state);
}

QList<int> EditorSettings::ColumnWidths(const QString& table) const {
  QList<int> widths;
  // Widths keep their stored order; an entry that is not a number becomes 0.
  for (const QVariant& v : m_settings->value(ColumnsKey(table)).toList()) widths.append(v.toInt());
  return widths;
}

void EditorSettings::SetColumnWidths(const QString& table, const QList<int>& widths) {
  // Stored as a list of variants, the form ColumnWidths takes apart again.
  QVariantList list;
  for (int w : widths) list.append(w);
  m_settings->setValue(ColumnsKey(table), list);
}

}  // namespace tivane
