// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NavigationTree.h"

#include <QHeaderView>
#include <QSet>
#include <QString>
#include <array>
#include <vector>

#include "db/DvbText.h"
#include "app/AppTexts.h"

namespace tivane {
namespace {

// A tree item carrying the reference of what it shows, and a key that finds the same item after
// a rebuild (the reference's nodes may be gone by then).
class ReferenceItem : public QTreeWidgetItem {
 public:
  ReferenceItem(const QString& text, const TreeReference& reference, QString key)
      : QTreeWidgetItem(QStringList{text}), m_reference(reference), m_key(std::move(key)) {}
  const TreeReference& Reference() const { return m_reference; }
  const QString& Key() const { return m_key; }

 private:
  TreeReference m_reference;
  QString m_key;
};

// "3.ASTRA": the position among the satellites and the name.
QString SatelliteText(int position, const SatelliteRecord& satellite) {
  return QString::number(position) + '.' + QString::fromStdString(DvbNameToUtf8(satellite.Name()));
}

// "2_11494": the position within its satellite and the frequency in MHz.
QString TransponderText(int position, const TransponderRecord& transponder) {
  return QStringLiteral("%1_%2").arg(position).arg(static_cast<int32_t>(transponder.Freq()) / 1000);
}

// The number before `separator` in an item's text.
int PositionIn(const QString& text, QChar separator) {
  return text.left(text.indexOf(separator)).toInt();
}

// The keys of every expanded item under `item`, itself included.
void CollectExpanded(const QTreeWidgetItem* item, QSet<QString>& keys) {
  const auto* referenceItem = dynamic_cast<const ReferenceItem*>(item);
  if (referenceItem && item->isExpanded()) keys.insert(referenceItem->Key());
  for (int i = 0; i < item->childCount(); ++i) CollectExpanded(item->child(i), keys);
}

}  // namespace

NavigationTree::NavigationTree(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("navigationTree"));
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformRowHeights(true);
  connect(this, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
            if (current) current->setExpanded(true);
            emit SelectedReferenceChanged(ReferenceOf(current));
          });
}

void NavigationTree::RebuildTree(const ChannelDatabase& db, const TreeReference& toSelect) {
  setUpdatesEnabled(false);
  blockSignals(true);
  QSet<QString> expanded;
  for (int i = 0; i < topLevelItemCount(); ++i) CollectExpanded(topLevelItem(i), expanded);
  clear();
  QTreeWidgetItem* remembered = nullptr;
  QList<QTreeWidgetItem*> toExpand;  // an item expands only once it is in the view
  auto make = [&](const QString& text, const TreeReference& reference, const QString& key) {
    auto* item = new ReferenceItem(text, reference, key);
    if (reference == toSelect) remembered = item;
    if (expanded.contains(key)) toExpand << item;
    return item;
  };

  QTreeWidgetItem* allProg = make(QString::fromLatin1(app_texts::kAllProg),
                                  TreeReference::AllProg(), QStringLiteral("all"));
  addTopLevelItem(allProg);
  QTreeWidgetItem* satelliteRoot = nullptr;
  if (!db.UnlinkedImage()) {
    // The transponders of each SatID in list order, taken in one pass.
    std::array<std::vector<TransponderNode>, 256> bySatId;
    for (auto tp = db.Transponders().begin(); tp != db.Transponders().end(); ++tp) {
      bySatId[tp->SatID()].push_back(tp);
    }
    // The whole branch is built first and joins the view in one step.
    satelliteRoot = make(QString::fromLatin1(app_texts::kSatelliteRoot),
                         TreeReference::SatelliteRoot(), QStringLiteral("root"));
    QList<QTreeWidgetItem*> satItems;
    int position = 0;
    for (auto sat = db.Satellites().begin(); sat != db.Satellites().end(); ++sat) {
      const QString satKey = QStringLiteral("sat%1").arg(sat->SatID());
      QTreeWidgetItem* satItem =
          make(SatelliteText(++position, *sat), TreeReference::ForSatellite(sat), satKey);
      QList<QTreeWidgetItem*> children{make(QString::fromLatin1(app_texts::kAllChannels),
                                            TreeReference::ForAllChannels(sat),
                                            satKey + QStringLiteral("/all"))};
      int tpPosition = 0;
      for (TransponderNode tp : bySatId[sat->SatID()]) {
        children << make(TransponderText(++tpPosition, *tp), TreeReference::ForTransponder(tp),
                         QStringLiteral("tp%1").arg(tp->TpID()));
      }
      satItem->addChildren(children);
      satItems << satItem;
    }
    satelliteRoot->addChildren(satItems);
    addTopLevelItem(satelliteRoot);
  }
  for (QTreeWidgetItem* item : toExpand) item->setExpanded(true);

  QTreeWidgetItem* selected = remembered ? remembered : (satelliteRoot ? satelliteRoot : allProg);
  setCurrentItem(selected);
  selected->setExpanded(true);
  if (!remembered && satelliteRoot) scrollToItem(allProg);
  blockSignals(false);
  setUpdatesEnabled(true);
  emit SelectedReferenceChanged(ReferenceOf(selected));
}

void NavigationTree::Empty() {
  clear();
  emit SelectedReferenceChanged(TreeReference());
}

TreeReference NavigationTree::SelectedReference() const { return ReferenceOf(currentItem()); }

QTreeWidgetItem* NavigationTree::SelectedChild(const TreeReference& reference) const {
  QTreeWidgetItem* parent = currentItem();
  if (!parent) return nullptr;
  for (int i = 0; i < parent->childCount(); ++i) {
    if (ReferenceOf(parent->child(i)) == reference) return parent->child(i);
  }
  return nullptr;
}

void NavigationTree::RemoveSelectedChild(const TreeReference& reference) {
  delete SelectedChild(reference);
}

void NavigationTree::RefreshSelectedChild(const TreeReference& reference) {
  QTreeWidgetItem* item = SelectedChild(reference);
  if (!item) return;
  const QString text = item->text(0);
  switch (reference.kind) {
    case TreeReference::Kind::Satellite:
      item->setText(0, SatelliteText(PositionIn(text, '.'), *reference.satellite));
      break;
    case TreeReference::Kind::Transponder:
      item->setText(0, TransponderText(PositionIn(text, '_'), *reference.transponder));
      break;
    default:
      break;
  }
}

TreeReference NavigationTree::ReferenceOf(const QTreeWidgetItem* item) {
  const auto* referenceItem = dynamic_cast<const ReferenceItem*>(item);
  return referenceItem ? referenceItem->Reference() : TreeReference();
}

}  // namespace tivane
