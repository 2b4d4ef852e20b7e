#pragma once
// Autopilot, a hero that plays itself: the way to ask for next so that the hero walks the
// shortest way through the maze to the nearest pill left, turning away from a ghost next to it
// when that costs only a few steps more. Used by the tests that play whole levels and by the
// demo maker; it only reads the session.

#include <optional>

#include "game/rules/command.h"

namespace munchy::game {

struct Session;

class Autopilot {
 public:
  // A way round a ghost is taken when it is at most this many cells longer than the way
  // through it.
  static constexpr int kDetourCells = 4;

  // The Command::Direction to apply now, or nothing when the way already asked for stands (or
  // the game is not being played, or no pill is left to reach).
  std::optional<Command> Next(const Session& s) const;
};

}  // namespace munchy::game
