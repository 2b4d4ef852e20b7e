#pragma once
// RecordScriptedGame, a game played by the soak's scripted hero (tests/soak) and recorded as a
// replay the way the window records one: the generator seeded and the tick count at 0 just
// before Game > Start. The golden replay's maker, the replay tests and the replay benchmark
// use it.

#include <cstdint>
#include <string>

#include "game/rules/replay_file.h"

namespace munchy::testing {

struct ScriptedGame {
  std::string appDir;   // the sprites in its images/, a trailing "/"
  std::string setDir;   // the levels, a trailing "/"
  std::string setName;  // what the replay names the set
  int levelCount = 1;
  std::uint32_t seed = 1;       // the ghosts' draws and the hero's
  std::int64_t maxTicks = 0;    // the game timer's events at most
  bool oneGame = true;          // false: Game > Start again each time a game ends, up to maxTicks
  // As the window's timers run on under a modal dialog: two game timer events and a key come
  // while each message dialog is open.
  bool commandsUnderDialogs = false;
};

munchy::game::Replay RecordScriptedGame(const ScriptedGame& game);

}  // namespace munchy::testing
