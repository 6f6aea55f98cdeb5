// SPDX-License-Identifier: GPL-3.0-or-later
// Mnemonics (the underlined Alt+letter) for menus and dialogs whose texts carry none: each text
// gets a letter of its own, a word's first letter before digits and digits before the other
// letters, the earlier texts choosing first (a text gives way only to one that would get none);
// texts that have one keep it and their letters are taken. Given after the texts are set
// (translated ones too).
#pragma once

#include <QString>
#include <vector>

class QMenu;
class QWidget;

namespace tivane {

// Whether `text` holds a mnemonic ("&x"; "&&" is a plain ampersand).
bool HasMnemonic(const QString& text);

// `texts` with a mnemonic put into each that has none, unique among all of them where the
// letters and digits allow; a text without a free one stays as it is.
std::vector<QString> WithMnemonics(const std::vector<QString>& texts);

// The entries of `menu` and of its submenus, each menu on its own.
void GiveMnemonics(QMenu* menu);

// The labels of `dialog`'s fields (Alt+letter goes to the field), its check boxes, radio buttons
// and push buttons in the order Tab visits them. Fields that never take the focus (shown only)
// and the buttons Enter and Escape stand for (OK, Cancel, Close) get none.
void GiveMnemonics(QWidget* dialog);

}  // namespace tivane
