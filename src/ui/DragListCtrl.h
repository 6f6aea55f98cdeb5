// SPDX-License-Identifier: GPL-3.0-or-later
// A table view whose selected rows the person can drag onto another row: a picture of the rows
// follows the cursor, the row under it is highlighted, the list scrolls while the cursor is held
// above or below the rows, and the release is announced after the mouse handling has finished.
// Escape during a drag cancels it and goes nowhere else. It moves nothing itself and knows
// nothing of what the rows show. The drag is its own rather than a QDrag: Qt's autoScroll scrolls
// only while the cursor is inside the margin of the rows, and this list scrolls a row per tick
// while the cursor is held above or below them.
#pragma once

#include <QList>
#include <QPoint>
#include <QTableView>
#include <QTimer>
#include <memory>

class QLabel;

namespace tivane {

class DragListCtrl : public QTableView {
  Q_OBJECT

 public:
  // The drop row of a drop past the last row.
  static constexpr int kPastTheEnd = -1;
  static constexpr int kScrollIntervalMs = 100;

  explicit DragListCtrl(QWidget* parent = nullptr);
  ~DragListCtrl() override;

  bool IsDragging() const { return m_dragging; }
  // The highlighted drop target during a drag; -1 for none.
  int TargetRow() const { return m_target; }
  // The picture that follows the cursor during a drag (nullptr otherwise).
  const QLabel* DragPicture() const { return m_picture.get(); }
  // After a drop: the rows dragged, ascending, and the row they were dropped on.
  const QList<int>& DraggedRows() const { return m_draggedRows; }
  int DropRow() const { return m_dropRow; }

  // Shows another table (or none); ModelChanged tells once it is shown.
  void setModel(QAbstractItemModel* model) override;

 signals:
  // Emitted from the event loop after the release: `draggedRows` ascending, `dropRow` the row
  // they go to (kPastTheEnd after the last row). Not emitted when no row or every row was dragged.
  void RowsDropped(const QList<int>& draggedRows, int dropRow);
  // The list shows another table than before.
  void ModelChanged();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  enum class Scroll { None, Up, Down };

  void BeginDrag(const QPoint& cursor);
  // The release: stops the drag and announces the drop.
  void EndDrag();
  // Takes the picture, the highlight and the scrolling away.
  void StopDrag();
  // Escape: stops the drag; the release that follows drops nothing.
  void CancelDrag();
  void MovePicture(const QPoint& globalCursor);
  // Makes `row` the highlighted target when it is a row of the list.
  void SetTarget(int row);
  void SetScroll(Scroll direction);
  void OnScrollTick();
  QRect RowRect(int row) const;

  bool m_pressed = false;
  bool m_dragging = false;
  QPoint m_pressPos;
  std::unique_ptr<QMouseEvent> m_deferredPress;  // a press on a selected row, replayed on a click
  QList<int> m_draggedRows;
  int m_dropRow = kPastTheEnd;
  int m_target = -1;
  int m_lastTarget = -1;
  std::unique_ptr<QLabel> m_picture;
  QPoint m_hotSpot;
  QTimer m_scrollTimer;
  Scroll m_scroll = Scroll::None;
};

}  // namespace tivane
