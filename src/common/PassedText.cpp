// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PassedText.h"

#include <sys/mman.h>
#include <unistd.h>

namespace tivane {
namespace {

// Released in steps of this much at least, so that a reader may say where it is at every line.
constexpr uintptr_t kReleaseStep = uintptr_t{1} << 20;

uintptr_t PageSize() {
  static const uintptr_t size = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  return size;
}

}  // namespace

PassedText::PassedText(FileBytes& bytes)
    : m_text(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {
  const uintptr_t page = PageSize();
  m_releasedTo = (reinterpret_cast<uintptr_t>(bytes.data()) + page - 1) / page * page;
}

void PassedText::PassedTo(const char* at) {
  const uintptr_t begin = reinterpret_cast<uintptr_t>(m_text.data());
  const uintptr_t passed = reinterpret_cast<uintptr_t>(at);
  if (m_releasedTo == 0 || passed < begin || passed > begin + m_text.size()) return;
  const uintptr_t page = PageSize();
  const uintptr_t to = passed / page * page;
  if (to < m_releasedTo + kReleaseStep) return;
  // Pages wholly inside bytes this reader owns: anonymous memory, which reads as zero when it
  // is touched again. Should the call fail, the pages are merely kept.
  if (madvise(reinterpret_cast<void*>(m_releasedTo), to - m_releasedTo, MADV_DONTNEED) == 0) {
    m_releasedTo = to;
  }
}

}  // namespace tivane
