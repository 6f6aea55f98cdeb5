// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowMenus.h"
#include "ui/Translation.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/Mnemonics.h"

namespace tivane {

// Builds the menu bar from the command tables and keeps its entries by command id, so that states,
// texts and keys can be set later without walking the menus. The main popups come first, as the
// additions are placed by popup index and next to entries already in m_actions. Shortcuts follow,
// so that added entries get theirs too. A chosen entry, in the bar or in a context menu, ends in
// m_run with its id.
WindowMenus::WindowMenus(QMenuBar* bar, std::function<void(int id)> run,
                         std::function<void()> aboutToShow)
    : QObject(bar), m_run(std::move(run)) {
  std::vector<QMenu*> popups;
  for (const MenuPopup& popup : MainMenu()) {
    QMenu* menu = bar->addMenu(Tr(popup.title));
    popups.push_back(menu);
    AddEntries(menu, popup.entries, nullptr);
    connect(menu, &QMenu::aboutToShow, this, aboutToShow);
  }
  AddAdditions(popups);
  for (const auto& [id, action] : m_actions) {
    QList<QKeySequence> keys;
    for (const char* key : CommandShortcuts(id))
      keys.append(QKeySequence(QString::fromLatin1(key)));
    action->setShortcuts(keys);
  }
  // The blank entry of the menu bar; it has no command.
  m_actions[kCmdMenuBarBlank] = bar->addAction(QString());
}

// A null `before` appends. Otherwise each entry goes directly in front of the same action, which
// keeps the order of the table.
void WindowMenus::AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries, QAction* before) {
  for (const MenuEntry& entry : entries) {
    QString text = Tr(entry.text);
    if (entry.opensDialog) text += QStringLiteral("...");
    auto* action = new QAction(text, menu);
    menu->insertAction(before, action);
    // Leaves before the maps are filled: separators share one id, run nothing and cannot be found
    // through Action().
    if (entry.id == kCmdSeparator) {
      action->setSeparator(true);
      continue;
    }
    const int id = entry.id;
    connect(action, &QAction::triggered, this, [this, id] { m_run(id); });
    // The maps hold one entry per id; a later entry with the same id takes the place of the
    // earlier one.
    m_actions[id] = action;
    m_menuOf[id] = menu;
    if (entry.serviceOnly) m_serviceOnly.insert(id);
  }
}

void WindowMenus::AddAdditions(const std::vector<QMenu*>& popups) {
  for (const MenuAddition& addition : AddedMenuEntries()) {
    QMenu* popup = popups.at(static_cast<size_t>(addition.popup));
    // As a position, kCmdSeparator stands for the end of the popup. Any other id must already have
    // its entry in this popup.
    QAction* before = addition.beforeId == kCmdSeparator ? nullptr : m_actions[addition.beforeId];
    if (before && addition.aboveSeparator) {
      const QList<QAction*> entries = popup->actions();
      // Steps back to the separator directly above. With A, separator, B and `before` at B, the
      // index goes from 2 to 1, so the new entries land between A and the separator.
      before = entries.at(entries.indexOf(before) - 1);
    }
    if (addition.submenu) {
      auto* submenu = new QMenu(Tr(addition.submenu), popup);
      popup->insertMenu(before, submenu);
      // Registers the submenu, not the popup, as the menu of these entries in m_menuOf.
      AddEntries(submenu, addition.entries, nullptr);
      GiveMnemonics(submenu);
    } else {
      AddEntries(popup, addition.entries, before);
    }
  }
}

QAction* WindowMenus::Action(int id) const {
  const auto found = m_actions.find(id);
  return found == m_actions.end() ? nullptr : found->second;
}

QMenu* WindowMenus::MenuOf(int id) const {
  const auto found = m_menuOf.find(id);
  return found == m_menuOf.end() ? nullptr : found->second;
}

void WindowMenus::Apply(const CommandRegistry& commands, const CommandState& state) {
  for (const auto& [id, action] : m_actions) {
    const Command* command = commands.Find(id);
    // An entry whose id has no registered command, such as the blank one, keeps the state it has.
    if (!command) continue;
    action->setEnabled(command->enabledWhen(state));
    if (m_serviceOnly.count(id)) action->setVisible(state.serviceMode);
    if (command->checked) {
      // No value means that the entry has no check mark in this state, which differs from an
      // unchecked one.
      const std::optional<bool> checked = command->checked(state);
      action->setCheckable(checked.has_value());
      action->setChecked(checked.value_or(false));
    }
  }
}

void WindowMenus::SetText(int id, const QString& text) {
  if (QAction* action = Action(id)) action->setText(text);
}

void WindowMenus::ShowRecentFiles(const QStringList& files) {
  // Only the files there are have entries: an unused one would still reach a screen reader.
  QMenu* recentMenu = m_menuOf.at(kCmdRecentFile0);
  // Taking each entry out and appending it again in rising order leaves them sorted: with two
  // files, entries 0 and 1 end up in the menu and the rest stay out. removeAction does not delete,
  // so m_actions can still supply them next time. Files beyond kRecentFileEntries are not shown.
  for (int i = 0; i < kRecentFileEntries; ++i) {
    QAction* entry = m_actions.at(kCmdRecentFile0 + i);
    recentMenu->removeAction(entry);
    if (i < files.size()) {
      entry->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]));
      recentMenu->addAction(entry);
    }
  }
  recentMenu->setEnabled(!files.isEmpty());
}

// Creates actions of its own that are not put in m_actions, so Apply and SetText do not reach
// them; their enabled state is the one at this call.
QMenu* WindowMenus::ContextMenu(const std::vector<MenuEntry>& entries,
                                const CommandRegistry& commands, const CommandState& state,
                                QWidget* parent) {
  auto* menu = new QMenu(parent);
  for (const MenuEntry& entry : entries) {
    const int id = entry.id;
    QAction* action = menu->addAction(Tr(entry.text));
    action->setEnabled(commands.Enabled(id, state));
    connect(action, &QAction::triggered, this, [this, id] { m_run(id); });
  }
  GiveMnemonics(menu);
  return menu;
}

}  // namespace tivane
