#include "app/MainDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "app/DevKeyFilter.h"
#include "app/EditCommands.h"
#include "app/FileMenuCommands.h"
#include "app/NavigationTree.h"
#include "app/QtReporter.h"
#include "app/ServiceTexts.h"
#include "app/TransferCommands.h"
#include "common/Version.h"
#include "dialogs/AboutDialog.h"
#include "ui/CProgressBar.h"
#include "ui/DragListCtrl.h"
#include "ui/FlatToolBar.h"
#include "ui/ToolbarImages.h"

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
// The window caption without a file name: "Tivane_" and the version.
QString Caption() { return QStringLiteral("Tivane_") + QLatin1String(kProgramVersion); }
constexpr std::array<const char*, 4> kCountFormats = {"Sat:%1", "Tp:%1", "TV:%1", "Radio:%1"};

}  // namespace

MainDialog::MainDialog(Reporter* reporter, QWidget* parent)
    : QMainWindow(parent), m_reporter(reporter), m_clock(SystemClock()) {
  setWindowTitle(Caption());
  setWindowIcon(ApplicationIcon());
  CreateMenus();
  CreateToolBar();
  CreateCentralArea();
  CreateStatusBar();
  if (!m_reporter) {
    m_ownReporter = std::make_unique<QtReporter>(this, m_progress);
    m_reporter = m_ownReporter.get();
  }
  m_wait = [](int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  };
  FileCommandOptions fileOptions;
  fileOptions.clock = [this] { return m_clock(); };
  fileOptions.pause = [this](int milliseconds) { m_wait(milliseconds); };
  m_fileMenu = std::make_unique<FileMenuCommands>(*this, std::move(fileOptions));
  m_edits = std::make_unique<EditCommands>(
      *this, EditViews{m_tree, m_list, m_satelliteModel, m_transponderModel, m_programModel});
  connect(m_edits.get(), &EditCommands::CommandRequested, this, &MainDialog::RunCommand);
  m_service = std::make_unique<ServiceCommands>(*this, [this] { return m_clock(); });
  m_transfers = std::make_unique<TransferCommands>(*this);
  m_devKeys =
      std::make_unique<DevKeyFilter>(this, [this](DevExportKey key) { m_service->DevExport(key); });

  // Enter does nothing; Escape runs the close path like the close box and Exit.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  // "All Prog" and "Satellite" are there from the start, so a list can be built from nothing.
  RebuildTree();
  UpdateCommands();
  UpdateTransferButtons();
  RefreshCounts();
  FitToScreen();
}

void MainDialog::FitToScreen() {
  // At a large scale the designed size can exceed the screen; the window then asks for no more
  // than the screen offers, so that the status bar stays in sight.
  const QSize available = screen()->availableGeometry().size();
  setMinimumSize(minimumSizeHint().boundedTo(available));
  resize(sizeHint().boundedTo(available));
}

MainDialog::~MainDialog() = default;

void MainDialog::CreateMenus() {
  for (const MenuPopup& popup : MainMenu()) {
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(popup.title));
    for (const MenuEntry& entry : popup.entries) {
      if (entry.id == kCmdSeparator) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString::fromLatin1(entry.text));
      const int id = entry.id;
      connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
      m_menuActions[id] = action;
      m_menuOf[id] = menu;
    }
    connect(menu, &QMenu::aboutToShow, this, &MainDialog::UpdateCommands);
  }
  m_menuActions[kCmdServiceMode]->setCheckable(true);
  // The blank entry of the menu bar; it has no handler.
  m_menuActions[kCmdMenuBarBlank] = menuBar()->addAction(QString());
}

void MainDialog::CreateToolBar() {
  m_toolBar = new FlatToolBar(this);
  const auto& buttons = ToolButtons();
  for (int n = 0; n < kToolButtonCount; ++n) {
    m_toolBar->AddButton(buttons[n].id, QString::fromLatin1(buttons[n].text), ToolbarIcon(n),
                         buttons[n].separatorAfter);
  }
  connect(m_toolBar, &FlatToolBar::CommandTriggered, this, &MainDialog::RunCommand);
  addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void MainDialog::CreateCentralArea() {
  auto* central = new QWidget(this);

  // The tab control: the "TV" / "Radio" tabs over a page that holds the tree.
  m_tabs = new QTabBar(central);
  m_tabs->setObjectName(QStringLiteral("programTabs"));
  m_tabs->addTab(QStringLiteral("TV"));
  m_tabs->addTab(QStringLiteral("Radio"));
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
  pageLayout->addWidget(m_tree);

  m_list = CreateListView(central);

  m_tabs->setFixedSize(kTabWidth, tabHeight);
  page->setFixedWidth(kTabWidth);
  page->setMinimumHeight(kListSize.height() - tabHeight);
  m_list->setMinimumSize(kListSize);
  auto* layout = new QGridLayout(central);
  layout->setContentsMargins(kCentralMargins);
  layout->setHorizontalSpacing(kTabToList);
  layout->setVerticalSpacing(0);
  layout->addWidget(m_tabs, 0, 0);
  layout->addWidget(page, 1, 0);
  layout->addWidget(m_list, 0, 1, 2, 1);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(1, 1);
  setCentralWidget(central);

  connect(m_tree, &NavigationTree::SelectedReferenceChanged, this, &MainDialog::ShowListFor);
  connect(m_tabs, &QTabBar::currentChanged, this, &MainDialog::OnTabChanged);
}

DragListCtrl* MainDialog::CreateListView(QWidget* parent) {
  auto* list = new DragListCtrl(parent);
  list->setObjectName(QStringLiteral("channelList"));
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setShowGrid(true);
  list->setSortingEnabled(false);
  list->setWordWrap(false);
  list->verticalHeader()->hide();
  list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
  list->horizontalHeader()->setSectionsClickable(false);
  list->horizontalHeader()->setHighlightSections(false);
  list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  list->horizontalHeader()->setStretchLastSection(false);
  connect(list, &QAbstractItemView::doubleClicked, this, [this] { RunCommand(kCmdEdit); });
  return list;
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
  bar->addWidget(m_progress, 1);
  bar->installEventFilter(this);
}

bool MainDialog::eventFilter(QObject* watched, QEvent* event) {
  // Every repaint of the status bar shows the current counts.
  if (watched == statusBar() && event->type() == QEvent::Paint) RefreshCounts();
  return QMainWindow::eventFilter(watched, event);
}

CommandState MainDialog::CurrentCommandState() const {
  CommandState state;
  state.hasCurrentFile = m_fileMenu->Files().CanSave();
  state.hasSatellites = m_db.SatelliteCount() > 0;
  state.transferring = m_isTransferring;
  state.serviceMode = m_serviceMode;
  return state;
}

void MainDialog::UpdateCommands() {
  const CommandState state = CurrentCommandState();
  for (const auto& [id, action] : m_menuActions) {
    if (const std::optional<bool> enabled = MenuEnabled(id, state)) action->setEnabled(*enabled);
  }
  m_menuActions[kCmdImportSdx]->setVisible(m_serviceMode);
  QAction* sort = m_menuActions[kCmdSortTransponder];
  sort->setCheckable(m_serviceMode);
  sort->setChecked(m_serviceMode && SortTransponders());
  m_menuActions[kCmdServiceMode]->setChecked(m_serviceMode);
  UpdateTitle();
}

void MainDialog::UpdateTitle() {
  const std::string& file = CurrentFileName();
  if (file.empty()) {
    setWindowTitle(Caption());
  } else {
    const QString name = QString::fromStdString(std::filesystem::path(file).filename().string());
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(Caption(), name));
  }
  setWindowModified(m_db.Modified());
}

void MainDialog::UpdateTransferButtons() {
  const CommandState state = CurrentCommandState();
  for (const ToolButton& button : ToolButtons()) {
    m_toolBar->Button(button.id)->setEnabled(ToolButtonEnabled(button.id, state));
  }
}

void MainDialog::SetTransferring(bool on) {
  m_isTransferring = on;
  UpdateTransferButtons();
  UpdateCommands();
}

void MainDialog::SetServiceMode(bool on) {
  m_serviceMode = on;
  UpdateTransferButtons();
  UpdateCommands();
}

QAction* MainDialog::MenuAction(int id) const {
  const auto found = m_menuActions.find(id);
  return found == m_menuActions.end() ? nullptr : found->second;
}

QMenu* MainDialog::MenuOf(int id) const {
  const auto found = m_menuOf.find(id);
  return found == m_menuOf.end() ? nullptr : found->second;
}

void MainDialog::RunCommand(int id) {
  m_transfers->ClearOutcomeText();
  Dispatch(id);
  UpdateTitle();  // the command may have changed the data or the current file
}

void MainDialog::Dispatch(int id) {
  switch (id) {
    case kCmdOpenDbm:
      return m_fileMenu->OpenDbmFile();
    case kCmdOpenBin:
      return m_fileMenu->OpenBinFile();
    case kCmdSortTransponder:
      return m_fileMenu->ToggleSortTransponders();
    case kCmdSave:
      return m_fileMenu->Save();
    case kCmdSaveAs:
      return m_fileMenu->SaveAs();
    case kCmdMakeDefault:
      return m_service->MakeDefault();
    case kCmdExit:
      close();
      return;
    case kCmdAdd:
    case kCmdAddRecord:
      return m_edits->Add();
    case kCmdDel:
    case kCmdDelete:
      return m_edits->Del();
    case kCmdEdit:
    case kCmdEditRecord:
      return m_edits->Edit();
    case kCmdDeletePrograms:
      return m_edits->DeletePrograms();
    case kCmdCalculateElevation:
      return m_service->CalculateElevation();
    case kCmdToDvb:
      return m_transfers->ToDvb();
    case kCmdFromDvb:
      return m_transfers->FromDvb();
    case kCmdUpgradeSw:
      return m_transfers->UpgradeSw();
    case kCmdCancelTransfer:
      return m_transfers->CancelTransfer();
    case kCmdSelectComPort:
      return m_transfers->SelectComPort();
    case kCmdImportSdx:
      return m_service->ImportSdx();
    case kCmdServiceMode:
      return SetServiceMode(!m_serviceMode);
    case kCmdAbout:
      return ShowAbout();
    default:
      return;
  }
}

void MainDialog::ShowAbout() {
  AboutDialog dialog(this);
  dialog.exec();
}

void MainDialog::RefreshCounts() {
  const std::array<int, 4> counts = {m_db.SatelliteCount(), m_db.TransponderCount(), m_db.TvCount(),
                                     m_db.RadioCount()};
  for (size_t i = 0; i < counts.size(); ++i) {
    m_countPanes[i]->setText(QString::fromLatin1(kCountFormats[i]).arg(counts[i]));
  }
}

void MainDialog::RebuildTree(const TreeReference& toSelect) {
  ClearList();
  m_tree->RebuildTree(m_db, toSelect);
  RefreshCounts();
}

void MainDialog::ShowListFor(const TreeReference& reference) {
  using Kind = TreeReference::Kind;
  switch (reference.kind) {
    case Kind::None:
      return ClearList();
    case Kind::SatelliteRoot:
      m_satelliteModel.ShowSatellites(m_db);
      return ShowTable(&m_satelliteModel, SatelliteColumns().data(), kSatelliteColumnCount);
    case Kind::Satellite:
      m_transponderModel.ShowTransponders(m_db, *reference.satellite);
      return ShowTable(&m_transponderModel, TransponderColumns().data(), kTransponderColumnCount);
    case Kind::AllProg:
      m_programModel.ShowPrograms(m_db, {ProgramFilter::Scope::All, 0, ShownProgramList()});
      break;
    case Kind::AllChannels:
      m_programModel.ShowPrograms(m_db, {ProgramFilter::Scope::Satellite,
                                         reference.satellite->SatID(), ShownProgramList()});
      break;
    case Kind::Transponder:
      m_programModel.ShowPrograms(m_db, {ProgramFilter::Scope::Transponder,
                                         reference.transponder->TpID(), ShownProgramList()});
      break;
  }
  ShowTable(&m_programModel, ProgramColumns().data(), kProgramColumnCount);
}

void MainDialog::ShowTable(QAbstractItemModel* model, const ColumnSpec* specs, int columns) {
  if (m_list->model() != model) m_list->setModel(model);
  const QFontMetrics metrics = m_list->fontMetrics();
  const int space = metrics.horizontalAdvance(QLatin1Char(' '));
  for (int c = 0; c < columns; ++c) {
    const ColumnSpec& spec = specs[c];
    const int width = spec.fixedPixels != 0
                          ? spec.fixedPixels
                          : metrics.horizontalAdvance(QString::fromLatin1(spec.measuredText)) +
                                spec.extraSpaces * space;
    m_list->horizontalHeader()->resizeSection(c, width);
  }
}

void MainDialog::ClearList() {
  if (m_list->model() == &m_programModel) m_programModel.SetRows({});
  m_list->setModel(nullptr);
}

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

QTableView* MainDialog::ListView() const { return m_list; }

void MainDialog::OpenFileAtStart(const std::string& path) { m_fileMenu->OpenFileAtStart(path); }

void MainDialog::ShowSelectedList() { ShowListFor(m_tree->SelectedReference()); }

void MainDialog::closeEvent(QCloseEvent* event) {
  // A running transfer goes on unless the person agrees to stop it; once stopped, its worker is
  // gone before the data can be released.
  if (m_isTransferring) {
    if (m_reporter->Message(service_texts::kStopTransferAndClose, Icon::Question, Buttons::YesNo) !=
        Answer::Yes) {
      event->ignore();
      return;
    }
    m_transfers->CancelAndWait();
  }
  if (m_closeConfirmed || m_fileMenu->MayClose()) {
    m_closeConfirmed = true;
    event->accept();
    return;
  }
  event->ignore();
}

}  // namespace tivane
