// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <functional>

namespace tivane {
namespace {

// The index of the character `text`'s mnemonic stands on, -1 for none.
int MnemonicAt(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;  // a plain ampersand
    } else if (text[i + 1].isLetterOrNumber()) {
      return i + 1;
    }
  }
  return -1;
}

// The places a mnemonic of `text` may go, one per character, in the order of preference: a
// word's first letters, then digits ("Fav&2"), then the other letters.
std::vector<int> MnemonicPlaces(const QString& text) {
  const auto wordStart = [&](int i) { return i == 0 || !text[i - 1].isLetterOrNumber(); };
  const std::function<bool(int)> preferences[] = {
      [&](int i) { return wordStart(i) && text[i].isLetter(); },
      [&](int i) { return text[i].isDigit(); },
      [](int) { return true; },
  };
  std::vector<int> places;
  QSet<QChar> seen;
  for (const auto& preferred : preferences) {
    for (int i = 0; i < text.size(); ++i) {
      const QChar key = text[i].toCaseFolded();
      if (!text[i].isLetterOrNumber() || seen.contains(key) || !preferred(i)) continue;
      seen.insert(key);
      places.push_back(i);
    }
  }
  return places;
}

// Gives every text a different key where the keys allow (a matching by augmenting paths): a
// text takes its most preferred free key; only when none is free does another text give way to
// it by moving to a key of its own.
class KeyMatching {
 public:
  KeyMatching(std::vector<QString> texts, QSet<QChar> taken)
      : m_texts(std::move(texts)), m_taken(std::move(taken)), m_chosen(m_texts.size(), -1) {
    for (const QString& text : m_texts) m_places.push_back(MnemonicPlaces(text));
    for (size_t i = 0; i < m_texts.size(); ++i) {
      QSet<QChar> visited;
      Assign(i, visited);
    }
  }
  // The place of text `i`'s mnemonic, -1 when it gets none.
  int PlaceOf(size_t i) const { return m_chosen[i]; }

 private:
  QChar Key(size_t i, int place) const { return m_texts[i][place].toCaseFolded(); }

  bool Assign(size_t i, QSet<QChar>& visited) {
    for (const int place : m_places[i]) {
      const QChar key = Key(i, place);
      if (!m_taken.contains(key) && !m_owner.contains(key)) return Take(i, place);
    }
    for (const int place : m_places[i]) {
      const QChar key = Key(i, place);
      if (m_taken.contains(key) || visited.contains(key)) continue;
      visited.insert(key);
      if (Assign(m_owner.value(key), visited)) return Take(i, place);
    }
    return false;
  }
  bool Take(size_t i, int place) {
    m_owner.insert(Key(i, place), i);
    m_chosen[i] = place;
    return true;
  }

  std::vector<QString> m_texts;
  QSet<QChar> m_taken;
  std::vector<std::vector<int>> m_places;
  std::vector<int> m_chosen;
  QHash<QChar, size_t> m_owner;
};

// A button that Enter or Escape presses already.
bool IsDefaultOrCancel(const QAbstractButton* button) {
  const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget());
  if (!box) return false;
  const QDialogButtonBox::StandardButton kind =
      box->standardButton(const_cast<QAbstractButton*>(button));
  return kind == QDialogButtonBox::Ok || kind == QDialogButtonBox::Cancel ||
         kind == QDialogButtonBox::Close;
}

}  // namespace

bool HasMnemonic(const QString& text) { return MnemonicAt(text) >= 0; }

std::vector<QString> WithMnemonics(const std::vector<QString>& texts) {
  QSet<QChar> taken;
  std::vector<size_t> without;  // the texts that get one
  std::vector<QString> escaped;
  for (size_t i = 0; i < texts.size(); ++i) {
    const int at = MnemonicAt(texts[i]);
    if (at >= 0) {
      taken.insert(texts[i][at].toCaseFolded());
      continue;
    }
    without.push_back(i);
    escaped.push_back(QString(texts[i]).replace(QLatin1Char('&'), QStringLiteral("&&")));
  }
  const KeyMatching matching(escaped, taken);
  std::vector<QString> given = texts;
  for (size_t n = 0; n < without.size(); ++n) {
    const int place = matching.PlaceOf(n);
    if (place >= 0) given[without[n]] = QString(escaped[n]).insert(place, QLatin1Char('&'));
  }
  return given;
}

void GiveMnemonics(QMenu* menu) {
  std::vector<QAction*> entries;
  std::vector<QString> texts;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || action->text().isEmpty()) continue;
    entries.push_back(action);
    texts.push_back(action->text());
    if (action->menu()) GiveMnemonics(action->menu());
  }
  const std::vector<QString> given = WithMnemonics(texts);
  for (size_t i = 0; i < entries.size(); ++i) entries[i]->setText(given[i]);
}

void GiveMnemonics(QWidget* dialog) {
  // Each widget Tab visits, and the label that names it.
  QHash<const QWidget*, QLabel*> labelOf;
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    if (label->buddy() && !label->text().isEmpty()) labelOf.insert(label->buddy(), label);
  }
  std::vector<std::function<void(const QString&)>> setters;
  std::vector<QString> texts;
  const qsizetype widgets = dialog->findChildren<QWidget*>().size();
  QWidget* widget = dialog->nextInFocusChain();
  for (qsizetype n = 0; widget != dialog && n < widgets; ++n, widget = widget->nextInFocusChain()) {
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (QLabel* label = labelOf.value(widget)) {
      texts.push_back(label->text());
      setters.push_back([label](const QString& text) { label->setText(text); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
               button && !button->text().isEmpty() && !IsDefaultOrCancel(button)) {
      texts.push_back(button->text());
      setters.push_back([button](const QString& text) { button->setText(text); });
    }
  }
  const std::vector<QString> given = WithMnemonics(texts);
  for (size_t i = 0; i < given.size(); ++i) setters[i](given[i]);
}

}  // namespace tivane
