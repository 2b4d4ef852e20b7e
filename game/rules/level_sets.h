#pragma once
// The level sets a player can choose: the game's own, "Gulpo", and the user's sets, each with
// its description, level count and whether every level checks clean. The Level Set dialog and
// the command line use them; tests read them over temporary folders.

#include <string>
#include <vector>

#include "level/level_set.h"

namespace munchy::game {

struct LevelSetEntry {
  // The set's folder with a trailing "/".
  std::string dir;
  // Empty for the game's own set; else the folder's own name, which names the set's score
  // file and is what the game remembers of the choice.
  std::string key;
  level::SetDescription description;
  int levels = 0;
  // Every level's picture and data file load and the level checker finds no error in it.
  bool clean = false;
  // When not clean, the first fault found in plain words ("level 2: column 3, row 4: ...").
  std::string trouble;
};

// Reads the set in dir (with or without a trailing "/"). key: "" for the game's own levels,
// whose name is always "Gulpo"; else the name the set is remembered by.
LevelSetEntry ReadLevelSet(const std::string& dir, const std::string& key);

// The game's own set from shippedLevelsDir first, then one entry for every folder of
// userSetsDir that can name a set (level::IsSetFolderName), in the order of their folder
// names. A missing or empty userSetsDir adds none.
std::vector<LevelSetEntry> ListLevelSets(const std::string& shippedLevelsDir, const std::string& userSetsDir);

}  // namespace munchy::game
