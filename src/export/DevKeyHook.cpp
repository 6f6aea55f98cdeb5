// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DevKeyHook.h"

namespace tivane {

std::optional<DevExportKey> DevKeyHook::OnKey(DevKey key, KeyTransition transition) {
  if (transition == KeyTransition::Press) return std::nullopt;
  // End starts the sequence and leaves a sequence already under way as it is.
  if (key == DevKey::End) {
    if (m_stage == 0) m_stage = 1;
    return std::nullopt;
  }
  constexpr DevKey kSequence[] = {DevKey::End, DevKey::Q, DevKey::W, DevKey::J};
  if (m_stage < 4) {
    m_stage = m_stage > 0 && key == kSequence[m_stage] ? m_stage + 1 : 0;
    return std::nullopt;
  }
  m_stage = 0;
  switch (key) {
    case DevKey::A:
      return DevExportKey::A;
    case DevKey::B:
      return DevExportKey::B;
    case DevKey::T:
      return DevExportKey::T;
    default:
      return std::nullopt;
  }
}

}  // namespace tivane
