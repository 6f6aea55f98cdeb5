// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FlatToolBar.h"

#include <QAction>

namespace tivane {

// Sets up a fixed toolbar whose buttons all report through CommandTriggered with the id given to
// AddButton, which also files each action under that id for Button.
FlatToolBar::FlatToolBar(QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("commandToolBar"));
  setIconSize(QSize(32, 38));
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setMovable(false);
  setFloatable(false);
  setContextMenuPolicy(Qt::PreventContextMenu);
}

void FlatToolBar::AddButton(int id, const QString& text, const QIcon& icon, bool separatorAfter) {
  QAction* action = addAction(icon, text);
  connect(action, &QAction::triggered, this, [this, id] { emit CommandTriggered(id); });
  // A repeated id replaces the entry here, but the earlier button stays on the bar.
  m_buttons[id] = action;
  if (separatorAfter) addSeparator();
}

QAction* FlatToolBar::Button(int id) const {
  const auto found = m_buttons.find(id);
  return found == m_buttons.end() ? nullptr : found->second;
}

}  // namespace tivane
