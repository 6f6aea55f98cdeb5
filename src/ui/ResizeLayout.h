// Lays out a window's controls by fixed shares of its growth beyond the designed size.
#pragma once

#include <QLayout>
#include <QRect>
#include <QSize>
#include <vector>

namespace tivane {

class ResizeLayout : public QLayout {
 public:
  // How an edge pair follows the growth: keep (0 %, 0 %), stretch (0 %, 100 %) or follow the
  // far edge (100 %, 100 %).
  enum Mode { kKeep = 0, kStretch = 1, kFollow = 2 };

  // `designedSize` is the size the controls' rectangles are given for; it is also the minimum.
  ResizeLayout(QWidget* parent, QSize designedSize);
  ~ResizeLayout() override;

  // Places `control` at `designedRect` (shifted by the current growth) and, unless both modes
  // keep, moves its edges with the growth from now on.
  void AddResizeRule(QWidget* control, const QRect& designedRect, Mode horizontal, Mode vertical);

  QSize DesignedSize() const { return m_designedSize; }

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override { return m_designedSize; }
  QSize minimumSize() const override { return m_designedSize; }
  void setGeometry(const QRect& rect) override;

 private:
  struct Rule {
    QLayoutItem* item;
    QRect designed;
    int leftPercent, rightPercent, topPercent, bottomPercent;
  };
  void Place(const Rule& rule, const QRect& area) const;

  QSize m_designedSize;
  std::vector<Rule> m_rules;
};

}  // namespace tivane
