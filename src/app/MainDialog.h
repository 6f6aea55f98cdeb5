// The editor's only top-level window: menu, toolbar, TV/Radio tabs with the navigation tree,
// the list view and the status bar. It owns the database and routes every command.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandTable.h"
#include "app/ListTableModels.h"
#include "app/TreeReference.h"
#include "common/LocalTime.h"
#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "files/FileCommands.h"

class QAction;
class QLabel;
class QMenu;
class QTabBar;
class QTableView;

namespace tivane {

class CProgressBar;
class DevKeyFilter;
class DragListCtrl;
enum class DevExportKey;
class FlatToolBar;
class NavigationTree;
class ResizeLayout;
class TransferCommands;

class MainDialog : public QMainWindow {
  Q_OBJECT

 public:
  // Talks to the person through `reporter`; without one, through message boxes and file dialogs.
  explicit MainDialog(Reporter* reporter = nullptr, QWidget* parent = nullptr);
  ~MainDialog() override;

  ChannelDatabase& Database() { return m_db; }
  Reporter& Report() { return *m_reporter; }
  const std::string& CurrentFileName() const { return m_files->CurrentFileName(); }
  // The clock that names Save As's default file; replaceable in tests.
  void SetClock(Clock clock) { m_clock = std::move(clock); }
  // How the window waits while "Load data over" shows (a second, painting but taking no
  // input); replaceable in tests.
  void SetWait(std::function<void(int milliseconds)> wait) { m_wait = std::move(wait); }
  // Asks for an existing folder, starting at `start`; nothing when cancelled. Without one set,
  // Make Default shows the folder dialog.
  using FolderChooser = std::function<std::optional<std::string>(const std::string& start)>;
  void SetFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }

  // The view state: the program list the TV/Radio tabs show and the Sort Transponder choice.
  ProgramListKind ShownProgramList() const;
  bool SortTransponders() const { return m_files->SortTransponders(); }
  TransponderOrder Order() const { return m_files->Order(); }

  bool IsTransferring() const { return m_isTransferring; }
  // Set by the transfer worker as it starts and ends; updates the toolbar.
  void SetTransferring(bool on);
  bool ServiceMode() const { return m_serviceMode; }
  // Makes the switched-off commands reachable (or switches them off again).
  void SetServiceMode(bool on);

  // Rebuilds the tree, selecting the item referring to `toSelect` (default selection without).
  void RebuildTree(const TreeReference& toSelect = {});
  // Writes the four counts into the status bar.
  void RefreshCounts();
  // Applies the enable rules to every menu entry.
  void UpdateCommands();
  // Applies the toolbar rules (transfer buttons, Open Bin, Cancel).
  void UpdateTransferButtons();
  // Shows the current file's name and whether the data has unsaved changes in the title.
  void UpdateTitle();

  // Opens a file named at start-up the way Open DBM File or Open Bin File would, by its content.
  void OpenFileAtStart(const std::string& path);

  // The window's parts, for the commands and the tests.
  NavigationTree* Tree() const { return m_tree; }
  QTabBar* Tabs() const { return m_tabs; }
  QTableView* ListView() const { return m_list; }
  FlatToolBar* ToolBar() const { return m_toolBar; }
  CProgressBar* ProgressBar() const { return m_progress; }
  QLabel* CountPane(int index) const { return m_countPanes.at(static_cast<size_t>(index)); }
  QAction* MenuAction(int id) const;
  QMenu* MenuOf(int id) const;
  ResizeLayout* Layout() const { return m_layout; }
  SatelliteTableModel& SatelliteTable() { return m_satelliteModel; }
  TransponderTableModel& TransponderTable() { return m_transponderModel; }
  ProgramTableModel& ProgramTable() { return m_programModel; }
  TransferCommands& Transfers() { return *m_transfers; }

 public slots:
  // Carries out command `id` (menu entries whose rule says disabled cannot be triggered).
  void RunCommand(int id);

  // File commands (FileCommands.cpp).
  void OnOpenDbmFile();
  void OnOpenBinFile();
  void OnSave();
  void OnSaveAs();
  void OnSortTransponder();

  // Editing commands (EditCommands.cpp).
  void OnAdd();
  void OnDel();
  void OnEdit();
  void OnDeletePrograms();
  void OnCalculateElevation();
  // Moves the dropped rows' records next to the drop row's record (DragListCtrl's drop notice).
  void OnRowsDropped(const QList<int>& draggedRows, int dropRow);

  // Transfer, export and import commands (TransferCommands.cpp).
  void OnToDvb();
  void OnFromDvb();
  void OnUpgradeSw();
  void OnCancelTransfer();
  void OnSelectComPort();
  void OnMakeDefault();
  void OnImportSdx();
  // The export the developer key sequence chose, into the current working directory.
  void OnDevExport(DevExportKey key);

  void OnAbout();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  void CreateCentralArea();
  QTableView* CreateListView(QWidget* parent);
  // Connects the list's drop notice and its Delete and Return keys (EditCommands.cpp).
  void ConnectEditing(DragListCtrl* list);
  CommandState CurrentCommandState() const;

  // Shows the table for the tree's selection; clears the list when nothing is selected.
  void ShowListFor(const TreeReference& reference);
  void ShowTable(QAbstractItemModel* model, const ColumnSpec* specs, int columns);
  void ClearList();
  void OnTabChanged(int index);
  void Dispatch(int id);

  // Rebuilds the views after a file command that changed the database.
  void AfterFileCommand(CommandOutcome outcome);

  ChannelDatabase m_db;
  std::unique_ptr<Reporter> m_ownReporter;
  Reporter* m_reporter;
  Clock m_clock;
  std::function<void(int)> m_wait;
  std::unique_ptr<FileCommands> m_files;
  FolderChooser m_chooseFolder;
  bool m_isTransferring = false;
  bool m_serviceMode = false;
  bool m_closeConfirmed = false;

  FlatToolBar* m_toolBar = nullptr;
  QTabBar* m_tabs = nullptr;
  NavigationTree* m_tree = nullptr;
  QTableView* m_list = nullptr;
  ResizeLayout* m_layout = nullptr;
  CProgressBar* m_progress = nullptr;
  std::array<QLabel*, 4> m_countPanes{};
  std::map<int, QAction*> m_menuActions;
  std::map<int, QMenu*> m_menuOf;

  SatelliteTableModel m_satelliteModel;
  TransponderTableModel m_transponderModel;
  ProgramTableModel m_programModel;

  std::unique_ptr<DevKeyFilter> m_devKeys;
  // Last, so that a running transfer is cancelled and waited for before anything else goes.
  std::unique_ptr<TransferCommands> m_transfers;
};

}  // namespace tivane
