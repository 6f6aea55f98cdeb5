// SPDX-License-Identifier: GPL-3.0-or-later
// Where a running editor keeps the recovery copy of its unsaved work, and how the next start
// finds the copy of one that ended without saving.
#pragma once

#include <optional>
#include <string>

#include "common/PrivateFolder.h"
#include "files/RecoveryFile.h"

namespace tivane {

// $XDG_STATE_HOME/tivane/recovery, or ~/.local/state/tivane/recovery when it is not set.
std::string DefaultRecoveryFolder();

// One editor's copy: NAME.recovery beside NAME.lock, which the editor holds locked while it runs,
// so that the copy of a running editor is never taken for that of one that crashed.
class RecoveryStore {
 public:
  explicit RecoveryStore(std::string folder = DefaultRecoveryFolder());
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  // The newest copy that no running editor holds. The store takes it over: it stays until this
  // store writes or removes its own copy. Nothing when there is none or it cannot be read.
  std::optional<RecoveryData> AdoptOrphan();
  // Replaces the copy atomically, creating the store's files on first use.
  [[nodiscard]] bool Write(const RecoveryData& data, std::string* error = nullptr);
  // Removes the copy and its lock (a clean save or close).
  void Remove();

  // The copy's path, empty until the store has one.
  std::string Path() const;

 private:
  bool Create(const PrivateFolder& folder, std::string* error);
  void Release();

  std::string m_folder;  // private: see PrivateFolder.h
  std::string m_name;    // the copy's name in it
  int m_lock = -1;
};

}  // namespace tivane
