#pragma once
// The game's speed: how fast a game plays, in percent of the original pace. The rules per tick
// never change with it; the game timer's period and the power timer's second are stretched by
// 100 / speed, so a game at any speed plays the same in ticks, only slower. The session holds the
// speed of the game on it; the window's timers, its Options > Game Speed menu and --speed, the
// replay file, watching a replay and the high score tables read it through this header.

#include <array>
#include <optional>
#include <string_view>

#include "game/rules/game_types.h"

namespace munchy::game {

// The original speed, and the slowest a game may be played at: every speed is a whole number of
// percent from kSlowestGameSpeed to kFullGameSpeed.
inline constexpr int kFullGameSpeed = 100;
inline constexpr int kSlowestGameSpeed = 50;
// The speeds Options > Game Speed offers, the original first.
inline constexpr std::array<int, 4> kGameSpeedChoices = {100, 85, 70, 50};

constexpr bool IsGameSpeed(int percent) { return percent >= kSlowestGameSpeed && percent <= kFullGameSpeed; }

// A period of the original pace stretched to speed, rounded to the nearest millisecond: the game
// timer's 45 ms are 53 at 85 %, 64 at 70 % and 90 at 50 %; the power timer's second 2000 at 50 %.
// A speed outside the range is taken as the nearest end of it.
constexpr int StretchedMs(int originalMs, int speed) {
  const int s = speed < kSlowestGameSpeed ? kSlowestGameSpeed : speed > kFullGameSpeed ? kFullGameSpeed : speed;
  return (originalMs * kFullGameSpeed + s / 2) / s;
}
constexpr int GameTickMsAt(int speed) { return StretchedMs(kGameTickMs, speed); }
constexpr int PowerTickMsAt(int speed) { return StretchedMs(kPowerTickMs, speed); }

// A speed as a person types it (--speed) or a settings file holds it: 1 to 3 ASCII digits and
// nothing else (no sign, space or "%"), of a value from kSlowestGameSpeed to kFullGameSpeed.
// Nothing for any other text.
std::optional<int> ParseGameSpeed(std::string_view text);

}  // namespace munchy::game
