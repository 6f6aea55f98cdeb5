// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden developer key sequence: End, Q, W, J and then A, B or T chooses an export.
#pragma once

#include <optional>

namespace tivane {

// The keys the sequence knows; the window maps every other key to Other.
enum class DevKey { End, Q, W, J, A, B, T, Other };

// How a key event came: a first press, an auto-repeat of a held key, or a release.
enum class KeyTransition { Press, AutoRepeat, Release };

// The export a completed sequence asks for.
enum class DevExportKey { A, B, T };

// Fed with every key event of the program; never consumes one. Only releases and auto-repeats
// count (each auto-repeat is one key). The sequence must be typed again for every export.
class DevKeyHook {
 public:
  // The export chosen by this event, when it completes the sequence.
  [[nodiscard]] std::optional<DevExportKey> OnKey(DevKey key, KeyTransition transition);

  // How many keys of End, Q, W, J have been seen in order (0-4).
  int Stage() const { return m_stage; }

 private:
  int m_stage = 0;
};

}  // namespace tivane
