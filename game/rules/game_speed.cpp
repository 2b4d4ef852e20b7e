/*
 * Turns typed digits into a speed, refusing other text.
 */
#include "game/rules/game_speed.h"

namespace munchy::game {

std::optional<int> ParseGameSpeed(std::string_view text) {
  // Three digits keep value at 999 or less; "085" still reads as 85.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (!IsGameSpeed(value)) return std::nullopt;
  return value;
}

}  // namespace munchy::game
