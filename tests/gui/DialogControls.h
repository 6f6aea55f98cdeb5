// SPDX-License-Identifier: GPL-3.0-or-later
// Finding an edit dialog's controls by their object names, and pressing its buttons as the
// person would.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/DialogFields.h"

namespace tivane::testing {

template <typename Control>
Control* ControlOf(const QWidget* dialog, const char* name) {
  auto* control = dialog->findChild<Control*>(QLatin1String(name));
  EXPECT_NE(control, nullptr) << "control " << name;
  return control;
}

inline QLineEdit* EditOf(const QWidget* dialog, const char* name) {
  return ControlOf<QLineEdit>(dialog, name);
}
inline QComboBox* ListOf(const QWidget* dialog, const char* name) {
  return ControlOf<QComboBox>(dialog, name);
}

// A caption as shown, without the marker of its mnemonic ("&&" shows one ampersand).
inline std::string Shown(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown.toStdString();
}

inline std::string TextOf(const QWidget* dialog, const char* name) {
  return EditOf(dialog, name)->text().toStdString();
}
inline void SetText(const QWidget* dialog, const char* name, const QString& text) {
  EditOf(dialog, name)->setText(text);
}
inline std::string SelectedItem(const QWidget* dialog, const char* name) {
  return ListOf(dialog, name)->currentText().toStdString();
}
inline void Select(const QWidget* dialog, const char* name, const QString& item) {
  QComboBox* list = ListOf(dialog, name);
  const int index = list->findText(item);
  ASSERT_GE(index, 0) << item.toStdString();
  list->setCurrentIndex(index);
}
inline std::vector<std::string> ItemsOf(const QWidget* dialog, const char* name) {
  std::vector<std::string> items;
  QComboBox* list = ListOf(dialog, name);
  for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
  return items;
}

// Clicks "OK"; true when the dialog accepted.
inline bool PressOk(QDialog& dialog) {
  QPushButton* ok = nullptr;
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("OK")) ok = button;
  }
  EXPECT_NE(ok, nullptr);
  if (!ok) return false;
  dialog.setResult(QDialog::Rejected);
  ok->click();
  return dialog.result() == QDialog::Accepted;
}

// The fields OK refuses when every one of `fields` holds a bad value at once, in the order it
// refuses them: OK is pressed again after each refusal, with the refused field (the one given the
// focus) set to its good value. A refusal that focuses no field is named by its message.
struct FieldValues {
  const char* name;
  QString bad;
  QString good;
};
inline std::vector<std::string> RefusalOrder(QDialog& dialog, const std::vector<FieldValues>& fields,
                                             const std::function<std::string()>& lastMessage) {
  dialog.show();
  for (const FieldValues& field : fields) SetText(&dialog, field.name, field.bad);
  std::vector<std::string> refused;
  for (size_t attempt = 0; attempt <= fields.size(); ++attempt) {
    dialog.setFocus();  // so that a refusal's focus shows which field it was
    if (PressOk(dialog)) return refused;
    const QWidget* focused = dialog.focusWidget();
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const FieldValues& f) {
      return focused && focused->objectName() == QLatin1String(f.name);
    });
    if (field == fields.end()) {
      refused.push_back(lastMessage());
      return refused;  // not a field's refusal: nothing to mend
    }
    refused.push_back(field->name);
    SetText(&dialog, field->name, field->good);
  }
  return refused;
}

}  // namespace tivane::testing
