// Finding an edit dialog's controls by their ids, and pressing its buttons as the person would.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "dialogs/DialogFields.h"

namespace tivane::testing {

template <typename Control>
Control* ControlOf(const QWidget* dialog, int id) {
  auto* control = dialog->findChild<Control*>(ControlName(id));
  EXPECT_NE(control, nullptr) << "control " << id;
  return control;
}

inline QLineEdit* EditOf(const QWidget* dialog, int id) { return ControlOf<QLineEdit>(dialog, id); }
inline QComboBox* ListOf(const QWidget* dialog, int id) { return ControlOf<QComboBox>(dialog, id); }

inline std::string TextOf(const QWidget* dialog, int id) {
  return EditOf(dialog, id)->text().toStdString();
}
inline void SetText(const QWidget* dialog, int id, const QString& text) {
  EditOf(dialog, id)->setText(text);
}
inline std::string SelectedItem(const QWidget* dialog, int id) {
  return ListOf(dialog, id)->currentText().toStdString();
}
inline void Select(const QWidget* dialog, int id, const QString& item) {
  QComboBox* list = ListOf(dialog, id);
  const int index = list->findText(item);
  ASSERT_GE(index, 0) << item.toStdString();
  list->setCurrentIndex(index);
}
inline std::vector<std::string> ItemsOf(const QWidget* dialog, int id) {
  std::vector<std::string> items;
  QComboBox* list = ListOf(dialog, id);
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

}  // namespace tivane::testing
