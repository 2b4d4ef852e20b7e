#pragma once
// RecordScriptedGame, a game played by the soak's scripted hero (tests/soak) to its end or
// maxTicks and recorded as a replay the way the window records one: the generator seeded and the
// tick count at 0 just before Game > Start. The golden replay's maker, the replay tests and the
// replay benchmark use it.

#include <cstdint>
#include <string>

#include "game/replay/replay_file.h"

namespace munchy::testing {

struct ScriptedGame {
  std::string appDir;   // the sprites in its images/, a trailing "/"
  std::string setDir;   // the levels, a trailing "/"
  std::string setName;  // what the replay names the set
  int levelCount = 1;
  std::uint32_t seed = 1;       // the ghosts' draws and the hero's
  std::int64_t maxTicks = 0;    // the game timer's events at most
  // The player leaves the window twice while each box is open, as a player may switch to
  // another program while a box waits.
  bool commandsUnderDialogs = false;
};

munchy::game::replay::Replay RecordScriptedGame(const ScriptedGame& game);

}  // namespace munchy::testing
