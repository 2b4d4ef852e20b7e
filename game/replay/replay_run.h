#pragma once
// PlayReplay, a recorded game played again with no window and as fast as it goes: on a fresh
// session set up by SetUpReplaySession, through ReplayPlayer and a HeadlessHost. Used by
// --verify-replay, its benchmark, the fuzz target and the tests of the same game in every build.

#include <cstdint>
#include <string>

#include "game/replay/replay_file.h"
#include "game/replay/replay_levels.h"
#include "game/rules/game.h"
#include "platform/bitmap.h"

namespace munchy::game::replay {

// What a replay played again left: the game's last value, its last frame (Pictures::FrameImage)
// and the game ticks it took; error says why it is not the recorded game (empty when it is).
struct ReplayPlayed {
  Game game;
  platform::Bitmap frame;
  std::int64_t ticks = 0;
  std::string error;
};

// Plays replay on levels (FindReplayLevels' answer; its error, if any, is passed on) with the
// sprites of appDir's images/ (a trailing "/"), as the window plays a game it records: the
// session's generator seeded with replay.randomSeed and no tick applied just before the first
// command, which must be Game > Start; replay.levelCount levels from replay.firstLevel. error is
// ReplayPlayer's when the game went another way, or names both when the game ends otherwise than
// its outcome line says. At most tickBudget game ticks are played; a longer replay stops there
// with an error.
ReplayPlayed PlayReplay(const Replay& replay, ReplayLevelsFound& levels, const std::string& appDir,
                        std::int64_t tickBudget = kReplayMaxTicks);

}  // namespace munchy::game::replay
