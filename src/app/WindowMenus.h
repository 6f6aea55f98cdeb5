// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu bar: the popups of the command table with this program's additions, their
// keys, and the states the commands' rules give the entries when a popup opens. Also builds the
// context menus of the same entries.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "app/CommandRegistry.h"
#include "app/CommandTable.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tivane {

class WindowMenus : public QObject {
  Q_OBJECT

 public:
  // Fills `bar`; an entry chosen runs `run` with its command id, a popup about to open calls
  // `aboutToShow` first.
  WindowMenus(QMenuBar* bar, std::function<void(int id)> run, std::function<void()> aboutToShow);

  // The entry of command `id` and the popup holding it, or nullptr.
  QAction* Action(int id) const;
  QMenu* MenuOf(int id) const;

  // Gives every entry of a registered command the state its rule says: enabled, shown (an entry
  // for service mode only when that is on) and its check mark.
  void Apply(const CommandRegistry& commands, const CommandState& state);
  // The entry's text as it stands now ("Undo Delete 3 programs").
  void SetText(int id, const QString& text);
  // File > Recent files with one entry per file (none when there are none).
  void ShowRecentFiles(const QStringList& files);
  // A context menu of `entries`, enabled by their rules (owned by `parent`).
  QMenu* ContextMenu(const std::vector<MenuEntry>& entries, const CommandRegistry& commands,
                     const CommandState& state, QWidget* parent);

 private:
  void AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries, QAction* before);
  void AddAdditions(const std::vector<QMenu*>& popups);

  std::function<void(int)> m_run;
  std::map<int, QAction*> m_actions;
  std::map<int, QMenu*> m_menuOf;
  std::set<int> m_serviceOnly;
};

}  // namespace tivane
