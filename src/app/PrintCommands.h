// SPDX-License-Identifier: GPL-3.0-or-later
// File > Print... and File > Export as PDF...: the channel sheet for a customer, with the
// choice of what to include, the system's print dialog with its preview, and the PDF file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPageSize>

#include "db/ChannelDatabase.h"
#include "formats/ChannelSheet.h"
#include "formats/HtmlChannelList.h"
#include "dialogs/SheetChoiceDialog.h"

namespace tivane {

class CommandRegistry;
class CommandWindow;

class PrintCommands {
 public:
  // What the window tells about itself: the current file's name and the selected programs of
  // the shown program table (empty when none, or when the list shows no programs).
  struct Window {
    std::function<std::string()> fileName;
    std::function<std::vector<ProgramNode>()> selectedPrograms;
  };
  // The person's answers that come from dialogs (tests replace them).
  struct Questions {
    // What to include; nothing when cancelled.
    std::function<std::optional<SheetContents>(const QString& caption, bool hasSelection)> contents;
    // The print dialog with its preview, printing the sheet.
    std::function<void(const ChannelSheet& sheet, const SheetHeading& heading,
                       QPageSize::PageSizeId paper)>
        print;
  };

  PrintCommands(CommandWindow& window, Window windowFacts);
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);

  void SetQuestions(Questions questions) { m_questions = std::move(questions); }

 private:
  void Print();
  void ExportPdf();

  struct Page {
    ChannelSheet sheet;
    SheetHeading heading;
  };
  // The page for what the person chose, or nothing when cancelled.
  std::optional<Page> ChosenPage(const QString& caption);
  Questions DialogQuestions();

  CommandWindow& m_window;
  Window m_facts;
  Questions m_questions;
  QPageSize::PageSizeId m_paper;
};

}  // namespace tivane
