// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ProgramDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "db/DisplayTexts.h"
#include "dialogs/DialogFields.h"
#include "dialogs/DialogTexts.h"
#include "ui/Mnemonics.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// Edits a copy of a program record: the constructor builds two groups of fields, Load() fills them
// and accept() reads them back. The numeric edits sit in one array indexed by Edit, which all
// three stages share. accept() works on a further copy and assigns it to m_record after the last
// check, so a refused field leaves Record() unchanged. The m_freeCa list governs the scrambling
// fields: it enables them and decides whether the EMM and ECM PIDs are written.
constexpr IntegerRange kPidRange{1, 8191};
// The last item of the list: it is shown for an empty mask, and choosing it stores an empty mask.
constexpr int kOtherCa = kEncryptSystemDialogCount - 1;
// Compared both with the index of m_freeCa and with the record's FreeCA() value, so the list order
// and the stored values must agree.
constexpr int kEncryptedItem = 1;

// The Encrypt Sys item of the lowest set bit, "Other ca" when no bit is set.
int EncryptSystemItem(uint8_t systems) {
  // Bits are tried from 0 upwards, so a mask of 0x0C (bits 2 and 3) gives item 2, and bit 3 does
  // not show.
  for (int bit = 0; bit < 8; ++bit) {
    if (systems & (1u << bit)) return bit;
  }
  return kOtherCa;
}

}  // namespace

ProgramDialog::ProgramDialog(const ProgramRecord& record, const std::string& satelliteName,
                             const std::string& transponderLabel, bool serviceIdEditable,
                             Reporter& reporter, QWidget* parent)
    : QDialog(parent), m_record(record), m_reporter(reporter) {
  setWindowTitle(Tr(dialog_texts::kProgramTitle));
  auto* groups = new QHBoxLayout();
  // The basic group has to come first: it creates all the numeric edits, and the advanced group
  // places two of them.
  groups->addWidget(CreateBasicGroup());
  groups->addWidget(CreateAdvancedGroup());
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addWidget(MakeOkCancel(this));
  // Needs the fields of both groups to exist.
  OrderTabs();
  GiveMnemonics(this);
  m_edits[kServiceId]->setEnabled(serviceIdEditable);
  Load(record, satelliteName, transponderLabel);
  // Load() has set the first enabled state itself; from here on each change of the list does it.
  connect(m_freeCa, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this](int item) { EnableScrambling(item == kEncryptedItem); });
}

QGroupBox* ProgramDialog::CreateBasicGroup() {
  auto* basic = new QGroupBox(Tr(dialog_texts::kBasicGroup), this);
  auto* basicGrid = new QGridLayout(basic);
  m_name = MakeEdit(basic, "name", EditKind::Text, kNameWidth);
  // One entry for each value of Edit before kEditCount. A new value without an entry would leave a
  // null pointer in m_edits, which Load() and accept() use without a test.
  const struct {
    Edit edit;
    const char* name;
    EditKind kind;
  } edits[] = {{kServiceId, "serviceId", EditKind::Digits}, {kVidPid, "vidPid", EditKind::Digits},
               {kAudPid, "audPid", EditKind::Digits},       {kPcrPid, "pcrPid", EditKind::Digits},
               {kPmtPid, "pmtPid", EditKind::Digits},       {kAc3Pid, "ac3Pid", EditKind::Digits},
               {kTtxPid, "ttxPid", EditKind::Integer},      {kSubtPid, "subtPid", EditKind::Digits},
               {kEcmPid, "ecmPid", EditKind::Digits},       {kEmmPid, "emmPid", EditKind::Digits}};
  // Service ID and the PIDs are 16-bit numbers: five digits.
  for (const auto& spec : edits) {
    // The parent is the dialog and not the basic group, because the EMM and ECM edits are placed
    // in the advanced one.
    m_edits[spec.edit] = MakeEdit(this, spec.name, spec.kind, DigitsWidth(5));
  }
  m_useAc3 = new QCheckBox(Tr(dialog_texts::kUseAc3), basic);
  m_useAc3->setObjectName(QStringLiteral("useAc3"));
  m_satId = MakeEdit(basic, "satId", EditKind::ReadOnly, DigitsWidth(3));
  m_satelliteName = MakeEdit(basic, "satelliteName", EditKind::ReadOnly, kNameWidth);
  m_tpId = MakeEdit(basic, "tpId", EditKind::ReadOnly, DigitsWidth(5));
  m_transponderLabel = MakeEdit(basic, "transponderLabel", EditKind::ReadOnly, kNameWidth);
  m_videoType = MakeList(basic, "videoType", ItemTexts(kVideoTypeDialogCount, VideoTypeDialogText));

  AddRow(basicGrid, 0, 0, dialog_texts::kChannelNameLabel, m_name);
  // The service id in hexadecimal as the list shows it, following the decimal field.
  QLabel* serviceIdHex = AddRow(basicGrid, 1, 0, dialog_texts::kServiceIdLabel, m_edits[kServiceId], "");
  // Also runs for the setText() in Load(), so the label is filled on opening. 1234 gives the
  // digits 04d2, padded to four; text that is no number, or one above 65535, clears the label.
  const auto showHex = [serviceIdHex](const QString& text) {
    bool ok = false;
    const uint value = text.toUInt(&ok);
    serviceIdHex->setText(ok && value <= 0xFFFF
                              ? Tr(dialog_texts::kServiceIdHex)
                                    .arg(value, 4, 16, QLatin1Char('0'))
                              : QString());
  };
  // With the label as context object the connection ends when the label is destroyed, so the
  // lambda cannot write to a dead one.
  connect(m_edits[kServiceId], &QLineEdit::textChanged, serviceIdHex, showHex);
  AddRow(basicGrid, 2, 0, dialog_texts::kVidPidLabel, m_edits[kVidPid]);
  AddRow(basicGrid, 2, 2, dialog_texts::kVideoTypeLabel, m_videoType);
  AddRow(basicGrid, 3, 0, dialog_texts::kAudPidLabel, m_edits[kAudPid]);
  AddRow(basicGrid, 3, 2, dialog_texts::kAc3PidLabel, m_edits[kAc3Pid]);
  basicGrid->addWidget(m_useAc3, 3, 4);
  AddRow(basicGrid, 4, 0, dialog_texts::kPcrPidLabel, m_edits[kPcrPid]);
  AddRow(basicGrid, 4, 2, dialog_texts::kPmtPidLabel, m_edits[kPmtPid]);
  AddRow(basicGrid, 5, 0, dialog_texts::kSubtPidLabel, m_edits[kSubtPid]);
  AddRow(basicGrid, 5, 2, dialog_texts::kTtxPidLabel, m_edits[kTtxPid]);
  AddRow(basicGrid, 6, 0, dialog_texts::kSatIdLabel, m_satId);
  basicGrid->addWidget(m_satelliteName, 6, 2, 1, 3);
  AddRow(basicGrid, 7, 0, dialog_texts::kProgramTpIdLabel, m_tpId);
  basicGrid->addWidget(m_transponderLabel, 7, 2, 1, 3);
  return basic;
}

QGroupBox* ProgramDialog::CreateAdvancedGroup() {
  auto* advanced = new QGroupBox(Tr(dialog_texts::kAdvancedGroup), this);
  auto* advancedGrid = new QGridLayout(advanced);
  m_audioMode = MakeList(advanced, "audioMode", ItemTexts(kAudioModeCount, AudioModeText));
  m_skip = MakeList(advanced, "skip", ItemTexts(2, SkipText));
  m_lock = MakeList(advanced, "lock", ItemTexts(2, LockDialogText));
  m_freeCa = MakeList(advanced, "freeCa", ItemTexts(2, FreeCADialogText));
  m_encryptSystem = MakeList(advanced, "encryptSystem",
                             ItemTexts(kEncryptSystemDialogCount, EncryptSystemDialogText));
  AddRow(advancedGrid, 0, 0, dialog_texts::kAudioModeLabel, m_audioMode);
  AddRow(advancedGrid, 1, 0, dialog_texts::kSkipLabel, m_skip);
  AddRow(advancedGrid, 2, 0, dialog_texts::kLockLabel, m_lock);
  AddRow(advancedGrid, 3, 0, dialog_texts::kFreeCaLabel, m_freeCa);
  AddRow(advancedGrid, 4, 0, dialog_texts::kEncryptSystemLabel, m_encryptSystem);
  AddRow(advancedGrid, 5, 0, dialog_texts::kEmmLabel, m_edits[kEmmPid]);
  AddRow(advancedGrid, 6, 0, dialog_texts::kEcmLabel, m_edits[kEcmPid]);
  auto* favouriteGroup =
      new QGroupBox(Tr(dialog_texts::kFavouriteGroup), advanced);
  auto* favouriteGrid = new QGridLayout(favouriteGroup);
  for (int f = 0; f < 8; ++f) {
    m_favourites[f] =
        new QCheckBox(Tr(dialog_texts::kFavourite).arg(f + 1), favouriteGroup);
    m_favourites[f]->setObjectName(QStringLiteral("favourite%1").arg(f + 1));
    // Two rows of four: f = 5 lands in row 1, column 1, and carries the number 6.
    favouriteGrid->addWidget(m_favourites[f], f / 4, f % 4);
  }
  advancedGrid->addWidget(favouriteGroup, 7, 0, 1, 2);
  return advanced;
}

void ProgramDialog::OrderTabs() {
  // Without this chain Qt would follow the order of creation, in which the EMM and ECM edits come
  // before the lists of the advanced group. A new field has to be added here as well.
  std::vector<QWidget*> order = {
      m_name,           m_edits[kServiceId], m_edits[kVidPid], m_videoType,
      m_edits[kAudPid], m_edits[kAc3Pid],    m_useAc3,         m_edits[kPcrPid],
      m_edits[kPmtPid], m_edits[kSubtPid],   m_edits[kTtxPid], m_audioMode,
      m_skip,           m_lock,              m_freeCa,         m_encryptSystem,
      m_edits[kEmmPid], m_edits[kEcmPid]};
  order.insert(order.end(), m_favourites.begin(), m_favourites.end());
  ChainTabOrder(order);
}

void ProgramDialog::Load(const ProgramRecord& record, const std::string& satelliteName,
                         const std::string& transponderLabel) {
  m_skip->setCurrentIndex(static_cast<int>(record.Skip()));
  m_lock->setCurrentIndex(static_cast<int>(record.Lock()));
  const int videoType = static_cast<int>(record.VideoType());
  // A type beyond the list selects nothing, while an audio mode beyond its list falls back to the
  // first item.
  m_videoType->setCurrentIndex(videoType < kVideoTypeDialogCount ? videoType : -1);
  m_encryptSystem->setCurrentIndex(EncryptSystemItem(record.EncryptSystem()));
  m_freeCa->setCurrentIndex(static_cast<int>(record.FreeCA()));
  // Called directly, since the list's signal is not yet connected and would not fire for an
  // unchanged index anyway.
  EnableScrambling(record.FreeCA() == kEncryptedItem);
  const int audioMode = static_cast<int>(record.AudioMode());
  m_audioMode->setCurrentIndex(audioMode < kAudioModeCount ? audioMode : 0);
  // Bit f belongs to box f: 0x05 ticks the first and the third. accept() builds the mask the same
  // way.
  for (int f = 0; f < 8; ++f) m_favourites[f]->setChecked((record.Favourite() >> f) & 1u);
  // The ECM and EMM edits show 0 for a program that is not scrambled, whatever the record holds;
  // accept() does not write them back in that state.
  const std::pair<Edit, uint16_t> values[] = {
      {kVidPid, record.VidPid()},
      {kAudPid, record.AudPid()},
      {kPmtPid, record.PmtPid()},
      {kPcrPid, record.PcrPid()},
      {kAc3Pid, record.AC3Pid()},
      {kServiceId, record.ServiceID()},
      {kSubtPid, record.SubtPid()},
      {kTtxPid, record.TtxPid()},
      {kEcmPid, record.FreeCA() == kEncryptedItem ? record.EcmPid() : uint16_t{0}},
      {kEmmPid, record.FreeCA() == kEncryptedItem ? record.EmmPid() : uint16_t{0}}};
  for (const auto& [edit, value] : values) m_edits[edit]->setText(QString::number(value));

  const PrefixedName name = record.ProgNameWithPrefix();
  // The prefix byte is kept apart from the edited text, because accept() has to hand both to the
  // record again.
  m_namePrefix = name.prefix;
  AllowNameCharacters(m_name, name.prefix);
  m_name->setText(NameText(name.prefix, name.text));
  // Both ids are in hexadecimal with leading zeros: a SatID of 10 shows as 0a, a TpID of 300 as
  // 012c.
  m_satId->setText(QString::asprintf("%02x", record.SatID()));
  m_tpId->setText(QString::asprintf("%04x", record.TpID()));
  m_satelliteName->setText(Latin1Text(satelliteName));
  m_transponderLabel->setText(Latin1Text(transponderLabel));
}

void ProgramDialog::EnableScrambling(bool scrambled) {
  m_encryptSystem->setEnabled(scrambled);
  m_edits[kEmmPid]->setEnabled(scrambled);
  m_edits[kEcmPid]->setEnabled(scrambled);
}

// Numbers are read first, then the record is built, and the name comes last. Each early return
// skips QDialog::accept(), which keeps the dialog open.
void ProgramDialog::accept() {
  std::array<uint16_t, kEditCount> values{};
  for (int e = 0; e < kEditCount; ++e) {
    // These four must lie within 1..8191, so 0 is refused. The others get no range; this one would
    // refuse the 0 that Load() puts into the EMM and ECM edits.
    const bool essential = e == kAudPid || e == kPcrPid || e == kPmtPid || e == kVidPid;
    const std::optional<int64_t> value =
        ReadInteger(m_edits[e], m_reporter, essential ? std::optional(kPidRange) : std::nullopt);
    if (!value) return;
    values[e] = static_cast<uint16_t>(*value);
  }

  // Starting from the held record carries over whatever the dialog has no field for.
  ProgramRecord edited = m_record;
  edited.SetFreeCA(StoredIndex(m_freeCa));
  // In the other state the two edits may hold only the 0 from Load(), and writing that would erase
  // the stored PIDs.
  if (m_freeCa->currentIndex() == kEncryptedItem) {
    edited.SetEmmPid(values[kEmmPid]);
    edited.SetEcmPid(values[kEcmPid]);
  }
  edited.SetSkip(StoredIndex(m_skip));
  edited.SetLock(StoredIndex(m_lock));
  edited.SetAudioMode(StoredIndex(m_audioMode));
  edited.SetVideoType(StoredIndex(m_videoType));
  edited.SetServiceID(values[kServiceId]);
  edited.SetVidPid(values[kVidPid]);
  edited.SetAudPid(values[kAudPid]);
  edited.SetPcrPid(values[kPcrPid]);
  edited.SetPmtPid(values[kPmtPid]);
  edited.SetAC3Pid(values[kAc3Pid]);
  edited.SetTtxPid(values[kTtxPid]);
  edited.SetSubtPid(values[kSubtPid]);
  uint8_t favourite = 0;
  // With the first and third boxes ticked this gives 0x01 | 0x04 = 0x05.
  for (int f = 0; f < 8; ++f) favourite |= m_favourites[f]->isChecked() ? (1u << f) : 0u;
  edited.SetFavourite(favourite);
  const int system = m_encryptSystem->currentIndex();
  edited.SetEncryptSystem(system >= 0 && system < kOtherCa
                              ? static_cast<uint8_t>(edited.EncryptSystem() | (1u << system))
                              : uint8_t{0});
  std::string nameBytes;
  // A refused name drops all of `edited`, since m_record has not been assigned yet.
  if (!ReadName(m_name, m_namePrefix, m_reporter, nameBytes)) return;
  edited.SetProgNameWithPrefix({m_namePrefix, nameBytes});
  // The two ids are display only, so the record keeps the ones it was opened with.
  edited.SetSatID(m_record.SatID());
  edited.SetTpID(m_record.TpID());
  m_record = edited;
  QDialog::accept();
}

}  // namespace tivane
