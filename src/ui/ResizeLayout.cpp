/*
 * Each control keeps a rule: its designed rectangle and the percentages of the window's growth
 * that its four edges take. Place() turns a rule and the current area into a geometry, once when
 * the rule is added and again whenever Qt calls setGeometry(). It starts from the designed
 * rectangle each time, not from the last geometry, so rounding does not build up over repeated
 * resizing.
 */
#include "ui/ResizeLayout.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

namespace tivane {
namespace {

// The (near edge, far edge) shares of the growth that a mode moves.
std::pair<int, int> Percentages(ResizeLayout::Mode mode) {
  switch (mode) {
    case ResizeLayout::kStretch:
      return {0, 100};
    case ResizeLayout::kFollow:
      return {100, 100};
    case ResizeLayout::kKeep:
      break;
  }
  return {0, 0};
}

}  // namespace

ResizeLayout::ResizeLayout(QWidget* parent, QSize designedSize)
    : QLayout(parent), m_designedSize(designedSize) {
  setContentsMargins(0, 0, 0, 0);
}

ResizeLayout::~ResizeLayout() {
  // The layout owns its items; deleting a QWidgetItem leaves the widget itself alone.
  for (Rule& rule : m_rules) delete rule.item;
}

void ResizeLayout::AddResizeRule(QWidget* control, const QRect& designedRect, Mode horizontal,
                                 Mode vertical) {
  const auto [left, right] = Percentages(horizontal);
  const auto [top, bottom] = Percentages(vertical);
  const Rule rule{new QWidgetItem(control), designedRect, left, right, top, bottom};
  const QWidget* window = parentWidget();
  const QRect area = window ? window->contentsRect() : QRect(QPoint(0, 0), m_designedSize);
  Place(rule, area);
  // Without a share in the growth the control needs no rule: its item served only to place it
  // once.
  if (left == 0 && right == 0 && top == 0 && bottom == 0) {
    delete rule.item;
    return;
  }
  addChildWidget(control);
  m_rules.push_back(rule);
  invalidate();
}

void ResizeLayout::addItem(QLayoutItem* item) {
  m_rules.push_back({item, item->geometry(), 0, 0, 0, 0});
}

QLayoutItem* ResizeLayout::itemAt(int index) const {
  return index >= 0 && index < count() ? m_rules[index].item : nullptr;
}

// The caller owns the item from here on, as the destructor no longer finds it in m_rules.
QLayoutItem* ResizeLayout::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  QLayoutItem* item = m_rules[index].item;
  m_rules.erase(m_rules.begin() + index);
  return item;
}

int ResizeLayout::count() const { return static_cast<int>(m_rules.size()); }

void ResizeLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  for (const Rule& rule : m_rules) Place(rule, rect);
}

void ResizeLayout::Place(const Rule& rule, const QRect& area) const {
  // Controls never shrink below their designed placement.
  const int dx = std::max(0, area.width() - m_designedSize.width());
  const int dy = std::max(0, area.height() - m_designedSize.height());
  const QRect& d = rule.designed;
  const int left = d.left() + dx * rule.leftPercent / 100;
  // Far edges are exclusive (left plus width), so right - left is the width. With dx = 100, a
  // control at 10 and 50 wide spans 10 to 160 when stretched and 110 to 160 when following.
  const int right = d.left() + d.width() + dx * rule.rightPercent / 100;
  const int top = d.top() + dy * rule.topPercent / 100;
  const int bottom = d.top() + d.height() + dy * rule.bottomPercent / 100;
  rule.item->setGeometry(QRect(area.left() + left, area.top() + top, right - left, bottom - top));
}

}  // namespace tivane
