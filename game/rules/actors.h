#pragma once
// Actors, the hero and the four ghosts as part of the game's state (game/rules/game.h). The
// rules put them back to their start places whenever a life or a level begins.

#include <array>
#include <cstdint>

#include "game/rules/game_types.h"
#include "level/cells.h"

namespace munchy::game {

struct Actors {
  std::int32_t PlayerX = level::CellLeft(level::kPlayerStartColumn);
  std::int32_t PlayerY = level::CellTop(level::kPlayerStartRow);
  // The way the hero moves, and the way last asked for, taken where the maze allows.
  int PlayerDir = level::dirNone;
  int WantedDir = level::dirNone;
  // Set by the first way asked for: the mouth moves only from then on.
  bool PlayerStarted = false;
  int MouthFrame = 1;
  // The game tick (Session::ticksApplied) at which the mouth last moved.
  std::int64_t LastMouthTick = 0;
  // The sprite column the hero was last drawn with: a standing hero keeps facing that way.
  int LastPlayerColumn = 0;
  // The ghosts, numbered 1 to 4: Ghosts[0] is unused.
  std::array<Ghost, 5> Ghosts{};

  friend bool operator==(const Actors&, const Actors&) = default;
};

}  // namespace munchy::game
