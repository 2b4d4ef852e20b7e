/*
 * Formats the game's counters as text and sends them to the host's labels at each call, keeping no
 * state of its own.
 */
#include "game/rules/status_bar.h"

#include <cstdint>
#include <string>

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game {

std::string PadNumber(std::int32_t number) {
  // The sign stays in front: -7 reads "-007", like 7 reads "007".
  const bool negative = number < 0;
  // Widened before the sign is turned, since -2147483648 has no positive counterpart in 32 bits.
  const std::int64_t magnitude = negative ? -static_cast<std::int64_t>(number) : number;
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

void UpdateStatus(Session& s) {
  s.host.SetLabelText(LivesLabel, std::to_string(s.game.Lives));
  s.host.SetLabelText(ScoreLabel, std::to_string(s.game.Score));
  s.host.SetLabelText(PillsLabel, PadNumber(s.game.PillsEaten) + "/" + PadNumber(s.game.PillsTotal));
  s.host.SetLabelText(LevelLabel, std::to_string(s.game.Level));
  // The label shows the seconds left, so StartPowerMode makes it visible before it calls here.
  if (s.host.PowerLabelVisible())
    s.host.SetLabelText(PowerLabel, std::to_string(kPowerSeconds - s.game.PowerSecondsPassed));
}

}  // namespace munchy::game
