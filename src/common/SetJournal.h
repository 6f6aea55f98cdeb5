// SPDX-License-Identifier: GPL-3.0-or-later
// The journal through which a set of files goes into place in one folder, as databases commit:
// written whole and synced before the first rename and removed after the last, so that a kill
// in between leaves a record from which the next write into the folder finishes the set.
#pragma once

#include <string>
#include <vector>

namespace tivane {

// The journal's name in the folder.
constexpr const char* kSetJournalName = ".tivane-set";

// One file of a set: its temporary name and the name it takes, both in the folder.
struct SetJournalEntry {
  std::string temporary;
  std::string target;
};

// Puts a whole, synced journal of `entries` into the folder `folderFd` (it appears under its
// name only once complete, held locked while this process commits). The journal's descriptor,
// or -1 with errno set.
[[nodiscard]] int WriteSetJournal(int folderFd, const std::vector<SetJournalEntry>& entries);

// Removes the journal once every rename is done and the folder synced, and lets it go.
void RemoveSetJournal(int folderFd, int journalFd);

// Finishes a set that a killed writer of this user left in `folderFd`: its renames are done
// when the journal is whole, its temporaries removed when it is not. A journal a live writer
// holds is waited for; one of another user is left alone.
void FinishInterruptedSet(int folderFd);

}  // namespace tivane
