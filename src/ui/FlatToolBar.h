// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's toolbar: flat buttons with a 32x38 image and their text under it.
#pragma once

#include <QIcon>
#include <QToolBar>
#include <map>

class QAction;

namespace tivane {

class FlatToolBar : public QToolBar {
  Q_OBJECT

 public:
  explicit FlatToolBar(QWidget* parent);

  // Appends a button for command `id`, followed by a separator when asked.
  void AddButton(int id, const QString& text, const QIcon& icon, bool separatorAfter);
  // The button's action, or nullptr for an id without a button.
  QAction* Button(int id) const;

 signals:
  void CommandTriggered(int id);

 private:
  std::map<int, QAction*> m_buttons;
};

}  // namespace tivane
