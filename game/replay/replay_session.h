#pragma once
// SetUpReplaySession, the one way a session is made ready to play a replay again: on the levels
// FindReplayLevels found, as the game window began recording it. PlayReplay (verifying) and the
// game window's watching both start a replay through it.

#include <string>

#include "game/replay/replay_file.h"
#include "game/replay/replay_levels.h"

namespace munchy::game {
struct Session;
}

namespace munchy::game::replay {

// Why replay cannot be played on levels ("" when it can): the levels were not found
// (levels.error), or its first command is not Game > Start.
std::string ReplayCannotStart(const Replay& replay, const ReplayLevelsFound& levels);

// Sets session to play replay from its first command, as the window begins a recording: its
// levels (the random mazes of levels, which levels keeps and the session points at; the one level
// of --level; or a set's folder, the game's own levels as the window plays them, with no set's
// folder), replay.levelCount levels from replay.firstLevel, the generator seeded with
// replay.randomSeed and no tick counted. "" when set; otherwise ReplayCannotStart's reason, and
// the session is left as it was.
std::string SetUpReplaySession(Session& session, const Replay& replay, ReplayLevelsFound& levels);

}  // namespace munchy::game::replay
