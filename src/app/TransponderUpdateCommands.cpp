// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TransponderUpdateCommands.h"

#include <QFileInfo>
#include <QStringList>

#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "db/TransponderUpdate.h"
#include "dialogs/TransponderUpdateDialog.h"
#include "formats/FileFormats.h"
#include "session/AnyListReader.h"

namespace tivane {
namespace {

// The name the remembered folder of the command's file dialog goes by.
constexpr const char* kUpdateFromListDialog = "update-from-list";

}  // namespace

TransponderUpdateCommands::TransponderUpdateCommands(CommandWindow& window, HowToRead howToRead)
    : m_window(window), m_howToRead(std::move(howToRead)) {}

void TransponderUpdateCommands::RegisterCommands(CommandRegistry& commands) {
  // WhenIdle is the menu entry's enable rule; UpdateFromList makes its own check for a running
  // transfer as well, so a call by another way is also turned back.
  commands.Add(kCmdUpdateFromList, WhenIdle, [this] { UpdateFromList(); });
}

// An empty result means the person cancelled or the list could not be read. The second case has
// its message shown here, so the caller just returns.
std::optional<ImportOptions> TransponderUpdateCommands::ReadNewerList(const std::string& path,
                                                                      ChannelDatabase& newer) {
  Reporter& reporter = m_window.Report();
  RecognisedInput input = ReadAndRecognise(path);
  // Holds a value from the start, because the branch for an unrecognised or failed input
  // dereferences it without asking m_howToRead.
  std::optional<ImportOptions> options = ImportOptions();
  std::string why;
  if (input.format && !input.failed) {
    // The questions read the list once; the read takes what they read.
    ListSource source{path, std::move(input.bytes)};
    // Takes the source by reference, so this has to come before the std::move into ReadAnyList
    // below.
    options = m_howToRead(*input.format, source);
    if (!options) return std::nullopt;
    why = ReadAnyList(*input.format, std::move(source), newer, reporter, *options);
  } else {
    why = ReadAnyList(std::move(input), path, newer, reporter, *options);  // says why not
  }
  // ReadAnyList returns the reason for a failure as text; an empty text means that the list was
  // read.
  if (why.empty()) return options;
  reporter.Message(why, Icon::Warning, Buttons::Ok);
  return std::nullopt;
}

// Works in two halves: up to the accepted dialog everything happens on the local `newer` and the
// plan, and only then does ApplyTransponderUpdate change the window's database. Cancelling or
// failing before that leaves no step in the history.
void TransponderUpdateCommands::UpdateFromList() {
  // During a transfer the window takes the worker's copy of the database back, which would
  // overwrite an update made here.
  if (m_window.IsTransferring()) return;
  Reporter& reporter = m_window.Report();
  const std::string caption = tr("Update from list").toStdString();
  const auto files = reporter.ChooseOpenFiles(
      AnyListDialog(caption.c_str(), m_window.DialogFolder(kUpdateFromListDialog)));
  if (!files || files->empty()) return;
  // Remembered before the list is read, so the folder is kept even when the reading fails or is
  // cancelled.
  m_window.RememberFolder(kUpdateFromListDialog, files->front());
  const std::string& path = files->front();
  const QString listName = QFileInfo(QString::fromStdString(path)).fileName();
  ChannelDatabase newer;
  const std::optional<ImportOptions> options = ReadNewerList(path, newer);
  if (!options) return;

  ChannelDatabase& db = m_window.Database();
  // The positions come from the options the list was read with, so the plan follows what the
  // person answered for this list.
  const UpdatePlan plan = PlanTransponderUpdate(db, newer, options->positions);
  if (plan.changes.empty()) {
    reporter.Message(tr("The transponders are up to date with %1.").arg(listName).toStdString(),
                     Icon::Info, Buttons::Ok);
    return;
  }
  TransponderUpdateDialog dialog(plan, listName, m_window.DialogParent());
  if (m_window.OpenDialog(dialog) != QDialog::Accepted) return;
  // Applies ChosenPlan(), the rows left ticked, and not the full `plan` the dialog was opened
  // with.
  const UpdateResult result = ApplyTransponderUpdate(db, dialog.ChosenPlan());
  // The step names are the history's texts.
  m_window.NameStep(
      QCoreApplication::translate("HistoryCommands", "Update transponders").toStdString());
  m_window.RebuildTree();  // the menus and the title are refreshed as the command ends

  // The summary is one line, followed by a line for removed programs and one for the limit only
  // when they apply.
  QStringList lines{QString::fromStdString(result.Describe()) + QLatin1Char('.')};
  if (!result.removedPrograms.empty()) {
    QStringList names;
    for (const std::string& name : result.removedPrograms) names << QString::fromStdString(name);
    lines << tr("Removed with their transponders: %1").arg(names.join(QStringLiteral(", ")));
  }
  if (result.limitReached) {
    lines << tr("The 2000 transponders are used up; not every new one was added.");
  }
  reporter.Message(lines.join(QLatin1Char('\n')).toStdString(),
                   result.limitReached ? Icon::Warning : Icon::Info, Buttons::Ok);
}

}  // namespace tivane
