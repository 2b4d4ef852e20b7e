#include "level/random_draw.h"

#include <cstdint>

namespace munchy::level {

static_assert(std::mt19937::min() == 0 && std::mt19937::max() == 0xFFFFFFFFu, "the draw needs 32 full bits");

int RandomBelow(std::mt19937& gen, int n) {
  if (n <= 1) return 0;
  const auto range = static_cast<std::uint64_t>(n);
  constexpr std::uint64_t kOutputs = std::uint64_t{1} << 32;
  // Outputs at or past the last whole multiple of n would favour the small values: drawn again.
  const std::uint64_t limit = kOutputs - kOutputs % range;
  for (;;) {
    const std::uint64_t x = gen();
    if (x < limit) return static_cast<int>(x % range);
  }
}

}  // namespace munchy::level
