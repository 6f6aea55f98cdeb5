// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FilterBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "ui/UiTexts.h"
#include "ui/Translation.h"

namespace tivane {

// Lays out a line edit beside a count label and stays hidden until Open. Edits go out as
// TextChanged, and the numbers for the label come in through ShowCount. Escape in the edit is
// caught by eventFilter and ends in Close.
FilterBar::FilterBar(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_count(new QLabel(this)) {
  setObjectName(QStringLiteral("filterBar"));
  m_edit->setObjectName(QStringLiteral("filterText"));
  m_edit->setClearButtonEnabled(true);
  m_edit->setPlaceholderText(Tr(ui_texts::kFilterPlaceholder));
  m_count->setObjectName(QStringLiteral("filterCount"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(m_edit, 1);
  row->addWidget(m_count);
  m_edit->installEventFilter(this);
  connect(m_edit, &QLineEdit::textChanged, this, &FilterBar::TextChanged);
  hide();
}

void FilterBar::Open() {
  show();
  m_edit->setFocus(Qt::ShortcutFocusReason);
  m_edit->selectAll();
}

void FilterBar::Close() {
  // Clearing text that is not empty emits TextChanged, so listeners see the empty filter before
  // Closed.
  m_edit->clear();
  hide();
  emit Closed();
}

QString FilterBar::Text() const { return m_edit->text(); }

void FilterBar::ShowCount(int shown, int all) {
  m_count->setText(m_edit->text().isEmpty() ? QString()
                                            : Tr(ui_texts::kFilterCount).arg(shown).arg(all));
}

bool FilterBar::eventFilter(QObject* watched, QEvent* event) {
  // Escape belongs to the text while it has the focus (the window would close on it otherwise).
  if (watched == m_edit && (event->type() == QEvent::ShortcutOverride ||
                            event->type() == QEvent::KeyPress)) {
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      event->accept();
      // Escape arrives twice, first as the override and then as the key press. Closing only on the
      // second emits Closed once.
      if (event->type() == QEvent::KeyPress) Close();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tivane
