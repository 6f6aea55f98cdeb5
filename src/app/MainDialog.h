// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's only top-level window: menu, toolbar, TV/Radio tabs with the navigation tree,
// the list view and the status bar. It owns the database and the view state, builds the widgets
// and hands each command to its group (file, edit, service, transfer).
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QMargins>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "app/ListPane.h"
#include "app/ServiceCommands.h"
#include "app/TreeReference.h"
#include "common/LocalTime.h"
#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "session/FileCommands.h"

class QAction;
class QLabel;
class QMenu;
class QTabBar;
class QTableView;
class QTimer;

namespace tivane {

class ArrangeCommands;
class BulkCommands;
class CheckCommands;
class CProgressBar;
class DevKeyFilter;
class DragListCtrl;
class EditCommands;
class EditorSettings;
class FilterBar;
class FindCommands;
class HistoryCommands;
class ImportExportMenus;
class PrintCommands;
class FileMenuCommands;
class FlatToolBar;
class NavigationTree;
class ReceiverLabelField;
class SafetyCommands;
class ServiceLogCommands;
class TransferCommands;
class TransponderUpdateCommands;
class WindowMenus;

class MainDialog : public QMainWindow, public CommandWindow {
  Q_OBJECT

 public:
  // Talks to the person through `reporter`; without one, through message boxes and file dialogs.
  explicit MainDialog(Reporter* reporter = nullptr, QWidget* parent = nullptr);
  ~MainDialog() override;

  ChannelDatabase& Database() override { return m_db; }
  Reporter& Report() override { return *m_reporter; }
  QWidget* DialogParent() override { return this; }
  int OpenDialog(QDialog& dialog) override { return m_openDialog(dialog); }
  // How the commands' dialogs are opened: modally, for the person; tests answer them instead.
  using DialogOpener = std::function<int(QDialog& dialog)>;
  const DialogOpener& Opener() const { return m_openDialog; }
  void SetOpener(DialogOpener opener) { m_openDialog = std::move(opener); }
  std::string DialogFolder(const char* dialog) const override;
  void RememberFolder(const char* dialog, const std::string& chosenPath) override;
  const std::string& CurrentFileName() const;
  // The clock that names Save As's default file; replaceable in tests.
  void SetClock(Clock clock) { m_clock = std::move(clock); }
  // Asks for Make Default's folder instead of the folder dialog.
  void SetFolderChooser(ServiceCommands::FolderChooser chooser);
  // Remembers recent files, folders, the COM port, geometry, tree width and column widths in
  // `settings` from now on (in temporary settings until then) and takes them from there.
  void UseSettings(std::unique_ptr<EditorSettings> settings);
  EditorSettings& Settings() { return *m_settings; }

  // The view state: the program list the TV/Radio tabs show and the Sort Transponder choice.
  ProgramListKind ShownProgramList() const override;
  bool SortTransponders() const;
  TransponderOrder Order() const override;

  bool IsTransferring() const override { return m_isTransferring; }
  void SetTransferring(bool on) override;
  bool ServiceMode() const { return m_serviceMode; }
  // Makes the switched-off commands reachable (or switches them off again).
  void SetServiceMode(bool on);

  void RebuildTree(const TreeReference& toSelect = {}) override;
  void ShowSelectedList() override;
  void ClearList() override;
  void RefreshCounts() override;
  void ClearJobStatus() override;
  void UpdateCommands() override;
  void UpdateTransferButtons() override;
  void UpdateTitle() override;
  void RecordStep(const std::string& name) override;
  void TellOutcome(CommandOutcome outcome) override;
  void NameStep(std::string name) override;

  // Opens a file named at start-up the way Open DBM File or Open Bin File would, by its content;
  // the history starts from it and it becomes the newest recent file.
  void OpenFileAtStart(const std::string& path);

  // The window's parts, for the commands and the tests.
  NavigationTree* Tree() const { return m_tree; }
  QTabBar* Tabs() const { return m_tabs; }
  QTableView* ListView() const;
  FlatToolBar* ToolBar() const { return m_toolBar; }
  ReceiverLabelField* ReceiverLabel() const { return m_receiverField; }
  CProgressBar* ProgressBar() const { return m_progress; }
  QLabel* CountPane(int index) const { return m_countPanes.at(static_cast<size_t>(index)); }
  QAction* MenuAction(int id) const;
  QMenu* MenuOf(int id) const;
  // Every command of the window with its rule.
  const CommandRegistry& Commands() const { return m_commands; }
  SatelliteTableModel& SatelliteTable() { return m_listPane->Satellites(); }
  TransponderTableModel& TransponderTable() { return m_listPane->Transponders(); }
  ProgramTableModel& ProgramTable() { return m_listPane->Programs(); }
  EditCommands& Edits() { return *m_edits; }
  HistoryCommands& History() { return *m_history; }
  ArrangeCommands& Arrange() { return *m_arrange; }
  BulkCommands& Bulk() { return *m_bulk; }
  FilterBar* Filter() const { return m_filterBar; }
  TransferCommands& Transfers() { return *m_transfers; }
  SafetyCommands& Safety() { return *m_safety; }
  // Asks about the unsaved work of an editor that ended without saving (at start); true when it
  // was restored.
  bool OfferRecoveredWork();
  ImportExportMenus& ImportExport() { return *m_importExport; }
  PrintCommands& Printing() { return *m_print; }

 public slots:
  // Carries out command `id` as one step of the history (menu entries whose rule says disabled
  // cannot be triggered).
  void RunCommand(int id);

  void ShowAbout();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void CreateMenus();
  // The command groups behind CommandWindow, in the order they depend on each other.
  void CreateCommandGroups();
  // Each group's commands, then the window's own.
  void RegisterCommands();
  FileCommandOptions FileOptions();
  // Return and Enter edit, Escape closes the filter or the window.
  void CreateShortcuts();
  // Caps the minimum and the first size at the screen's available size less the window's frame,
  // and keeps a shown window with its frame on the screen.
  void FitToScreen();
  void CreateToolBar();
  // Shows the label remembered for the transfers' port and hands it to them.
  void ShowReceiverLabel();
  void CreateStatusBar();
  void CreateCentralArea();
  CommandState CurrentCommandState() const;

  // Shows the table for the tree's selection (clears the list when nothing is selected).
  void ShowListFor(const TreeReference& reference);
  void OnTabChanged(int index);
  void CreateTreeContextMenu();
  // Shares the central area's width between tree and list (the handle between them).
  void SetTreeWidth(int width);

  ChannelDatabase m_db;
  std::unique_ptr<Reporter> m_ownReporter;
  Reporter* m_reporter;
  Clock m_clock;
  DialogOpener m_openDialog = [](QDialog& dialog) { return dialog.exec(); };
  QTimer* m_loadOverShown = nullptr;
  bool m_isTransferring = false;
  bool m_serviceMode = false;

  FlatToolBar* m_toolBar = nullptr;
  ReceiverLabelField* m_receiverField = nullptr;
  QTabBar* m_tabs = nullptr;
  NavigationTree* m_tree = nullptr;
  ListPane* m_listPane = nullptr;
  CProgressBar* m_progress = nullptr;
  std::array<QLabel*, 4> m_countPanes{};
  WindowMenus* m_menus = nullptr;
  CommandRegistry m_commands;
  FilterBar* m_filterBar = nullptr;
  QWidget* m_treePage = nullptr;
  int m_restoredTreeWidth = 0;
  QMargins m_fittedFrame;  // the window manager's frame the size was last fitted with
  std::unique_ptr<EditorSettings> m_settings;

  std::unique_ptr<FileMenuCommands> m_fileMenu;
  std::unique_ptr<EditCommands> m_edits;
  std::unique_ptr<HistoryCommands> m_history;
  std::unique_ptr<ArrangeCommands> m_arrange;
  std::unique_ptr<BulkCommands> m_bulk;
  std::unique_ptr<CheckCommands> m_check;
  std::unique_ptr<FindCommands> m_find;
  std::unique_ptr<ServiceCommands> m_service;
  std::unique_ptr<SafetyCommands> m_safety;
  std::unique_ptr<ImportExportMenus> m_importExport;
  std::unique_ptr<PrintCommands> m_print;
  std::unique_ptr<TransponderUpdateCommands> m_update;
  std::unique_ptr<ServiceLogCommands> m_serviceLog;
  std::unique_ptr<DevKeyFilter> m_devKeys;
  // Last, so that a running transfer is cancelled and waited for before anything else goes.
  std::unique_ptr<TransferCommands> m_transfers;
};

}  // namespace tivane
