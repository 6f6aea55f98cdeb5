// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImportExportMenus.h"

#include <QInputDialog>

#include "app/AppTexts.h"
#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "common/TextFormat.h"
#include "db/SatellitePlace.h"
#include "dialogs/DialogTexts.h"
#include "dialogs/ImportOptionsDialog.h"
#include "dialogs/SatelliteChooserDialog.h"
#include "formats/FileFormats.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// The names the remembered folders of the two dialogs go by.
constexpr const char* kImportDialog = "import";
constexpr const char* kExportDialog = "export";

}  // namespace

// The questions start out as the real dialogs. Their functions capture this object, so it has to
// stay in place for as long as they are used.
ImportExportMenus::ImportExportMenus(CommandWindow& window)
    : m_window(window), m_questions(DialogQuestions()) {}

void ImportExportMenus::RegisterCommands(CommandRegistry& commands) {
  // The commands keep the pointer to their format, not a copy, so the formats must live as long as
  // the registered commands. A format found in both lists gets an import and an export command.
  for (const FileFormat* format : ListImportFormats()) {
    commands.Add(ImportCommand(*format), WhenIdle, [this, format] { Import(*format); });
  }
  for (const FileFormat* format : WritingFormats()) {
    commands.Add(ExportCommand(*format), WhenIdle, [this, format] { Export(*format); });
  }
}

ImportExportMenus::Questions ImportExportMenus::DialogQuestions() {
  Questions q;
  q.options = [this](const FileFormat& format) -> std::optional<ImportOptions> {
    ImportOptionsDialog dialog(format.Has(Capability::SdxOptions), m_window.DialogParent());
    if (m_window.OpenDialog(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Options();
  };
  q.satellites =
      [this](std::vector<ListSatelliteChoice> satellites) -> std::optional<std::vector<int>> {
    SatelliteChooserDialog dialog(std::move(satellites), m_window.DialogParent());
    if (m_window.OpenDialog(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.ChosenPositions();
  };
  // Asked again, with the answer kept, until it is a position or the person cancels.
  q.scanPosition = [this](std::optional<int> guess) -> std::optional<int> {
    // A guess only fills in the field and still has to be confirmed; without one the field starts
    // empty.
    QString text = guess ? QString::fromStdString(FormatOrbitalPosition(*guess)) : QString();
    for (;;) {
      bool ok = false;
      text = QInputDialog::getText(m_window.DialogParent(), Tr(dialog_texts::kScanPositionCaption),
                                   Tr(dialog_texts::kScanPositionPrompt), QLineEdit::Normal, text,
                                   &ok);
      if (!ok) return std::nullopt;
      const std::string answer = text.trimmed().toStdString();
      // The test is whether a position was parsed, not its value, so a position of 0 is accepted
      // too.
      if (const std::optional<int> position = ParseOrbitalPosition(answer)) return position;
      m_window.Report().Message(FormatText(dialog_texts::kNotAnOrbitalPosition, answer.c_str()),
                                Icon::Warning, Buttons::Ok);
    }
  };
  return q;
}

// Chooses the file and leaves the rest to ImportFile, which is also the entry for a list whose
// path is already known.
void ImportExportMenus::Import(const FileFormat& format) {
  if (m_window.IsTransferring()) return;
  const auto files = m_window.Report().ChooseOpenFiles(
      ListImportDialog(format, m_window.DialogFolder(kImportDialog)));
  if (!files || files->empty()) return;
  m_window.RememberFolder(kImportDialog, files->front());
  // Only the first chosen file is imported. It is passed without its bytes, as nothing has read it
  // yet.
  ImportFile(format, {files->front(), std::nullopt});
}

// Asks everything first and changes the data only in ImportLists, so cancelling a question leaves
// data, step name and views as they were.
void ImportExportMenus::ImportFile(const FileFormat& format, ListSource source) {
  if (m_window.IsTransferring()) return;
  m_window.ClearJobStatus();
  Reporter& reporter = m_window.Report();
  // This must come before the source is moved into the vector below, because the questions look at
  // its path and content.
  const std::optional<ImportOptions> options = AskHowToRead(format, source);
  if (!options) return;
  std::vector<ListSource> sources;
  sources.push_back(std::move(source));
  // Only a cancelled import stops here; any other result goes on to name the step and rebuild the
  // views.
  if (ImportLists(m_window.Database(), format, std::move(sources), *options, kChosenListRules,
                  reporter)
          .cancelled) {
    return;
  }
  m_window.NameStep(
      FormatText(app_texts::kStepImportList, Tr(format.DisplayName()).toStdString().c_str()));
  m_window.ClearList();
  m_window.RebuildTree();  // the menus and the title are refreshed as the command ends
}

// The options are asked for first because listing the satellites already depends on them. An empty
// result at any stage means that the import is not to run.
std::optional<ImportOptions> ImportExportMenus::AskHowToRead(const FileFormat& format,
                                                           ListSource& source) {
  // Formats other than channel lists have no options to ask about and go on with the defaults.
  std::optional<ImportOptions> options =
      format.Has(Capability::ChannelList) ? m_questions.options(format) : ImportOptions();
  if (!options) return std::nullopt;
  if (format.Has(Capability::ChoosesSatellites)) {
    const auto satellites = ListSatellites(format, source, *options);
    // A choice is offered only between several satellites. With one, or when they could not be
    // listed, the positions stay as the options have them and the import goes ahead.
    if (satellites && satellites->size() > 1) {
      const std::optional<std::vector<int>> chosen = m_questions.satellites(*satellites);
      // Accepting the dialog with nothing chosen counts as cancelling, so an empty choice never
      // reaches the import.
      if (!chosen || chosen->empty()) return std::nullopt;
      options->positions = *chosen;
    }
  } else if (format.Has(Capability::NeedsPosition)) {
    // The file name supplies the guess, if it contains a position.
    const std::optional<int> position = m_questions.scanPosition(PositionInFileName(source.path));
    if (!position) return std::nullopt;
    options->positions = {*position};
  }
  return options;
}

// Needs no step name and no rebuilt views, unlike an import. The old job status is cleared before
// the file dialog, so it is gone even if the person then cancels.
void ImportExportMenus::Export(const FileFormat& format) {
  if (m_window.IsTransferring()) return;
  m_window.ClearJobStatus();
  Reporter& reporter = m_window.Report();
  const auto path =
      reporter.ChooseSaveFile(ListExportDialog(format, m_window.DialogFolder(kExportDialog)));
  // The folder is remembered only once a file was chosen; cancelling keeps the previous one.
  if (!path || path->empty()) return;
  m_window.RememberFolder(kExportDialog, *path);
  (void)ExportListFile(m_window.Database(), format, *path, reporter);
}

}  // namespace tivane
