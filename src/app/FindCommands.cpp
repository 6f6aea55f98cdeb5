// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FindCommands.h"

#include <algorithm>

#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "ui/DragListCtrl.h"
#include "app/ListSelection.h"
#include "db/RowFilter.h"
#include "ui/FilterBar.h"

namespace tivane {
namespace {

// The typed text as the filter takes it; each name is matched through its own character set.
std::string FilterText(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

// Each keystroke in the bar arrives at ApplyFilter, which filters the three tables; the resets
// this causes then reach ShowCount, so the count follows without ApplyFilter calling it.
FindCommands::FindCommands(CommandWindow& window, const EditViews& views, FilterBar* bar)
    : m_window(window), m_views(views), m_bar(bar) {
  connect(m_bar, &FilterBar::TextChanged, this, &FindCommands::ApplyFilter);
  // The casts give the braced list one element type; the three models are of different classes and
  // the loop's list could not be deduced otherwise.
  for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(&m_views.satellites),
                                    static_cast<QAbstractItemModel*>(&m_views.transponders),
                                    static_cast<QAbstractItemModel*>(&m_views.programs)}) {
    connect(model, &QAbstractItemModel::modelReset, this, &FindCommands::ShowCount);
  }
  // A table is filled before the list shows it, so its reset alone would count the old one.
  connect(m_views.list, &DragListCtrl::ModelChanged, this, &FindCommands::ShowCount);
}

void FindCommands::RegisterCommands(CommandRegistry& commands) {
  commands.Add(kCmdFilter, [this] { OpenFilter(); });
  commands.Add(kCmdFindNext, [this] { FindNext(true); });
  commands.Add(kCmdFindPrevious, [this] { FindNext(false); });
}

void FindCommands::OpenFilter() { m_bar->Open(); }

// All three tables take the filter, not just the shown one, so another table put into the list is
// filtered by the same text. The text is remembered only when it isn't empty, which is what lets
// FindNext go on after the bar has been emptied.
void FindCommands::ApplyFilter(const QString& text) {
  if (text.isEmpty()) return ClearFilter();
  m_lastText = text;
  const RowFilter filter(FilterText(text));
  const ChannelDatabase& db = m_window.Database();
  // The filter is captured by value because the local one ends with this call.
  m_views.satellites.SetFilter(
      [filter](const std::vector<SatelliteNode>& rows) { return MatchingRows(rows, filter); });
  m_views.transponders.SetFilter(
      [filter](const std::vector<TransponderNode>& rows) { return MatchingRows(rows, filter); });
  // Programs are matched with the help of the database, which is held by reference here and so has
  // to outlive the filter.
  m_views.programs.SetFilter([filter, &db](const std::vector<ProgramNode>& rows) {
    return MatchingRows(db, rows, filter);
  });
}

void FindCommands::ClearFilter() {
  // With no filter set there is nothing to undo, and the selection is left untouched.
  if (!m_views.satellites.Filtered() && !m_views.transponders.Filtered() &&
      !m_views.programs.Filtered()) {
    return;
  }
  // The selected records, found again among all rows once the filter is gone.
  std::vector<size_t> places;
  // Turns selected rows of the filtered list into places among all rows. If the filter shows the
  // records at places 3, 7 and 9, selected row 1 gives place 7. This has to happen before the
  // filters go, while the row numbers still refer to the filtered rows.
  const auto placesOf = [&](const auto& model) {
    const std::vector<int> rows = SelectedListRows(m_views.list);
    const auto& all = model.AllRows();
    for (int row : rows) {
      places.push_back(static_cast<size_t>(
          std::find(all.begin(), all.end(), model.NodeAt(row)) - all.begin()));
    }
  };
  QAbstractItemModel* shown = m_views.list->model();
  if (shown == &m_views.satellites) placesOf(m_views.satellites);
  if (shown == &m_views.transponders) placesOf(m_views.transponders);
  if (shown == &m_views.programs) placesOf(m_views.programs);
  m_views.satellites.SetFilter({});
  m_views.transponders.SetFilter({});
  m_views.programs.SetFilter({});
  // Without a filter a record's row equals its place among all rows, so the places can be selected
  // directly.
  SelectListRows(m_views.list, std::vector<int>(places.begin(), places.end()));
}

// Sets the shown rows against all rows of the table now in the list; with no model in the list
// both numbers are 0.
void FindCommands::ShowCount() {
  QAbstractItemModel* shown = m_views.list->model();
  int all = 0;
  if (shown == &m_views.satellites) all = static_cast<int>(m_views.satellites.AllRows().size());
  if (shown == &m_views.transponders) {
    all = static_cast<int>(m_views.transponders.AllRows().size());
  }
  if (shown == &m_views.programs) all = static_cast<int>(m_views.programs.AllRows().size());
  m_bar->ShowCount(shown ? shown->rowCount() : 0, all);
}

// Searches the shown rows, not all rows, so that the results are row numbers the list can select
// while a filter is active.
std::vector<int> FindCommands::MatchesOfShownTable(const std::string& text) const {
  const RowFilter filter(text);
  QAbstractItemModel* shown = m_views.list->model();
  if (shown == &m_views.satellites) return MatchingRows(m_views.satellites.Rows(), filter);
  if (shown == &m_views.transponders) return MatchingRows(m_views.transponders.Rows(), filter);
  if (shown == &m_views.programs) {
    return MatchingRows(m_window.Database(), m_views.programs.Rows(), filter);
  }
  return {};
}

void FindCommands::FindNext(bool forward) {
  const QString text = m_bar->Text().isEmpty() ? m_lastText : m_bar->Text();
  if (text.isEmpty()) return OpenFilter();
  const std::vector<int> matches = MatchesOfShownTable(FilterText(text));
  // Leaves the selection alone, and keeps front() and back() below from being called on an empty
  // vector.
  if (matches.empty()) return;
  const QModelIndex current = m_views.list->currentIndex();
  // Without a current row the search starts outside the list: -1 leads forward to the first match,
  // INT32_MAX leads back to the last one.
  const int from = current.isValid() ? current.row() : (forward ? -1 : INT32_MAX);
  int next;
  if (forward) {
    // The first match after the current row. With matches 2, 5 and 9, row 5 leads to 9, and row 9
    // wraps around to 2. The search relies on ascending matches.
    const auto it = std::upper_bound(matches.begin(), matches.end(), from);
    next = it == matches.end() ? matches.front() : *it;
  } else {
    // The match before the first one that is not below the current row: with 2, 5 and 9, row 7
    // leads to 5, and row 2 wraps around to 9.
    const auto it = std::lower_bound(matches.begin(), matches.end(), from);
    next = it == matches.begin() ? matches.back() : *std::prev(it);
  }
  SelectListRows(m_views.list, {next});
}

}  // namespace tivane
