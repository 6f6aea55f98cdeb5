// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PrintCommands.h"

#include <QDateTime>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "app/SheetPrinting.h"
#include "common/AtomicFile.h"
#include "common/TextFormat.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// Prints the channel list or exports it as PDF. Both commands go through ChosenPage, which asks
// what to include and builds the sheet with its heading; printing then hands that page to the
// print question, while the export asks for a file name, renders the PDF in memory and writes it.
// Cancelling the choice of contents ends either command before a page is built. The dialogs sit
// behind replaceable functions, so the same path can run with other answers.
constexpr const char* kPrintCaption = QT_TRANSLATE_NOOP("Tivane", "Print the channel list");
constexpr const char* kPdfCaption = QT_TRANSLATE_NOOP("Tivane", "Export the channel list as PDF");
constexpr const char* kPdfFilter = QT_TRANSLATE_NOOP("Tivane", "PDF Files(*.pdf)");
constexpr const char* kPdfWritten =
    QT_TRANSLATE_NOOP("Tivane", "Channel list written: %d programs on %s");
constexpr const char* kPdfFailed = QT_TRANSLATE_NOOP("Tivane", "Can't create file %s.\n%s");

// Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole string is kept:
// "/home/a/list.dbm" and "list.dbm" both give "list.dbm".
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

PrintCommands::PrintCommands(CommandWindow& window, Window windowFacts)
    : m_window(window),
      m_facts(std::move(windowFacts)),
      m_questions(DialogQuestions()),
      m_paper(PaperOfLocale(QLocale::system())) {}

void PrintCommands::RegisterCommands(CommandRegistry& commands) {
  commands.Add(kCmdPrint, WhenIdle, [this] { Print(); });
  commands.Add(kCmdExportPdf, WhenIdle, [this] { ExportPdf(); });
}

PrintCommands::Questions PrintCommands::DialogQuestions() {
  Questions q;
  q.contents = [this](const QString& caption, bool hasSelection) -> std::optional<SheetContents> {
    SheetChoiceDialog dialog(caption, hasSelection, m_window.DialogParent());
    if (m_window.OpenDialog(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Contents();
  };
  q.print = [this](const ChannelSheet& sheet, const SheetHeading& heading,
                   QPageSize::PageSizeId paper) {
    // The printer is declared before the preview, which keeps a pointer to it, and is therefore
    // destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(paper));
    QPrintPreviewDialog preview(&printer, m_window.DialogParent());
    // The preview can ask for painting several times, for instance after a change of paper, so the
    // sheet is drawn afresh on each request; what the references point to outlives the local
    // dialog.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&](QPrinter* device) { PaintSheet(sheet, heading, *device); });
    m_window.OpenDialog(preview);
  };
  return q;
}

std::optional<PrintCommands::Page> PrintCommands::ChosenPage(const QString& caption) {
  // Read before the dialog opens, because the dialog must be told whether there is a selection;
  // the same programs then go into the page.
  const std::vector<ProgramNode> selected = m_facts.selectedPrograms();
  const std::optional<SheetContents> contents = m_questions.contents(caption, !selected.empty());
  if (!contents) return std::nullopt;
  SheetChoice choice;
  choice.tv = contents->tv;
  choice.radio = contents->radio;
  choice.satellites = contents->satellites;
  if (contents->selectionOnly) {
    // The selection belongs to the list the table shows; the other list stays whole.
    (m_window.ShownProgramList() == ProgramListKind::Tv ? choice.onlyTv : choice.onlyRadio) =
        selected;
  }
  const ChannelSheet sheet = BuildChannelSheet(m_window.Database(), choice);
  SheetHeading heading;
  heading.fileName = BaseName(m_facts.fileName());
  heading.date =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")).toStdString();
  return Page{sheet, heading};
}

void PrintCommands::Print() {
  if (m_window.IsTransferring()) return;
  const std::optional<Page> page = ChosenPage(Tr(kPrintCaption));
  if (page) m_questions.print(page->sheet, page->heading, m_paper);
}

void PrintCommands::ExportPdf() {
  if (m_window.IsTransferring()) return;
  const std::optional<Page> page = ChosenPage(Tr(kPdfCaption));
  if (!page) return;
  Reporter& reporter = m_window.Report();
  FileDialogSpec spec;
  spec.caption = kPdfCaption;
  spec.filters = {{kPdfFilter, {"*.pdf"}}};
  spec.defaultSuffix = "pdf";
  const std::string current = BaseName(m_facts.fileName());
  // Only the last extension is replaced: "list.old.dbm" gives "list.old.pdf". Without a dot rfind
  // returns npos, so the name is kept whole and "list" gives "list.pdf".
  spec.fileName = current.empty() ? "channels.pdf" : current.substr(0, current.rfind('.')) + ".pdf";
  const std::optional<std::string> path = reporter.ChooseSaveFile(spec);
  if (!path || path->empty()) return;
  const QByteArray pdf = SheetPdf(page->sheet, page->heading, m_paper);
  std::string error;
  if (!WriteFileAtomically(*path, pdf.constData(), static_cast<size_t>(pdf.size()), &error)) {
    reporter.Message(FormatText(kPdfFailed, path->c_str(), error.c_str()), Icon::Error,
                     Buttons::Ok);
    return;
  }
  // Counted on the built sheet, not in the database, so the message tells what was exported.
  const size_t programs = page->sheet.tv.size() + page->sheet.radio.size();
  reporter.SetStatusText(FormatText(kPdfWritten, static_cast<int>(programs), path->c_str()));
}

}  // namespace tivane
