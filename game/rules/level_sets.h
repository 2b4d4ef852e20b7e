#pragma once
// The level sets a player can choose: the game's own, "Gulpo", and the user's sets, each with
// its description, level count and whether every level checks clean. The Level Set dialog (which
// lists them unchecked and checks their levels off the GUI thread) and the command line use
// them; tests read them over temporary folders.

#include <string>
#include <vector>

#include "level/set_folder.h"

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
  std::string error;
};

// Whether reading a set checks its levels (loads each picture and data file: some tens of
// milliseconds a level) or only reads its description and counts its levels (a listing of
// its folder).
enum class SetLevels { Checked, Counted };

// Reads the set in dir (with or without a trailing "/"). key: "" for the game's own levels,
// whose name is always "Gulpo"; else the name the set is remembered by. Counted leaves clean
// false and trouble empty unless the set has no level.
LevelSetEntry ReadLevelSet(const std::string& dir, const std::string& key, SetLevels levels = SetLevels::Checked);

// The game's own set from shippedLevelsDir first, then one entry for every folder of
// userSetsDir that can name a set (level::IsSetFolderName), in the order of their folder
// names. A missing or empty userSetsDir adds none.
std::vector<LevelSetEntry> ListLevelSets(const std::string& shippedLevelsDir, const std::string& userSetsDir,
                                         SetLevels levels = SetLevels::Checked);

// Empty when level n of the set in dir (with its trailing "/") loads as the game loads it and
// the checker finds no error in it; else what is wrong, from "level N: ".
std::string LevelTrouble(const std::string& dir, int n);

}  // namespace munchy::game
