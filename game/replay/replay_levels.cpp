#include "game/replay/replay_levels.h"

namespace munchy::game::replay {

ReplayLevelsFound FindReplayLevels(const Replay&, const ReplayFolders&) {
  ReplayLevelsFound found;
  found.error = "replays cannot be played yet";
  return found;
}

}  // namespace munchy::game::replay
