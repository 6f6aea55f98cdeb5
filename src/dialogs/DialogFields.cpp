// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogFields.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <algorithm>
#include <limits>

#include "db/DvbText.h"
#include "dialogs/DialogTexts.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// Builds the labelled edits, lists and buttons that dialogs share, and turns what an edit holds
// into a number or a record's bytes. An edit is checked in two stages: a validator chosen by its
// kind limits what can be typed, and the Read functions judge the whole value when called. A value
// they cannot take goes through Refuse, and the caller gets false or nothing and has to stop
// there. NameText, AllowNameCharacters and ReadName must be given the same table byte for one
// name, or its text and bytes no longer match.
const char* PatternOf(EditKind kind) {
  switch (kind) {
    case EditKind::Digits:
      return "[0-9]*";
    case EditKind::Integer:
      return "[-+]?[0-9]*";
    default:
      return "[\\x{01}-\\x{ff}]*";  // one byte per character
  }
}

// The focus is set after the message has returned, so a closing message box cannot take it from
// the field again. With everything selected, the next key replaces the refused value.
void Refuse(QLineEdit* edit, Reporter& reporter, const QString& message) {
  reporter.Message(message.toStdString(), Icon::Warning, Buttons::Ok);
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

}  // namespace

void SetMinimumFieldWidth(QLineEdit* edit, FieldWidth width) {
  // Qt's own size hint is room for 17 'x' plus the frame and margins; keep those, change the text.
  const QFontMetrics metrics = edit->fontMetrics();
  // With a hint of 150 pixels and an 'x' of 7, 150 - 17 * 7 leaves 31 for the frame and margins.
  const int aroundText = edit->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
  const QString longest(width.characters, QLatin1Char(width.widest));
  edit->setMinimumWidth(metrics.horizontalAdvance(longest) + aroundText);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, EditKind kind, FieldWidth width) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  SetMinimumFieldWidth(edit, width);
  // setValidator() does not take ownership, so the edit is made the validator's parent and deletes
  // it. A lone sign or an empty field passes the pattern; ReadInteger refuses both.
  edit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QString::fromLatin1(PatternOf(kind))), edit));
  if (kind == EditKind::ReadOnly) {
    edit->setEnabled(false);
    edit->setFocusPolicy(Qt::NoFocus);  // shown only: Tab and mnemonics pass it by
  }
  return edit;
}

// An item's place in `items` becomes its index, the number StoredIndex returns.
QComboBox* MakeList(QWidget* parent, const char* name, const std::vector<QString>& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QLatin1String(name));
  for (const QString& item : items) list->addItem(item);
  return list;
}

std::vector<QString> ItemTexts(int count, const std::function<std::string(uint32_t)>& text) {
  std::vector<QString> items;
  for (int i = 0; i < count; ++i) items.push_back(Tr(text(static_cast<uint32_t>(i))));
  return items;
}

// The grid must already belong to a widget, which becomes the label's parent. A row takes two
// columns, so a second pair in it starts at `column` + 2.
void AddRow(QGridLayout* grid, int row, int column, const char* label, QWidget* field) {
  auto* text = new QLabel(Tr(label), grid->parentWidget());
  text->setBuddy(field);
  grid->addWidget(text, row, column);
  grid->addWidget(field, row, column + 1);
}

QLabel* AddRow(QGridLayout* grid, int row, int column, const char* label, QWidget* field,
               const char* unit) {
  auto* text = new QLabel(Tr(label), grid->parentWidget());
  text->setBuddy(field);
  auto* unitLabel = new QLabel(QString::fromUtf8(unit), grid->parentWidget());
  // The field needs its object name before this call: "rate" gives "rateUnit".
  unitLabel->setObjectName(field->objectName() + QStringLiteral("Unit"));
  auto* cell = new QHBoxLayout;
  cell->setContentsMargins(0, 0, 0, 0);
  cell->addWidget(field, 1);
  cell->addWidget(unitLabel);
  grid->addWidget(text, row, column);
  grid->addLayout(cell, row, column + 1);
  return unitLabel;
}

QDialogButtonBox* MakeOkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(Tr(dialog_texts::kOk));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  buttons->button(QDialogButtonBox::Cancel)->setText(Tr(dialog_texts::kCancel));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

void SetUpRowList(QTreeWidget* list, const char* name, const QStringList& headers) {
  list->setObjectName(QString::fromLatin1(name));
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setColumnCount(static_cast<int>(headers.size()));
  list->setHeaderLabels(headers);
}

// Starting at 1 makes an empty or single-entry vector a no-op.
void ChainTabOrder(const std::vector<QWidget*>& widgets) {
  for (size_t i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

// Call it after the title is set. A title 120 wide, a line height of 16 and an average character
// of 7 need 120 + 5 * (16 + 14) = 270.
void FitTitle(QDialog* dialog) {
  QFont bold = dialog->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  // The icon and three buttons of the bar, each about a line high with its margins, and the
  // padding around the title.
  constexpr int kBarItems = 5;
  const int needed = metrics.horizontalAdvance(dialog->windowTitle()) +
                     kBarItems * (metrics.height() + 2 * metrics.averageCharWidth());
  dialog->setMinimumWidth(std::max(dialog->minimumWidth(), needed));
}

// The length is passed along, so a zero byte does not end the text.
QString Latin1Text(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Latin1Bytes(const QString& text) { return text.toLatin1().toStdString(); }

QString NameText(uint8_t tableByte, const std::string& bytes) {
  if (!HasDvbCharset(tableByte)) return Latin1Text(bytes);
  // The decoder expects the table byte in front of the name, so it is put back here; ReadName cuts
  // it off again.
  return QString::fromStdString(DvbNameToUtf8(std::string(1, static_cast<char>(tableByte)) + bytes));
}

void AllowNameCharacters(QLineEdit* edit, uint8_t tableByte) {
  // The set's characters are checked when the dialog is accepted.
  if (HasDvbCharset(tableByte)) edit->setValidator(nullptr);
}

bool ReadName(QLineEdit* edit, uint8_t tableByte, Reporter& reporter, std::string& bytes) {
  // A prefix that selects no known set leaves the rest ISO-8859-1.
  if (!HasDvbCharset(tableByte)) tableByte = 0;
  const std::optional<std::string> name = Utf8ToDvbName(edit->text().toStdString(), tableByte);
  if (!name) {
    Refuse(edit, reporter, Tr(dialog_texts::kNameCharacterSet));
    return false;
  }
  // Only a name encoded with a non-zero table byte starts with that byte. `bytes` is left alone
  // when the name is refused.
  bytes = tableByte == 0 ? *name : name->substr(1);
  return true;
}

std::optional<int64_t> ReadInteger(QLineEdit* edit, Reporter& reporter,
                                   std::optional<IntegerRange> range) {
  bool ok = false;
  const qlonglong value = edit->text().trimmed().toLongLong(&ok, 10);
  // The limits join both 32-bit types, -2147483648 to 4294967295. A number beyond them gets the
  // plain integer message even when a range was given.
  const bool fits = ok && value >= std::numeric_limits<int32_t>::min() &&
                    value <= std::numeric_limits<uint32_t>::max();
  if (!fits) {
    Refuse(edit, reporter, Tr(dialog_texts::kInteger));
  } else if (range && (value < range->min || value > range->max)) {
    Refuse(edit, reporter,
           Tr(dialog_texts::kIntegerBetween).arg(range->min).arg(range->max));
  } else {
    return value;
  }
  return std::nullopt;
}

std::optional<double> ReadNumber(QLineEdit* edit, Reporter& reporter, double min, double max) {
  bool ok = false;
  const double value = edit->text().trimmed().toDouble(&ok);
  if (!ok) {
    Refuse(edit, reporter, Tr(dialog_texts::kNumber));
    return std::nullopt;
  }
  if (value < min || value > max) {
    Refuse(edit, reporter, Tr(dialog_texts::kNumberBetween).arg(min).arg(max));
    return std::nullopt;
  }
  return value;
}

// Without a selection currentIndex() is -1, which the cast turns into 0xFFFFFFFF; a two-bit field
// would keep 3 of it.
uint32_t StoredIndex(const QComboBox* list) { return static_cast<uint32_t>(list->currentIndex()); }

}  // namespace tivane
