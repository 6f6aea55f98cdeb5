#include "app/NavigationTree.h"

#include <QHeaderView>
#include <QString>

namespace tivane {
namespace {

// A tree item carrying the reference of what it shows.
class ReferenceItem : public QTreeWidgetItem {
 public:
  ReferenceItem(const QString& text, const TreeReference& reference)
      : QTreeWidgetItem(QStringList{text}), m_reference(reference) {}
  const TreeReference& Reference() const { return m_reference; }

 private:
  TreeReference m_reference;
};

QString Latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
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
  clear();
  QTreeWidgetItem* remembered = nullptr;
  auto add = [&](QTreeWidgetItem* parent, const QString& text, const TreeReference& reference) {
    auto* item = new ReferenceItem(text, reference);
    if (parent) {
      parent->addChild(item);
    } else {
      addTopLevelItem(item);
    }
    if (reference == toSelect) remembered = item;
    return item;
  };

  QTreeWidgetItem* allProg = add(nullptr, QStringLiteral("All Prog"), TreeReference::AllProg());
  QTreeWidgetItem* satelliteRoot = nullptr;
  if (!db.UnlinkedImage()) {
    satelliteRoot = add(nullptr, QStringLiteral("Satellite"), TreeReference::SatelliteRoot());
    int position = 0;
    for (auto sat = db.Satellites().begin(); sat != db.Satellites().end(); ++sat) {
      QTreeWidgetItem* satItem =
          add(satelliteRoot, QString::number(++position) + '.' + Latin1(sat->Name()),
              TreeReference::ForSatellite(sat));
      add(satItem, QStringLiteral("All Channels"), TreeReference::ForAllChannels(sat));
      int tpPosition = 0;
      for (auto tp = db.Transponders().begin(); tp != db.Transponders().end(); ++tp) {
        if (tp->SatID() != sat->SatID()) continue;
        add(satItem,
            QStringLiteral("%1_%2").arg(++tpPosition).arg(static_cast<int32_t>(tp->Freq()) / 1000),
            TreeReference::ForTransponder(tp));
      }
    }
  }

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

void NavigationTree::RemoveSelectedChild(const TreeReference& reference) {
  QTreeWidgetItem* parent = currentItem();
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    if (ReferenceOf(parent->child(i)) == reference) {
      delete parent->takeChild(i);
      return;
    }
  }
}

TreeReference NavigationTree::ReferenceOf(const QTreeWidgetItem* item) {
  const auto* referenceItem = dynamic_cast<const ReferenceItem*>(item);
  return referenceItem ? referenceItem->Reference() : TreeReference();
}

}  // namespace tivane
