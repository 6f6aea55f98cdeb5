// The texts the edit dialogs show besides their labels: validation messages and refusals.
#pragma once

namespace tivane::dialog_texts {

constexpr char kIntegerBetween[] = "Please enter an integer between %1 and %2.";
constexpr char kNumberBetween[] = "Please enter a number between %1 and %2.";
constexpr char kInteger[] = "Please enter an integer.";
constexpr char kNumber[] = "Please enter a number.";
constexpr char kSatNameError[] = "Err: Sat Name.";
constexpr char kPasswordError[] = "Password Error!";

}  // namespace tivane::dialog_texts
