#include "files/DbmLayout.h"

namespace tivane {

uint16_t DbmChecksum(const uint8_t* data, size_t length) {
  uint32_t sum = 0x55;
  for (size_t i = 0; i < length; ++i) sum += data[i];
  return static_cast<uint16_t>(sum);
}

}  // namespace tivane
