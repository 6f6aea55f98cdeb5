// SPDX-License-Identifier: GPL-3.0-or-later
// Find: the filter bar over the list (Ctrl+F, Escape) and F3 / Shift+F3 to the next or previous
// match without filtering.
#pragma once

#include <QObject>
#include <string>

#include "app/EditCommands.h"

namespace tivane {

class CommandRegistry;
class FilterBar;

class FindCommands : public QObject {
  Q_OBJECT

 public:
  FindCommands(CommandWindow& window, const EditViews& views, FilterBar* bar);
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);

  // Shows the bar and puts the cursor into it.
  void OpenFilter();
  // Selects the next (or previous) shown row matching the bar's text, or the text last typed
  // once the bar is closed (the whole list), wrapping around.
  void FindNext(bool forward);

 private:
  void ApplyFilter(const QString& text);
  // An emptied text (Escape): every row again, the selected records still selected.
  void ClearFilter();
  void ShowCount();
  std::vector<int> MatchesOfShownTable(const std::string& text) const;

  CommandWindow& m_window;
  EditViews m_views;
  FilterBar* m_bar;
  QString m_lastText;
};

}  // namespace tivane
