// SPDX-License-Identifier: GPL-3.0-or-later
// The one seam between the core and whoever shows things to the person: messages, status,
// progress and the choice of a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tivane {

enum class Icon { None, Info, Warning, Error, Question };
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// A file dialog: its caption, its filters ("DBM Files(*.DBM)" with patterns), where it starts
// and, for a save dialog, the name offered and the extension added to a name without one.
struct FileFilter {
  std::string description;            // shown text, e.g. "DBM Files(*.DBM)"
  std::vector<std::string> patterns;  // e.g. {"*.DBM"}; matched in any letter case
};
struct FileDialogSpec {
  std::string caption;
  std::vector<FileFilter> filters;
  std::string directory;
  bool multiple = false;
  std::string fileName;       // save dialog: the name offered
  std::string defaultSuffix;  // save dialog: e.g. "DBM"
};

class Reporter {
 public:
  virtual ~Reporter() = default;
  // Shows a message box and returns the button chosen.
  virtual Answer Message(std::string_view text, Icon icon, Buttons buttons) = 0;
  virtual void SetStatusText(std::string_view text) = 0;
  // A line worth keeping that needs no answer (where a backup went): the window shows it on the
  // status bar, the command line prints it as a line of its own.
  virtual void Note(std::string_view text) { SetStatusText(text); }
  virtual void SetProgressRange(int lower, int upper, int step) = 0;
  virtual void SetProgressPos(int pos) = 0;
  // Lets the person see the status and progress now (long work on the caller's thread).
  virtual void RepaintNow() = 0;
  // The same for work on another thread while the caller's thread runs its event loop: the
  // status and progress may be painted by that loop instead of at once.
  virtual void RepaintSoon() { RepaintNow(); }
  // The chosen files (one unless spec.multiple), or nothing when the dialog was cancelled.
  virtual std::optional<std::vector<std::string>> ChooseOpenFiles(const FileDialogSpec& spec) = 0;
  // The file to save to, or nothing when the dialog was cancelled.
  virtual std::optional<std::string> ChooseSaveFile(const FileDialogSpec& spec) = 0;
};

}  // namespace tivane
