#pragma once
// The check of one level behind the Level Set dialog's verdicts, in one table, which
// LevelSetVerdicts, LevelSetDialog and the game window take: the programs check with the real
// one, kRealLevelCheckCalls, the default everywhere; the window tests pass a table of their own
// (through tests/support/game_window_probe.h) to see which thread checks, count the levels
// checked and hold a check up.

#include <string>

namespace munchy::game::ui {

struct LevelCheckCalls {
  std::string (*check)(const std::string& dir, int n);
};
// The game's own check, defined in game/window/level_set_verdicts.cpp.
extern const LevelCheckCalls kRealLevelCheckCalls;

}  // namespace munchy::game::ui
