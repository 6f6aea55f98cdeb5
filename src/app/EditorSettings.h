// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor remembers between runs: recent files, the file dialogs' folders, the COM port,
// the receiver label of each port, the window's geometry, the tree/list splitter and each
// table's column widths.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace tivane {

class EditorSettings {
 public:
  static constexpr int kRecentFileCount = 8;

  // The person's own settings; with `file`, that settings file instead (a fresh start, tests).
  explicit EditorSettings(const QString& file = {});
  // Settings that start empty and go when the object goes (a window not started by the
  // application, as in tests).
  static std::unique_ptr<EditorSettings> Temporary();

  // The files last opened or saved, newest first.
  QStringList RecentFiles() const;
  // Puts `path` first (once) and keeps the newest eight.
  void AddRecentFile(const QString& path);

  // The folder a file dialog (by its name: "open", "save", ...) last showed; empty: none yet.
  QString LastFolder(const QString& dialog) const;
  void SetLastFolder(const QString& dialog, const QString& folder);

  // Transfer > "Verify after upload" and "Back up the receiver before upload" (off at first).
  bool VerifyAfterUpload() const;
  void SetVerifyAfterUpload(bool on);
  bool BackUpBeforeUpload() const;
  void SetBackUpBeforeUpload(bool on);
  // Transfer > "Stop waiting for a silent receiver after 60 s".
  bool LimitSilentWaits() const;
  void SetLimitSilentWaits(bool on);

  QString ComPort() const;
  void SetComPort(const QString& port);
  // The receiver label the service log names the transfers on `port` with ("COM1",
  // "/dev/ttyUSB0"); empty: none yet. An empty label is forgotten.
  QString ReceiverLabel(const QString& port) const;
  void SetReceiverLabel(const QString& port, const QString& label);

  QByteArray WindowGeometry() const;
  void SetWindowGeometry(const QByteArray& geometry);
  QByteArray SplitterState() const;
  void SetSplitterState(const QByteArray& state);

  // The widths the person gave the columns of a table ("satellites", ...); empty: none yet.
  QList<int> ColumnWidths(const QString& table) const;
  void SetColumnWidths(const QString& table, const QList<int>& widths);

  // Writes what changed to the settings file now.
  void Sync() { m_settings->sync(); }

 private:
  std::unique_ptr<QTemporaryDir> m_folder;  // of temporary settings
  std::unique_ptr<QSettings> m_settings;
};

}  // namespace tivane
