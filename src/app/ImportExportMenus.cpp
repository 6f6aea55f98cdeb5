// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImportExportMenus.h"

#include <unistd.h>

#include <QInputDialog>
#include <QMenu>

#include "app/AppTexts.h"
#include "app/CommandWindow.h"
#include "common/TextFormat.h"
#include "dialogs/DialogTexts.h"
#include "dialogs/ImportOptionsDialog.h"
#include "dialogs/SatelliteChooserDialog.h"
#include "formats/InputFormats.h"
#include "db/SatellitePlace.h"

namespace tivane {
namespace {

std::string WorkingFolder() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

// Lists that name many satellites get the chooser; a scan table is asked for its position.
bool NamesSatellites(const InputFormat& format) {
  const std::string_view name = format.Name();
  return name == "satellites-xml" || name == "vdr";
}

struct ListImport {
  const char* menuText;
  const char* format;
  const char* listName;  // in the undo step's name
};

constexpr ListImport kListImports[] = {
    {app_texts::kImportSdx, "sdx", app_texts::kListSdx},
    {app_texts::kImportSatellitesXml, "satellites-xml", app_texts::kListSatellitesXml},
    {app_texts::kImportVdr, "vdr", app_texts::kListVdr},
    {app_texts::kImportScanTable, "scan-table", app_texts::kListScanTable}};

const char* ListName(const InputFormat& format) {
  for (const ListImport& entry : kListImports) {
    if (std::string_view(format.Name()) == entry.format) return entry.listName;
  }
  return format.Name();
}

}  // namespace

ImportExportMenus::ImportExportMenus(CommandWindow& window, QMenu* fileMenu, QAction* before)
    : m_window(window), m_questions(DialogQuestions()) {
  QMenu* import = new QMenu(QString::fromLatin1(app_texts::kImportMenu), fileMenu);
  for (const ListImport& entry : kListImports) {
    const char* name = entry.format;
    QObject::connect(import->addAction(QString::fromLatin1(entry.menuText)), &QAction::triggered,
                     [this, name] { Import(name); });
  }
  QMenu* exports = new QMenu(QString::fromLatin1(app_texts::kExportMenu), fileMenu);
  const std::pair<const char*, ListExportFormat> formats[] = {
      {app_texts::kExportVdr, ListExportFormat::Vdr},
      {app_texts::kExportSatellitesXml, ListExportFormat::SatellitesXml}};
  for (const auto& [text, format] : formats) {
    const ListExportFormat f = format;
    QObject::connect(exports->addAction(QString::fromLatin1(text)), &QAction::triggered,
                     [this, f] { Export(f); });
  }
  fileMenu->insertMenu(before, import);
  fileMenu->insertMenu(before, exports);
}

ImportExportMenus::Questions ImportExportMenus::DialogQuestions() {
  Questions q;
  q.options = [this](const InputFormat& format) -> std::optional<ImportOptions> {
    ImportOptionsDialog dialog(std::string_view(format.Name()) == "sdx", m_window.DialogParent());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Options();
  };
  q.satellites =
      [this](std::vector<ListSatelliteChoice> satellites) -> std::optional<std::vector<int>> {
    SatelliteChooserDialog dialog(std::move(satellites), m_window.DialogParent());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.ChosenPositions();
  };
  q.scanPosition = [this](std::optional<int> guess) -> std::optional<int> {
    bool ok = false;
    const QString text = QInputDialog::getText(
        m_window.DialogParent(), QString::fromLatin1(dialog_texts::kScanPositionCaption),
        QString::fromLatin1(dialog_texts::kScanPositionPrompt), QLineEdit::Normal,
        guess ? QString::fromStdString(FormatOrbitalPosition(*guess)) : QString(), &ok);
    if (!ok) return std::nullopt;
    return ParseOrbitalPosition(text.trimmed().toStdString());
  };
  return q;
}

void ImportExportMenus::Import(const char* formatName) {
  if (m_window.IsTransferring()) return;
  const InputFormat& format = *FindInputFormat(formatName);
  const auto files = m_window.Report().ChooseOpenFiles(ListImportDialog(format, WorkingFolder()));
  if (!files || files->empty()) return;
  ImportFile(format, files->front());
}

void ImportExportMenus::ImportFile(const InputFormat& format, const std::string& path) {
  if (m_window.IsTransferring()) return;
  Reporter& reporter = m_window.Report();
  std::optional<ImportOptions> options = m_questions.options(format);
  if (!options) return;
  if (NamesSatellites(format)) {
    const auto satellites = ListSatellites(format, path);
    // A list that cannot be read is refused by the import itself with its reason.
    if (satellites && satellites->size() > 1) {
      const std::optional<std::vector<int>> chosen = m_questions.satellites(*satellites);
      if (!chosen) return;
      options->positions = *chosen;
      if (chosen->empty()) return;
    }
  } else if (std::string_view(format.Name()) == "scan-table") {
    const std::optional<int> position = m_questions.scanPosition(PositionInFileName(path));
    if (!position) return;
    options->positions = {*position};
  }
  if (!ImportListFile(m_window.Database(), m_noTemplate, format, path, *options, reporter)) return;
  m_window.RecordStep(FormatText(app_texts::kStepImportList, ListName(format)));
  m_window.ClearList();
  m_window.RebuildTree();
  m_window.UpdateTitle();
}

void ImportExportMenus::Export(ListExportFormat format) {
  if (m_window.IsTransferring()) return;
  Reporter& reporter = m_window.Report();
  const auto path = reporter.ChooseSaveFile(ListExportDialog(format, WorkingFolder()));
  if (!path || path->empty()) return;
  (void)ExportListFile(m_window.Database(), format, *path, reporter);
}

}  // namespace tivane
