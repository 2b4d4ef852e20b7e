#include "platform/timer.h"

#include <chrono>

namespace munchy::platform {

std::uint32_t TickCount() {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  // Kept to its low 32 bits, so it wraps as a 32-bit counter does.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms.count()));
}

}  // namespace munchy::platform
