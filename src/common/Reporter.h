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

// An open-file dialog: its caption, its filters ("DBM Files(*.DBM)" with patterns) and where it
// starts.
struct FileFilter {
  std::string description;            // shown text, e.g. "DBM Files(*.DBM)"
  std::vector<std::string> patterns;  // e.g. {"*.DBM"}; matched in any letter case
};
struct FileDialogSpec {
  std::string caption;
  std::vector<FileFilter> filters;
  std::string directory;
  bool multiple = false;
};

class Reporter {
 public:
  virtual ~Reporter() = default;
  // Shows a message box and returns the button chosen.
  virtual Answer Message(std::string_view text, Icon icon, Buttons buttons) = 0;
  virtual void SetStatusText(std::string_view text) = 0;
  virtual void SetProgressRange(int lower, int upper, int step) = 0;
  virtual void SetProgressPos(int pos) = 0;
  // Lets the person see the status and progress now (long work on the caller's thread).
  virtual void RepaintNow() = 0;
  // The chosen files (one unless spec.multiple), or nothing when the dialog was cancelled.
  virtual std::optional<std::vector<std::string>> ChooseOpenFiles(const FileDialogSpec& spec) = 0;
};

}  // namespace tivane
