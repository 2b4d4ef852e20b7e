#pragma once
// FindReplayLevels, where a replay's levels are now: the folder of the level set whose level files
// hash as the replay recorded, the one level of --level that hashes so, or the random mazes of its
// seed. --verify-replay, watching and the demo play a replay only on what this finds.

#include <memory>
#include <string>

#include "game/replay/replay_file.h"
#include "game/rules/level_source.h"

namespace munchy::game::replay {

// The folders a replay's set is looked for in.
struct ReplayFolders {
  std::string shippedLevelsDir;  // the game's own levels/, a trailing "/"
  std::string userSetsDir;       // the user's sets, one folder each, a trailing "/"
  std::string audioDir;          // the game's own audio/, a trailing "/": the random mazes' tunes
  // A set's folder that lies elsewhere (the one the window plays, given with --levels), a
  // trailing "/", looked in too; empty for none.
  std::string otherSetDir;
  // The picture of one level (--level), its data file beside it: a replay of one level is
  // looked for there first; empty for none.
  std::string levelPicture;
};

// What a replay is played on: a set's folder (with a trailing "/"), the one level of
// levelPicture, or the random mazes of its seed in mazes; or, with all three empty, why it cannot
// be played, in error ("the level set "..." has changed since the replay was recorded", ...).
struct ReplayLevelsFound {
  std::string setDir;
  std::string levelPicture;
  std::unique_ptr<LevelSource> mazes;
  std::string error;
};

ReplayLevelsFound FindReplayLevels(const Replay& replay, const ReplayFolders& folders);

}  // namespace munchy::game::replay
