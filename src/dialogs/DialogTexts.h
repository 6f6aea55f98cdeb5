// The texts the edit dialogs show besides their labels: validation messages and refusals.
#pragma once

namespace tivane::dialog_texts {

constexpr char kIntegerBetween[] = "Please enter an integer between %1 and %2.";
constexpr char kNumberBetween[] = "Please enter a number between %1 and %2.";
constexpr char kInteger[] = "Please enter an integer.";
constexpr char kNumber[] = "Please enter a number.";
constexpr char kSatNameError[] = "Err: Sat Name.";
constexpr char kPasswordError[] = "Password Error!";

// Compare with file and Restore backup.
constexpr char kCompareCaption[] = "Compare with %1";
constexpr char kShowInList[] = "Show in list";
constexpr char kRestoreCaption[] = "Restore backup of %1";
constexpr char kRestoreButton[] = "Restore";
constexpr char kNoBackups[] = "There is no backup of %1 in %2.";
constexpr char kBackupColumns[] = "Time|Size|Satellites|Transponders|Programs";

}  // namespace tivane::dialog_texts
