// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleNames.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>

namespace tivane {
namespace {

// A menu entry as Qt's own, with the name spoken without its mnemonic.
class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The action is held through a QPointer, so the interface notices when it is deleted. Text,
  // role, state and the child queries read it unchecked and count on isValid having been true.
  explicit MenuEntryAccessible(QAction* action) : m_action(action) {}

  bool isValid() const override { return m_action && Owner(); }
  QObject* object() const override { return m_action; }
  QWindow* window() const override {
    QWidget* owner = Owner();
    return owner ? owner->window()->windowHandle() : nullptr;
  }
  QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Owner());
  }
  QAccessibleInterface* child(int index) const override {
    // A submenu is the entry's one child, at index 0; childCount and indexOfChild keep to the same
    // numbering.
    return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu())
                                          : nullptr;
  }
  int childCount() const override { return m_action->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
  }
  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return WithoutMnemonic(m_action->text());
      case QAccessible::Accelerator:
        return m_action->shortcut().toString(QKeySequence::NativeText);
      case QAccessible::Description:
        return m_action->statusTip();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QWidget* owner = Owner();
    QRect place;
    if (auto* menu = qobject_cast<QMenu*>(owner)) place = menu->actionGeometry(m_action);
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) place = bar->actionGeometry(m_action);
    // actionGeometry answers in the owner's coordinates while accessibility wants screen
    // coordinates, hence the mapping. Without an owner neither cast succeeds and the place stays
    // null, so the owner is not dereferenced.
    return place.isNull() ? QRect() : QRect(owner->mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override {
    return Blank() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    QWidget* owner = Owner();
    QAction* active = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(owner)) active = menu->activeAction();
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) active = bar->activeAction();
    state.focusable = !Blank();
    // Without an active entry the pointer is null and differs from the action, so nothing counts
    // as focused.
    state.focused = active == m_action;
    state.disabled = !m_action->isEnabled();
    state.invisible = !m_action->isVisible() || !owner->isVisible();
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    state.hasPopup = m_action->menu() != nullptr;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The result travels as void*, so the cast has to come first: the action interface is the
    // second base, and a bare `this` would point at the wrong part of the object.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    return Blank() ? QStringList() : QStringList{pressAction()};
  }
  void doAction(const QString& name) override {
    // Reacts to the one name that actionNames offers; other names and disabled entries are
    // ignored.
    if (name == pressAction() && m_action->isEnabled()) m_action->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // A separator, or an entry with neither text nor menu (a blank in the menu bar): nothing to
  // speak or press.
  bool Blank() const {
    return m_action->isSeparator() || (m_action->text().isEmpty() && !m_action->menu());
  }

  // The menu or menu bar that shows the entry.
  QWidget* Owner() const {
    if (!m_action) return nullptr;
    // An action can sit in several places, such as a menu and a tool bar. The first menu or menu
    // bar in the list wins, and an action in neither has no owner, which makes the interface
    // invalid.
    for (QObject* shown : m_action->associatedObjects()) {
      if (qobject_cast<QMenu*>(shown) || qobject_cast<QMenuBar*>(shown)) {
        return static_cast<QWidget*>(shown);
      }
    }
    return nullptr;
  }

  QPointer<QAction> m_action;
};

QAccessibleInterface* MenuEntryFactory(const QString& className, QObject* object) {
  auto* action = qobject_cast<QAction*>(object);
  // A null answer leaves the object to Qt's other factories.
  if (!action || className != QLatin1String("QAction")) return nullptr;
  return new MenuEntryAccessible(action);
}

// The label that names `field`: the one whose buddy it is, else the label before it in its
// form or grid row.
QString LabelOf(QWidget* field, QWidget* root) {
  // A buddy is an explicit link, so it outranks whatever the layout suggests. The text is returned
  // raw; the caller strips the mnemonic and the colon.
  for (QLabel* label : root->findChildren<QLabel*>()) {
    if (label->buddy() == field) return label->text();
  }
  QWidget* parent = field->parentWidget();
  QLayout* layout = parent ? parent->layout() : nullptr;
  if (auto* form = qobject_cast<QFormLayout*>(layout)) {
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(field))) return label->text();
  }
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    // The index is -1 when the field is not placed directly in this grid, and the search then ends
    // without a label.
    const int index = grid->indexOf(field);
    if (index >= 0) {
      int row = 0, column = 0, rows = 0, columns = 0;
      grid->getItemPosition(index, &row, &column, &rows, &columns);
      // Walks left past empty cells and widgets that are not labels. With a label in column 0 and
      // edits in columns 1 and 2, the edit in column 2 passes column 1 and takes the label in
      // column 0, so both edits get the same name.
      for (int c = column - 1; c >= 0; --c) {
        QLayoutItem* item = grid->itemAtPosition(row, c);
        if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr) {
          return label->text();
        }
      }
    }
  }
  return {};
}

}  // namespace

QString WithoutMnemonic(const QString& text) {
  // The bracketed form has to go first, while its ampersand is still there to be recognised;
  // afterwards "(F)" would look like ordinary text.
  static const QRegularExpression suffix(QStringLiteral("\\(&.\\)"));
  QString plain = text;
  plain.remove(suffix);
  // A doubled ampersand stands for a real one, so it is parked as a control character while the
  // single ones are removed, then put back: "Save && E&xit" becomes "Save & Exit". Trimming comes
  // last because "Open (&O)" leaves a space behind.
  plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  plain.remove(QLatin1Char('&'));
  plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return plain.trimmed();
}

void InstallMenuEntryNames() { QAccessible::installFactory(MenuEntryFactory); }

void NameControlsAfterTheirLabels(QWidget* root) {
  for (QWidget* field : root->findChildren<QWidget*>()) {
    // Existing names are kept, including those given here earlier. Running again on a later show
    // is therefore harmless to them, but a label changed in between does not rename its control.
    if (field->focusPolicy() == Qt::NoFocus || !field->accessibleName().isEmpty()) continue;
    // The edit of an editable combo box speaks for the box.
    QWidget* named =
        qobject_cast<QComboBox*>(field->parentWidget()) ? field->parentWidget() : field;
    // The mnemonic goes before the colon: "&Name:" turns into "Name:" and then "Name". The pattern
    // takes a colon only at the very end.
    QString name = WithoutMnemonic(LabelOf(named, root)).remove(QRegularExpression(":$"));
    if (auto* edit = qobject_cast<QLineEdit*>(field); name.isEmpty() && edit) {
      name = edit->placeholderText();
    }
    if (name.isEmpty()) name = named->toolTip();
    // The title is the last resort, and only when the root is a window of its own.
    if (name.isEmpty() && root->isWindow()) name = root->windowTitle();
    // The name goes on the widget that takes the focus, even where the label was looked up for the
    // combo box around it.
    if (!name.isEmpty()) field->setAccessibleName(name);
  }
}

namespace {

// Names the controls of every window as it is shown, so that labels set up to then count.
class NameOnShow : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* window = qobject_cast<QWidget*>(watched);
      // Installed on the application, the filter sees the show events of child widgets too; a
      // window covers all its children in one pass.
      if (window && window->isWindow()) NameControlsAfterTheirLabels(window);
    }
    // The event is only observed, so it must go on to its receiver.
    return false;
  }
};

}  // namespace

void InstallAccessibleNames(QApplication& application) {
  InstallMenuEntryNames();
  // The application is the filter's parent and deletes it. Each further call would add another
  // filter.
  application.installEventFilter(new NameOnShow(&application));
}

}  // namespace tivane
