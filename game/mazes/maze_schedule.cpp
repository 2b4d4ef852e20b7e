#include "game/mazes/maze_schedule.h"

#include <algorithm>

namespace munchy::game::mazes {

namespace {

// A 32-bit finaliser: every bit of x reaches every bit of the result.
constexpr std::uint32_t Scramble(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

}  // namespace

std::uint32_t LevelSeed(std::uint32_t seed, int n) {
  return Scramble(Scramble(seed) ^ (static_cast<std::uint32_t>(n) * 0x9E3779B9u));
}

maze::MazeOptions LevelOptions(int n) {
  const int step = std::max(n, 1) - 1;
  maze::MazeOptions options;
  options.straightness = std::min(30 + 5 * std::min(step, 14), maze::kMaxStraightness);
  options.loops = std::clamp(12 - std::min(step, 12), 0, maze::kMaxLoops);
  options.symmetric = false;
  return options;
}

}  // namespace munchy::game::mazes
