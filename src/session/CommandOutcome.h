// SPDX-License-Identifier: GPL-3.0-or-later
// What a command did to the data: the window rebuilds its views by it, the history starts
// afresh or records a step by it.
#pragma once

namespace tivane {

// What a command did, so that the window knows whether to rebuild its tree and list and the
// history whether to start afresh.
enum class CommandOutcome {
  Cancelled,  // the person cancelled a dialog or prompt; nothing changed
  Unchanged,  // the command ran but left the database as it was (e.g. a refused file)
  Changed,    // the database was changed or regrouped: rebuild the views; a step of the history
  Replaced,   // a file's records replaced the database: rebuild the views; the history restarts
  Appended,   // a file's records were added to the database: rebuild the views; a step
  Saved,      // the database was regrouped and written to its file: rebuild the views; a step,
              // and what was written is the unmodified state
};

// Whether the database is other than before: the views are rebuilt.
constexpr bool ChangedTheData(CommandOutcome outcome) {
  return outcome == CommandOutcome::Changed || outcome == CommandOutcome::Replaced ||
         outcome == CommandOutcome::Appended || outcome == CommandOutcome::Saved;
}

}  // namespace tivane
