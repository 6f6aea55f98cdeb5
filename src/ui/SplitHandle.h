// SPDX-License-Identifier: GPL-3.0-or-later
// A thin vertical bar between two side-by-side areas that the person drags to share the width
// between them (as a splitter's handle, inside a layout that places everything else).
#pragma once

#include <QWidget>

namespace tivane {

class SplitHandle : public QWidget {
  Q_OBJECT

 public:
  SplitHandle(int width, QWidget* parent);

 signals:
  // The handle was dragged `dx` pixels to the right (left when negative) since the last notice.
  void Dragged(int dx);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int m_lastX = 0;
};

}  // namespace tivane
