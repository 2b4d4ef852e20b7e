#include "game/replay/replay_levels.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "game/mazes/random_maze_levels.h"
#include "game/replay/level_set_hash.h"
#include "game/rules/level_sets.h"
#include "level/level_file.h"
#include "level/printable.h"

namespace munchy::game::replay {

ReplayLevelsFound FindReplayLevels(const Replay& replay, const ReplayFolders& folders) {
  ReplayLevelsFound found;
  if (replay.levels.kind == ReplayLevels::Kind::Maze) {
    found.mazes = std::make_unique<mazes::RandomMazeLevels>(replay.levels.mazeSeed, folders.audioDir);
    return found;
  }
  // The one level of --level, named by its picture, as the window records a game of it.
  if (!folders.levelPicture.empty() && replay.levelCount == 1 &&
      HashLevelFiles({folders.levelPicture, level::DataFileNameFor(folders.levelPicture)}).hash ==
          replay.levels.setHash) {
    found.levelPicture = folders.levelPicture;
    return found;
  }
  // Counted, not checked: only the sets that have as many levels as the replay are read, and
  // of each only the replay's count of level files, each within its cap. A set of the recorded
  // name is tried first, since it is nearly always the one.
  std::vector<LevelSetEntry> sets = ListLevelSets(folders.shippedLevelsDir, folders.userSetsDir, SetLevels::Counted);
  if (!folders.otherSetDir.empty() && std::none_of(sets.begin(), sets.end(), [&](const LevelSetEntry& set) {
        return set.dir == folders.otherSetDir;
      })) {
    const std::string key = std::filesystem::path(folders.otherSetDir).parent_path().filename().string();
    sets.push_back(ReadLevelSet(folders.otherSetDir, key, SetLevels::Counted));
  }
  std::vector<const LevelSetEntry*> candidates;
  for (const LevelSetEntry& set : sets)
    if (set.levels >= replay.levelCount && set.description.name == replay.levels.setName) candidates.push_back(&set);
  for (const LevelSetEntry& set : sets)
    if (set.levels >= replay.levelCount && set.description.name != replay.levels.setName) candidates.push_back(&set);
  for (const LevelSetEntry* set : candidates) {
    if (HashLevelFiles(LevelFilesOf(set->dir, replay.levelCount)).hash == replay.levels.setHash) {
      found.setDir = set->dir;
      return found;
    }
  }
  found.error = "the level set \"" + level::EscapeControls(replay.levels.setName) +
                "\" has changed since the replay was recorded, or is not installed";
  return found;
}

}  // namespace munchy::game::replay
