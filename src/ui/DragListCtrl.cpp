// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DragListCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "ui/SelectedRows.h"

namespace tivane {

// Turns a press on a row into a drag of the selected rows. The press handler notes the position
// and holds back a press on a selected row; a move beyond the drag distance calls BeginDrag, and
// further moves update picture, target and scroll direction. The release goes to EndDrag, which
// queues RowsDropped, or, without a drag, replays the held-back press as a click. Escape goes to
// CancelDrag instead. Both endings share StopDrag.
DragListCtrl::DragListCtrl(QWidget* parent) : QTableView(parent) {
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setAutoScroll(false);  // the drag scrolls by its own timer
  m_scrollTimer.setInterval(kScrollIntervalMs);
  connect(&m_scrollTimer, &QTimer::timeout, this, &DragListCtrl::OnScrollTick);
}

DragListCtrl::~DragListCtrl() = default;

void DragListCtrl::setModel(QAbstractItemModel* model) {
  // Has to be compared before the base class replaces the model.
  const bool changed = model != QTableView::model();
  QTableView::setModel(model);
  if (changed) emit ModelChanged();
}

void DragListCtrl::mousePressEvent(QMouseEvent* event) {
  m_pressed = false;
  m_deferredPress.reset();
  const QPoint pos = event->position().toPoint();
  const QModelIndex pressed = indexAt(pos);
  if (event->button() == Qt::LeftButton && pressed.isValid()) {
    m_pressed = true;
    m_pressPos = pos;
    // A press on a selected row may start dragging the whole selection; it selects that row
    // alone only when the button comes up without a drag.
    if (selectionModel() && selectionModel()->isRowSelected(pressed.row(), QModelIndex()) &&
        event->modifiers() == Qt::NoModifier) {
      // The event does not outlive this handler, so a copy is kept for the release.
      m_deferredPress.reset(event->clone());
      return;
    }
  }
  QTableView::mousePressEvent(event);
}

void DragListCtrl::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (m_dragging) {
    MovePicture(event->globalPosition().toPoint());
    // Off the rows rowAt gives -1, which SetTarget ignores, so the last highlighted row stays the
    // target.
    SetTarget(rowAt(pos.y()));
    if (pos.y() < 0) {
      SetScroll(Scroll::Up);
    } else if (pos.y() >= viewport()->height()) {
      SetScroll(Scroll::Down);
    } else {
      SetScroll(Scroll::None);
    }
    return;
  }
  if (m_pressed && (event->buttons() & Qt::LeftButton)) {
    if ((pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
      BeginDrag(pos);
    }
    return;  // a press on a row drags rows; it never extends the selection by moving
  }
  QTableView::mouseMoveEvent(event);
}

void DragListCtrl::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = m_pressed;
  m_pressed = false;
  if (m_dragging) {
    m_deferredPress.reset();
    EndDrag();
    return;
  }
  // The base class now gets the press and then the release, as in an undisturbed click.
  if (wasPressed && m_deferredPress) QTableView::mousePressEvent(m_deferredPress.get());
  m_deferredPress.reset();
  QTableView::mouseReleaseEvent(event);
}

QRect DragListCtrl::RowRect(int row) const {
  // Reaches to the end of the last column or the viewport's edge, whichever is nearer: columns 500
  // wide, scrolled by 100 in a viewport of 600, give 400. The minimum of 1 below keeps the width
  // positive.
  const int width =
      std::min(horizontalHeader()->length() - horizontalOffset(), viewport()->width());
  return QRect(0, rowViewportPosition(row), std::max(width, 1), rowHeight(row));
}

void DragListCtrl::BeginDrag(const QPoint& cursor) {
  // An unselected row was selected by the base class on the press, so it is part of this list. A
  // press with Ctrl may have left nothing selected, and then no drag starts.
  const QList<int> rows = SelectedRowsOf(selectionModel());
  if (rows.isEmpty()) return;

  // The picture: every selected row that can be seen, at its place within their union.
  QRect bounds;
  // With rows 20 high, selected rows at y 40 and 100 give a picture 80 high; the second is drawn
  // at y 60 and the gap between them stays transparent.
  for (int row : rows) bounds |= RowRect(row) & viewport()->rect();
  if (bounds.isEmpty()) return;
  QPixmap picture(bounds.size());
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    for (int row : rows) {
      const QRect rect = RowRect(row) & viewport()->rect();
      if (!rect.isEmpty())
        painter.drawPixmap(rect.topLeft() - bounds.topLeft(), viewport()->grab(rect));
    }
  }
  m_picture = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
  // The window lies under the cursor, so it must not catch the mouse, and showing it must not take
  // the activation from the list.
  m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_picture->setAttribute(Qt::WA_ShowWithoutActivating);
  m_picture->setPixmap(picture);
  m_picture->resize(picture.size());
  m_picture->setWindowOpacity(0.75);
  // The cursor's offset within the picture; MovePicture subtracts it so that the rows keep their
  // place under the cursor.
  m_hotSpot = cursor - bounds.topLeft();
  MovePicture(viewport()->mapToGlobal(cursor));
  m_picture->show();

  m_draggedRows = rows;
  m_dropRow = kPastTheEnd;
  m_target = -1;
  m_lastTarget = -1;
  m_dragging = true;
  setFocus(Qt::OtherFocusReason);  // so that Escape reaches the drag
  SetTarget(rowAt(cursor.y()));
}

void DragListCtrl::MovePicture(const QPoint& globalCursor) {
  if (m_picture) m_picture->move(globalCursor - m_hotSpot);
}

void DragListCtrl::StopDrag() {
  SetScroll(Scroll::None);
  m_picture.reset();
  m_dragging = false;
  m_target = -1;
  viewport()->update();
}

void DragListCtrl::CancelDrag() {
  StopDrag();
  // The button is still down. Clearing the press keeps further moves from starting a new drag, and
  // dropping the held-back event keeps the release from acting as a click.
  m_pressed = false;
  m_deferredPress.reset();
  m_draggedRows.clear();
}

bool DragListCtrl::event(QEvent* event) {
  // During a drag Escape belongs to the drag, not to the window's shortcut.
  if (m_dragging && event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // Accepting the override makes Qt deliver Escape as an ordinary key press, which keyPressEvent
    // turns into the cancel.
    event->accept();
    return true;
  }
  return QTableView::event(event);
}

void DragListCtrl::keyPressEvent(QKeyEvent* event) {
  if (m_dragging && event->key() == Qt::Key_Escape) {
    CancelDrag();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

QModelIndex DragListCtrl::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // Home and End go to the first and the last row, with or without Ctrl, in the same column.
  if ((action == MoveHome || action == MoveEnd) && model() && model()->rowCount() > 0) {
    const int column = std::max(currentIndex().column(), 0);
    return model()->index(action == MoveHome ? 0 : model()->rowCount() - 1, column, rootIndex());
  }
  return QTableView::moveCursor(action, modifiers);
}

void DragListCtrl::EndDrag() {
  // Clears m_target but leaves m_lastTarget and the dragged rows, which are read below.
  StopDrag();

  const int rowCount = model() ? model()->rowCount() : 0;
  if (m_draggedRows.isEmpty() || m_draggedRows.size() >= rowCount) {
    m_draggedRows.clear();
    return;  // nothing moves
  }
  m_dropRow = m_lastTarget >= 0 && m_lastTarget < rowCount ? m_lastTarget : kPastTheEnd;
  // The rows and the target are captured by value, so a new drag before delivery cannot change
  // them. The call is discarded if the list is destroyed first.
  QMetaObject::invokeMethod(
      this, [this, rows = m_draggedRows, drop = m_dropRow] { emit RowsDropped(rows, drop); },
      Qt::QueuedConnection);
}

void DragListCtrl::SetTarget(int row) {
  const int rowCount = model() ? model()->rowCount() : 0;
  if (row < 0 || row >= rowCount) return;
  if (m_target >= 0) viewport()->update(RowRect(m_target));
  m_target = row;
  m_lastTarget = row;
  viewport()->update(RowRect(row));
}

// A running timer is not started anew: mouse moves call this repeatedly, and restarting would keep
// putting off the next tick.
void DragListCtrl::SetScroll(Scroll direction) {
  m_scroll = direction;
  if (direction == Scroll::None) {
    m_scrollTimer.stop();
  } else if (!m_scrollTimer.isActive()) {
    m_scrollTimer.start();
  }
}

void DragListCtrl::OnScrollTick() {
  if (!m_dragging || m_scroll == Scroll::None) return SetScroll(Scroll::None);
  const bool up = m_scroll == Scroll::Up;
  verticalScrollBar()->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                                        : QAbstractSlider::SliderSingleStepAdd);
  // The cursor is outside the rows, so the target moves along with the scrolling: from row 7
  // downwards to row 8. Beyond either end SetTarget ignores the step.
  SetTarget(m_lastTarget + (up ? -1 : 1));
}

void DragListCtrl::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (!m_dragging || m_target < 0) return;
  QPainter painter(viewport());
  QColor highlight = palette().color(QPalette::Highlight);
  painter.setPen(QPen(highlight, 2));
  highlight.setAlpha(80);
  painter.setBrush(highlight);
  // The pen is 2 wide; the inset keeps the frame inside the row's rectangle, which is all that
  // SetTarget repaints.
  painter.drawRect(RowRect(m_target).adjusted(1, 1, -1, -1));
}

}  // namespace tivane
