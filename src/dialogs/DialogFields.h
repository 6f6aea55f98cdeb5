// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks of the edit dialogs: labelled edits and lists with object names, and
// reading an edit as a number the way the dialogs validate it (message, focus on the field).
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Reporter.h"
#include "ui/Translation.h"

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QWidget;

namespace tivane {

enum class EditKind { Text, Digits, Integer, ReadOnly };

// The longest value a field is made to show whole: `characters` times its widest character.
struct FieldWidth {
  int characters;
  char widest;
};
// A name shows 16 characters (the record holds more; the field scrolls).
inline constexpr FieldWidth kNameWidth{16, 'X'};
constexpr FieldWidth DigitsWidth(int digits) { return {digits, '0'}; }

// The field's smallest width: its longest value in the field's own font (so at any scale) plus
// the frame and margins Qt puts around the text. The field may grow beyond it.
void SetMinimumFieldWidth(QLineEdit* edit, FieldWidth width);

// A line edit: Digits accepts only 0-9, Integer an optional sign and digits, Text any
// ISO-8859-1 character; ReadOnly is disabled. `name` is its object name, by which tests find it.
// It is never narrower than `width`.
QLineEdit* MakeEdit(QWidget* parent, const char* name, EditKind kind, FieldWidth width);
// A drop-down list of `items` in the given order, never sorted.
QComboBox* MakeList(QWidget* parent, const char* name, const std::vector<QString>& items);
// The texts text(0) ... text(count - 1), for a list.
std::vector<QString> ItemTexts(int count, const std::function<std::string(uint32_t)>& text);
// The texts of a fixed item table, for a list.
template <size_t N>
std::vector<QString> ItemTexts(const char* const (&texts)[N]) {
  std::vector<QString> items;
  for (const char* text : texts) items.push_back(Tr(text));
  return items;
}
// Puts "label" and `field` side by side in `row` of `grid`, starting at `column`.
void AddRow(QGridLayout* grid, int row, int column, const char* label, QWidget* field);
// The same with the field's unit ("kHz", ...) written after it; returns the unit's label.
QLabel* AddRow(QGridLayout* grid, int row, int column, const char* label, QWidget* field,
               const char* unit);

// "OK" (the default button, runs accept) and "Cancel" (runs reject) for `dialog`.
QDialogButtonBox* MakeOkCancel(QDialog* dialog);
// Readies `list` as a flat table of rows of even height, named `name`, with these column headers.
void SetUpRowList(QTreeWidget* list, const char* name, const QStringList& headers);
// Tab goes from each of `widgets` to the next, in this order.
void ChainTabOrder(const std::vector<QWidget*>& widgets);
// Makes `dialog` at least as wide as its title needs in a window manager's title bar: the title
// in bold with room for the bar's icon and buttons, in the dialog's font (so at any scale).
void FitTitle(QDialog* dialog);

// Text of a record's 8-bit characters, one byte one character.
QString Latin1Text(const std::string& bytes);
// Bytes of text the ISO-8859-1 edits produced.
std::string Latin1Bytes(const QString& text);

// Text of a name read through its DVB character-table byte `tableByte`, the byte itself not
// shown; a byte that selects no known set (0 among them) leaves the text ISO-8859-1.
QString NameText(uint8_t tableByte, const std::string& bytes);
// Lets a Text edit take the characters of the character set `tableByte` selects.
void AllowNameCharacters(QLineEdit* edit, uint8_t tableByte);
// Reads a name edit in the character set of `tableByte` into `bytes` (without the byte). A
// character that the set cannot hold is refused, never changed: the message, the focus on the
// field, false.
[[nodiscard]] bool ReadName(QLineEdit* edit, uint8_t tableByte, Reporter& reporter,
                            std::string& bytes);

// Reads `edit` as a decimal integer within 32 bits (signed or unsigned). When it is no such
// number, or lies outside [min, max] when a range is given, shows the message, focuses the field
// and returns nothing.
struct IntegerRange {
  int64_t min;
  int64_t max;
};
std::optional<int64_t> ReadInteger(QLineEdit* edit, Reporter& reporter,
                                   std::optional<IntegerRange> range = std::nullopt);
// Reads `edit` as a decimal number within [min, max], with the same refusal.
std::optional<double> ReadNumber(QLineEdit* edit, Reporter& reporter, double min, double max);

// The index a list stores: its selection, or all ones when nothing is selected (the caller keeps
// the low bits of its field).
uint32_t StoredIndex(const QComboBox* list);

}  // namespace tivane
