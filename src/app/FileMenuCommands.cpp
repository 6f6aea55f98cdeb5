// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileMenuCommands.h"

#include <filesystem>
#include <system_error>

#include "app/AppTexts.h"
#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "formats/FileFormats.h"

namespace tivane {

FileMenuCommands::FileMenuCommands(CommandWindow& window, FileCommandOptions options)
    : m_window(window) {
  // The loaded data is on show with "Load data over" (and under a message that follows); the
  // command's end then has nothing left to rebuild.
  options.keepLoadOver = [this, keep = std::move(options.keepLoadOver)](int milliseconds) {
    m_window.RebuildTree();
    m_treeShowsData = true;
    if (keep) keep(milliseconds);
  };
  m_files = std::make_unique<FileCommands>(window.Database(), window.Report(), std::move(options));
}

void FileMenuCommands::RegisterCommands(CommandRegistry& commands) {
  constexpr EnabledWhen hasCurrentFile = [](const CommandState& state) {
    return state.hasCurrentFile;
  };
  constexpr EnabledWhen hasSatellites = [](const CommandState& state) {
    return state.hasSatellites;
  };
  // A file added to the data is a step (one that replaced it starts the history afresh).
  commands.Add(kCmdOpenDbm, [this] { OpenDbmFile(); }).step = app_texts::kStepAddDbmFile;
  commands.Add(kCmdOpenBin, InServiceWhenIdle, [this] { OpenBinFile(); });
  // A choice with a check mark in service mode only.
  Command& sort =
      commands.Add(kCmdSortTransponder, InServiceWhenIdle, [this] { ToggleSortTransponders(); });
  sort.step = app_texts::kStepSortTransponder;
  sort.checked = [this](const CommandState& state) -> std::optional<bool> {
    if (!state.serviceMode) return std::nullopt;
    return m_files->SortTransponders();
  };
  // Saving normalises the lists before writing them.
  commands.Add(kCmdSave, hasCurrentFile, [this] { Save(); }).step = app_texts::kStepRenumber;
  commands.Add(kCmdSaveAs, hasSatellites, [this] { SaveAs(); }).step = app_texts::kStepRenumber;
}

void FileMenuCommands::After(CommandOutcome outcome) {
  m_window.TellOutcome(outcome);
  if (ChangedTheData(outcome) && !m_treeShowsData) m_window.RebuildTree();
  m_treeShowsData = false;
  m_window.UpdateCommands();
}

void FileMenuCommands::OpenDbmFile() {
  if (!m_window.IsTransferring()) After(m_files->OpenDbmFile());
}

void FileMenuCommands::OpenBinFile() {
  if (!m_window.IsTransferring()) After(m_files->OpenBinFile());
}

void FileMenuCommands::OpenFileAtStart(const std::string& path) { After(m_files->OpenFile(path)); }

void FileMenuCommands::OpenNamedFile(const std::string& path, const ListImporter& importList) {
  std::error_code error;
  std::string full = std::filesystem::absolute(path, error).string();
  if (error) full = path;
  RecognisedInput input = ReadAndRecognise(full);
  const FileFormat* format = input.format;
  if (format && format->Has(Capability::ChannelList)) {
    std::optional<FileBytes> bytes;
    if (!input.failed) bytes = std::move(input.bytes);  // else the import says why it fails
    importList(*format, {full, std::move(bytes)});
  } else {
    After(m_files->OpenFile(full, std::move(input)));
  }
}

void FileMenuCommands::Save() {
  if (!m_window.IsTransferring()) After(m_files->Save());
}

void FileMenuCommands::SaveAs() {
  if (!m_window.IsTransferring()) After(m_files->SaveAs());
}

void FileMenuCommands::ToggleSortTransponders() {
  if (m_window.IsTransferring()) return;
  m_files->SetSortTransponders(!m_files->SortTransponders());
  m_window.UpdateCommands();
}

bool FileMenuCommands::MayClose() {
  if (m_closeConfirmed) return true;
  switch (m_files->DecideClose()) {
    case CloseDecision::Close:
      m_closeConfirmed = true;
      return true;
    case CloseDecision::StayOpen:
      break;
    case CloseDecision::StayOpenAfterSave:
      // The save tried on the way regrouped the programs, so the views start afresh.
      m_window.RebuildTree();
      break;
  }
  return false;
}

}  // namespace tivane
