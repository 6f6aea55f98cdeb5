// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/AppTexts.h"
#include "app/ArrangeCommands.h"
#include "app/BulkCommands.h"
#include "app/CheckCommands.h"
#include "app/CommandRegistry.h"
#include "app/DevKeyFilter.h"
#include "app/EditCommands.h"
#include "app/EditorSettings.h"
#include "app/FileMenuCommands.h"
#include "app/FindCommands.h"
#include "app/HistoryCommands.h"
#include "app/ImportExportMenus.h"
#include "app/ListPane.h"
#include "app/NavigationTree.h"
#include "app/PrintCommands.h"
#include "app/QtReporter.h"
#include "app/RecordInView.h"
#include "app/ReceiverLabelField.h"
#include "app/SafetyCommands.h"
#include "app/ServiceLogCommands.h"
#include "app/TransferCommands.h"
#include "app/TransponderUpdateCommands.h"
#include "app/WindowMenus.h"
#include "dialogs/AboutDialog.h"
#include "ui/CProgressBar.h"
#include "ui/DragListCtrl.h"
#include "ui/FilterBar.h"
#include "ui/FlatToolBar.h"
#include "ui/SplitHandle.h"
#include "ui/ToolbarImages.h"
#include "ui/Translation.h"
#include "ui/WindowPlacement.h"

namespace tivane {
namespace {

// The designed placement of the central area's controls, in pixels (the dialog's 510 x 303
// dialog units at 1.5 x 1.625 pixels per unit, below the toolbar): the tab control at
// (15, 4, 167 x 384), the list at (185, 4, 562 x 384) in a 765 x 392 area. That is the smallest
// size; growth goes to the list (both ways) and to the tab page (downwards).
constexpr QMargins kCentralMargins(15, 4, 18, 4);
constexpr int kTabWidth = 167;
constexpr int kTabToList = 3;
constexpr QSize kListSize(562, 384);
constexpr std::array<int, 5> kPaneWidths = {50, 50, 60, 60, 40};
// How often the recovery copy is brought up to date with unsaved changes.
constexpr int kRecoveryIntervalMs = 1000;

// The port a remembered label names: "COM3" or a device path.
link::PortName PortFromLabel(const std::string& label) {
  if (label.rfind("COM", 0) == 0) {
    const int number = std::atoi(label.c_str() + 3);
    if (number >= 1) return link::PortFromComIndex(number - 1);
  }
  return link::PortFromDevice(label);
}

}  // namespace

MainDialog::MainDialog(Reporter* reporter, QWidget* parent)
    : QMainWindow(parent), m_reporter(reporter), m_clock(SystemClock()) {
  setWindowTitle(app_texts::kCaption);
  setWindowIcon(ApplicationIcon());
  CreateMenus();
  CreateToolBar();
  CreateCentralArea();
  CreateStatusBar();
  if (!m_reporter) {
    m_ownReporter = std::make_unique<QtReporter>(this, m_progress);
    m_reporter = m_ownReporter.get();
  }
  // "Load data over" stays on show for its while after a load, the window taking input.
  m_loadOverShown = new QTimer(this);
  m_loadOverShown->setSingleShot(true);
  connect(m_loadOverShown, &QTimer::timeout, this, &MainDialog::ClearJobStatus);
  CreateCommandGroups();
  CreateShortcuts();
  // "All Prog" and "Satellite" are there from the start, so a list can be built from nothing.
  RebuildTree();
  UpdateCommands();
  UpdateTransferButtons();
  RefreshCounts();
  FitToScreen();
}

FileCommandOptions MainDialog::FileOptions() {
  FileCommandOptions fileOptions;
  fileOptions.clock = [this] { return m_clock(); };
  fileOptions.keepLoadOver = [this](int milliseconds) { m_loadOverShown->start(milliseconds); };
  fileOptions.lastFolder = [this](const std::string& dialog) {
    return m_settings->LastFolder(QString::fromStdString(dialog)).toStdString();
  };
  fileOptions.rememberFolder = [this](const std::string& dialog, const std::string& folder) {
    m_settings->SetLastFolder(QString::fromStdString(dialog), QString::fromStdString(folder));
  };
  return fileOptions;
}

void MainDialog::CreateCommandGroups() {
  m_fileMenu = std::make_unique<FileMenuCommands>(*this, FileOptions());
  const EditViews views{m_tree, m_listPane->View(), m_listPane->Satellites(),
                        m_listPane->Transponders(), m_listPane->Programs()};
  m_edits = std::make_unique<EditCommands>(*this, views);
  m_history = std::make_unique<HistoryCommands>(*this, m_tabs, m_tree, m_listPane->View());
  connect(m_edits.get(), &EditCommands::RowsMoved, this, [this](const QList<int>& rows) {
    ClearJobStatus();
    m_history->RowsDropped(rows);
    UpdateCommands();
  });
  m_arrange = std::make_unique<ArrangeCommands>(*this, views, *m_edits, *m_history);
  m_bulk = std::make_unique<BulkCommands>(*this, views, *m_history);
  connect(m_bulk.get(), &BulkCommands::CommandRequested, this, &MainDialog::RunCommand);
  m_find = std::make_unique<FindCommands>(*this, views, m_filterBar);
  m_settings = EditorSettings::Temporary();  // until UseSettings names the real ones
  CreateTreeContextMenu();
  m_service = std::make_unique<ServiceCommands>(*this, [this] { return m_clock(); });
  m_safety = std::make_unique<SafetyCommands>(
      *this, m_fileMenu->Files(), [this](const DiffEntry& entry) {
        ShowRecord(*this, *m_tabs, *m_listPane, entry.list, entry.rowA);
      });
  m_check = std::make_unique<CheckCommands>(*this, [this](CheckedList list, int row) {
    ShowRecord(*this, *m_tabs, *m_listPane, DiffListOf(list), row);
  });
  m_safety->SetUndoPosition([this] { return static_cast<int>(m_history->History().StepCount()); });
  m_safety->SetPortLabel([this] { return m_transfers->Port().label; });
  auto* recovery = new QTimer(this);
  connect(recovery, &QTimer::timeout, this, [this] { m_safety->KeepRecoveryCopy(); });
  recovery->start(kRecoveryIntervalMs);
  m_transfers = std::make_unique<TransferCommands>(*this);
  m_transfers->SetFileNameSource([this] { return CurrentFileName(); });
  m_transfers->SetVerifyAfterUpload(m_settings->VerifyAfterUpload());
  m_transfers->SetBackUpBeforeUpload(m_settings->BackUpBeforeUpload());
  m_transfers->SetLimitSilentWaits(m_settings->LimitSilentWaits());
  m_importExport = std::make_unique<ImportExportMenus>(*this);
  m_update = std::make_unique<TransponderUpdateCommands>(
      *this, [this](const FileFormat& format, ListSource& source) {
        return m_importExport->AskHowToRead(format, source);
      });
  m_serviceLog = std::make_unique<ServiceLogCommands>(
      *this, [this](const std::string& path) { m_fileMenu->OpenFileAtStart(path); });
  m_print = std::make_unique<PrintCommands>(
      *this,
      PrintCommands::Window{[this] { return m_fileMenu->Files().CurrentFileName(); },
                            [this] { return m_listPane->SelectedPrograms(); }});
  m_devKeys =
      std::make_unique<DevKeyFilter>(this, [this](DevExportKey key) { m_service->DevExport(key); });
  RegisterCommands();
}

void MainDialog::RegisterCommands() {
  m_fileMenu->RegisterCommands(m_commands);
  m_edits->RegisterCommands(m_commands);
  m_history->RegisterCommands(m_commands);
  m_arrange->RegisterCommands(m_commands);
  m_bulk->RegisterCommands(m_commands);
  m_find->RegisterCommands(m_commands);
  m_service->RegisterCommands(m_commands);
  m_safety->RegisterCommands(m_commands);
  m_check->RegisterCommands(m_commands);
  m_update->RegisterCommands(m_commands);
  m_serviceLog->RegisterCommands(m_commands);
  m_transfers->RegisterCommands(m_commands);
  m_importExport->RegisterCommands(m_commands);
  m_print->RegisterCommands(m_commands);
  connect(m_transfers.get(), &TransferCommands::PortSelected, this, [this] {
    m_settings->SetComPort(QString::fromStdString(m_transfers->Port().label));
    ShowReceiverLabel();
  });
  connect(m_receiverField, &ReceiverLabelField::LabelEdited, this, [this](const QString& label) {
    m_settings->SetReceiverLabel(QString::fromStdString(m_transfers->Port().label),
                                 label.trimmed());
    m_transfers->SetReceiverLabel(label.trimmed().toStdString());
  });
  connect(m_transfers.get(), &TransferCommands::OptionsChanged, this, [this] {
    m_settings->SetVerifyAfterUpload(m_transfers->VerifyAfterUpload());
    m_settings->SetBackUpBeforeUpload(m_transfers->BackUpBeforeUpload());
    m_settings->SetLimitSilentWaits(m_transfers->LimitSilentWaits());
  });
  // The window's own: leaving, About, service mode and the recent files.
  m_commands.Add(kCmdExit, [this] { close(); });
  m_commands.Add(kCmdAbout, [this] { ShowAbout(); });
  m_commands.Add(kCmdServiceMode, [this] { SetServiceMode(!m_serviceMode); }).checked =
      [](const CommandState& state) { return state.serviceMode; };
  for (int index = 0; index < kRecentFileEntries; ++index) {
    m_commands.Add(kCmdRecentFile0 + index, [this, index] {
      const QStringList recent = m_settings->RecentFiles();
      if (index < recent.size() && !m_isTransferring) {
        m_fileMenu->OpenFileAtStart(recent[index].toStdString());  // RunCommand records it
      }
    });
  }
}

void MainDialog::CreateShortcuts() {
  // Return edits the selected record, in the list and in the tree.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* edit = new QShortcut(QKeySequence(key), this);
    connect(edit, &QShortcut::activated, this, [this] {
      const QItemSelectionModel* selection = m_listPane->View()->selectionModel();
      if (m_tree->hasFocus() || !selection || selection->hasSelection()) {
        RunCommand(kCmdEdit);
      }
    });
  }
  // Enter does nothing; Escape runs the close path like the close box and Exit, once a shown
  // filter is closed (wherever the focus is).
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (m_filterBar->isVisible()) {
      m_filterBar->Close();
    } else {
      close();
    }
  });
}

void MainDialog::FitToScreen() {
  // At a large scale the designed size can exceed the screen; the window then asks for no more
  // than the screen offers less the frame the window manager adds (known once it is shown), so
  // that the status bar stays in sight.
  m_fittedFrame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const QRect available = screen()->availableGeometry();
  const QSize room = RoomInside(available, m_fittedFrame);
  setMinimumSize(minimumSizeHint().boundedTo(room));
  if (!isVisible()) return resize(sizeHint().boundedTo(room));
  const QSize size = this->size().boundedTo(room);
  resize(size);
  const QRect frame(frameGeometry().topLeft(), size.grownBy(m_fittedFrame));
  const QPoint corner = KeptInside(frame, available);
  if (corner != frame.topLeft()) move(corner);
}

void MainDialog::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The window manager has put its frame around the window: fit again with it.
  if (windowHandle() && windowHandle()->frameMargins() != m_fittedFrame) FitToScreen();
}

MainDialog::~MainDialog() = default;

void MainDialog::CreateMenus() {
  m_menus = new WindowMenus(
      menuBar(), [this](int id) { RunCommand(id); }, [this] { UpdateCommands(); });
  // The receiver label sits under Select COM port: it belongs to the port chosen there.
  QMenu* transfer = m_menus->MenuOf(kCmdSelectComPort);
  const QList<QAction*> entries = transfer->actions();
  const qsizetype after = entries.indexOf(m_menus->Action(kCmdSelectComPort)) + 1;
  m_receiverField = new ReceiverLabelField(transfer);
  auto* field = new QWidgetAction(transfer);
  field->setDefaultWidget(m_receiverField);
  transfer->insertAction(after < entries.size() ? entries[after] : nullptr, field);
}

void MainDialog::CreateTreeContextMenu() {
  m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex clicked = m_tree->indexAt(at);
    if (clicked.isValid()) m_tree->setCurrentIndex(clicked);
    QMenu* menu =
        m_menus->ContextMenu(TreeContextMenu(), m_commands, CurrentCommandState(), m_tree);
    menu->setObjectName(QStringLiteral("treeContextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_tree->viewport()->mapToGlobal(at));
  });
}

void MainDialog::CreateToolBar() {
  m_toolBar = new FlatToolBar(this);
  const auto& buttons = ToolButtons();
  for (int n = 0; n < kToolButtonCount; ++n) {
    m_toolBar->AddButton(buttons[n].id, Tr(buttons[n].text), ToolbarIcon(n),
                         buttons[n].separatorAfter);
  }
  connect(m_toolBar, &FlatToolBar::CommandTriggered, this, &MainDialog::RunCommand);
  addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void MainDialog::ShowReceiverLabel() {
  const QString label =
      m_settings->ReceiverLabel(QString::fromStdString(m_transfers->Port().label));
  m_receiverField->ShowLabel(label);
  m_transfers->SetReceiverLabel(label.toStdString());
}

void MainDialog::CreateCentralArea() {
  auto* central = new QWidget(this);

  // The tab control: the "TV" / "Radio" tabs over a page that holds the tree.
  m_tabs = new QTabBar(central);
  m_tabs->setObjectName(QStringLiteral("programTabs"));
  m_tabs->addTab(Tr(app_texts::kTvTab));
  m_tabs->addTab(Tr(app_texts::kRadioTab));
  m_tabs->setCurrentIndex(0);
  m_tabs->setExpanding(false);              // ragged-right tabs
  m_tabs->setFocusPolicy(Qt::StrongFocus);  // a click on a tab takes the focus
  m_tabs->setDrawBase(false);
  const int tabHeight = m_tabs->sizeHint().height();
  auto* page = new QFrame(central);
  page->setFrameShape(QFrame::StyledPanel);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(3, 3, 3, 3);
  m_tree = new NavigationTree(page);
  m_tree->setAccessibleName(Tr(app_texts::kTreeAccessibleName));
  pageLayout->addWidget(m_tree);

  // The filter bar takes a row of its own above the list, empty while the bar is hidden.
  m_filterBar = new FilterBar(central);
  m_listPane = new ListPane(central);
  DragListCtrl* list = m_listPane->View();
  connect(m_listPane, &ListPane::EditRequested, this, [this] { RunCommand(kCmdEdit); });
  connect(m_listPane, &ListPane::TableShown, this, &MainDialog::UpdateCommands);

  m_tabs->setFixedSize(kTabWidth, tabHeight);
  page->setFixedWidth(kTabWidth);
  page->setMinimumHeight(kListSize.height() - tabHeight);
  list->setMinimumSize(kListSize);
  auto* layout = new QGridLayout(central);
  layout->setContentsMargins(kCentralMargins);
  // The gap between tree and list is a handle that gives the tree more or less of the width.
  auto* handle = new SplitHandle(kTabToList, central);
  layout->setHorizontalSpacing(0);
  layout->setVerticalSpacing(0);
  layout->addWidget(m_filterBar, 0, 2);
  layout->addWidget(m_tabs, 1, 0);
  layout->addWidget(page, 2, 0);
  layout->addWidget(handle, 1, 1, 2, 1);
  layout->addWidget(list, 1, 2, 2, 1);
  layout->setRowStretch(2, 1);
  layout->setColumnStretch(2, 1);
  m_treePage = page;
  connect(handle, &SplitHandle::Dragged, this,
          [this](int dx) { SetTreeWidth(m_treePage->width() + dx); });
  setCentralWidget(central);

  connect(m_tree, &NavigationTree::SelectedReferenceChanged, this, &MainDialog::ShowListFor);
  // Add follows the selection (there is no place for a record under "All Prog").
  connect(m_tree, &NavigationTree::SelectedReferenceChanged, this, [this] {
    UpdateCommands();
    UpdateTransferButtons();
  });
  connect(m_tabs, &QTabBar::currentChanged, this, &MainDialog::OnTabChanged);
}

void MainDialog::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(true);
  for (size_t i = 0; i < kPaneWidths.size(); ++i) {
    auto* pane = new QLabel(bar);
    pane->setFixedWidth(kPaneWidths[i]);
    bar->addWidget(pane);
    if (i < m_countPanes.size()) m_countPanes[i] = pane;
  }
  m_progress = new CProgressBar(bar, 100, 5000, true);
  m_progress->setAccessibleName(Tr(app_texts::kProgressAccessibleName));
  bar->addWidget(m_progress, 1);
}

CommandState MainDialog::CurrentCommandState() const {
  CommandState state;
  state.hasCurrentFile = m_fileMenu->Files().CanSave();
  state.hasSatellites = m_db.SatelliteCount() > 0;
  state.transferring = m_isTransferring;
  state.serviceMode = m_serviceMode;
  const TreeReference::Kind selected = m_tree->SelectedReference().kind;
  state.addHasPlace = selected == TreeReference::Kind::SatelliteRoot ||
                      selected == TreeReference::Kind::Satellite ||
                      selected == TreeReference::Kind::Transponder;
  state.shown = m_listPane->Shown();
  state.canUndo = m_history->CanUndo();
  state.canRedo = m_history->CanRedo();
  return state;
}

void MainDialog::UpdateCommands() {
  if (!m_transfers) return;  // the command groups are still being built
  m_menus->Apply(m_commands, CurrentCommandState());
  m_menus->SetText(kCmdUndo, Tr(m_history->UndoText()));
  m_menus->SetText(kCmdRedo, Tr(m_history->RedoText()));
  m_menus->ShowRecentFiles(m_settings->RecentFiles());
  UpdateTitle();
}

void MainDialog::UpdateTitle() {
  // Changes that belong to no file yet are marked too, under a name that says so.
  const std::string& file = CurrentFileName();
  if (file.empty() && !m_db.Modified()) {
    setWindowTitle(app_texts::kCaption);
  } else {
    const QString name =
        file.empty() ? Tr(app_texts::kUnsavedTitle)
                     : QString::fromStdString(std::filesystem::path(file).filename().string());
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(app_texts::kCaption, name));
  }
  setWindowModified(m_db.Modified());
}

void MainDialog::UpdateTransferButtons() {
  const CommandState state = CurrentCommandState();
  for (const ToolButton& button : ToolButtons()) {
    m_toolBar->Button(button.id)->setEnabled(m_commands.Enabled(button.id, state));
  }
}

void MainDialog::SetTransferring(bool on) {
  // A download (or the renumbering of an upload) brought data the history does not know.
  if (!on && m_history && !m_history->History().Holds(m_db)) m_history->StartAfresh();
  m_isTransferring = on;
  UpdateTransferButtons();
  UpdateCommands();
}

void MainDialog::SetServiceMode(bool on) {
  m_serviceMode = on;
  UpdateTransferButtons();
  UpdateCommands();
}

QAction* MainDialog::MenuAction(int id) const { return m_menus->Action(id); }

QMenu* MainDialog::MenuOf(int id) const { return m_menus->MenuOf(id); }

void MainDialog::RunCommand(int id) {
  const Command* command = m_commands.Find(id);
  if (!command) return;
  ClearJobStatus();
  const std::string fileBefore = CurrentFileName();
  if (command->recorded) m_history->Begin(command->step);
  command->run();
  if (command->recorded) m_history->End();
  const std::string& file = CurrentFileName();
  // A file opened or written is the newest recent file.
  const bool saved = command->recorded && m_history->Outcome() == CommandOutcome::Saved;
  if (!file.empty() && (file != fileBefore || saved)) {
    m_settings->AddRecentFile(QString::fromStdString(file));
  }
  UpdateCommands();  // the command may have changed the data or the current file
  RefreshCounts();
}

void MainDialog::TellOutcome(CommandOutcome outcome) { m_history->TellOutcome(outcome); }

void MainDialog::NameStep(std::string name) { m_history->NameStep(std::move(name)); }

std::string MainDialog::DialogFolder(const char* dialog) const {
  return m_fileMenu->Files().DialogFolder(dialog);
}

void MainDialog::RememberFolder(const char* dialog, const std::string& chosenPath) {
  m_fileMenu->Files().RememberFolder(dialog, chosenPath);
}

void MainDialog::RecordStep(const std::string& name) {
  m_history->Record(name);
  UpdateCommands();
}

void MainDialog::ShowAbout() {
  AboutDialog dialog(this);
  OpenDialog(dialog);
}

void MainDialog::RefreshCounts() {
  const std::array<int, 4> counts = {m_db.SatelliteCount(), m_db.TransponderCount(), m_db.TvCount(),
                                     m_db.RadioCount()};
  for (size_t i = 0; i < counts.size(); ++i) {
    m_countPanes[i]->setText(Tr(app_texts::kCountFormats[i]).arg(counts[i]));
  }
}

void MainDialog::ClearJobStatus() {
  m_loadOverShown->stop();  // its text goes now, and it must not take the next job's
  if (m_isTransferring) return;
  m_reporter->SetStatusText("");
  m_reporter->SetProgressPos(0);
}

void MainDialog::RebuildTree(const TreeReference& toSelect) {
  ClearList();
  m_tree->RebuildTree(m_db, toSelect);
  RefreshCounts();
}

void MainDialog::ShowListFor(const TreeReference& reference) {
  m_listPane->ShowFor(m_db, reference, ShownProgramList());
}

void MainDialog::SetTreeWidth(int width) {
  // The tree keeps its designed width at least; the list keeps its designed width too.
  const int widest = centralWidget()->width() - kCentralMargins.left() -
                     kCentralMargins.right() - kTabToList - kListSize.width();
  const int clamped = std::max(kTabWidth, std::min(width, std::max(kTabWidth, widest)));
  m_tabs->setFixedWidth(clamped);
  m_treePage->setFixedWidth(clamped);
}

void MainDialog::UseSettings(std::unique_ptr<EditorSettings> settings) {
  m_settings = std::move(settings);
  m_transfers->SetVerifyAfterUpload(m_settings->VerifyAfterUpload());
  m_transfers->SetBackUpBeforeUpload(m_settings->BackUpBeforeUpload());
  m_transfers->SetLimitSilentWaits(m_settings->LimitSilentWaits());
  const QByteArray geometry = m_settings->WindowGeometry();
  if (!geometry.isEmpty()) restoreGeometry(geometry);
  m_restoredTreeWidth = m_settings->SplitterState().toInt();
  const QString port = m_settings->ComPort();
  if (!port.isEmpty()) m_transfers->SetPort(PortFromLabel(port.toStdString()));
  ShowReceiverLabel();
  m_listPane->TakeColumnWidths(*m_settings);
  UpdateCommands();
}

void MainDialog::ClearList() { m_listPane->Clear(); }

ProgramListKind MainDialog::ShownProgramList() const {
  return m_tabs->currentIndex() != 0 ? ProgramListKind::Radio : ProgramListKind::Tv;
}

void MainDialog::OnTabChanged(int) {
  const TreeReference reference = m_tree->SelectedReference();
  switch (reference.kind) {
    case TreeReference::Kind::None:
      return ClearList();
    case TreeReference::Kind::AllProg:
    case TreeReference::Kind::AllChannels:
    case TreeReference::Kind::Transponder:
      return ShowListFor(reference);
    default:
      return;  // the satellite and transponder tables stay
  }
}

const std::string& MainDialog::CurrentFileName() const {
  return m_fileMenu->Files().CurrentFileName();
}

void MainDialog::SetFolderChooser(ServiceCommands::FolderChooser chooser) {
  m_service->SetFolderChooser(std::move(chooser));
}

bool MainDialog::SortTransponders() const { return m_fileMenu->Files().SortTransponders(); }

TransponderOrder MainDialog::Order() const { return m_fileMenu->Files().Order(); }

QTableView* MainDialog::ListView() const { return m_listPane->View(); }

void MainDialog::OpenFileAtStart(const std::string& path) {
  m_fileMenu->OpenNamedFile(path, [this](const FileFormat& format, ListSource source) {
    m_importExport->ImportFile(format, std::move(source));
  });
  // Opened data, as File > Open makes it: the history starts from it, and it is a recent file.
  m_history->StartAfresh();
  const std::string& file = CurrentFileName();
  if (!file.empty()) m_settings->AddRecentFile(QString::fromStdString(file));
  UpdateCommands();  // the title too
}

void MainDialog::ShowSelectedList() { ShowListFor(m_tree->SelectedReference()); }

void MainDialog::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The remembered tree width, once the window has its size.
  if (m_restoredTreeWidth > 0) {
    centralWidget()->layout()->activate();
    SetTreeWidth(m_restoredTreeWidth);
    m_restoredTreeWidth = 0;
  }
}

bool MainDialog::OfferRecoveredWork() {
  if (!m_safety->OfferRecoveredWork()) return false;
  m_history->StartAfresh();  // the recovered data is where undoing stops
  return true;
}

void MainDialog::closeEvent(QCloseEvent* event) {
  if (!m_transfers->StopForClose() || !m_fileMenu->MayClose()) return event->ignore();
  m_safety->EndCleanly();
  m_settings->SetWindowGeometry(saveGeometry());
  m_settings->SetSplitterState(QByteArray::number(m_treePage->width()));
  m_listPane->KeepColumnWidths(*m_settings);
  m_settings->Sync();
  event->accept();
}

}  // namespace tivane
