#pragma once
// The level set a run of the game starts with: the one given with --levels, else the one the
// player chose last when it is still there, else the game's own. Read by main; tests read it.

#include <string>

namespace munchy::game::ui {

struct GameCommandLine;

struct StartingSet {
  std::string dir;  // the set's folder with a trailing "/"; empty for the game's own levels
  std::string key;  // "" for the game's own set, else the folder's name
};

// remembered: the key the player chose last (keep::ChoiceStore::LevelSet). userSetsDir: where
// user sets live (level::UserSetsDir). A remembered set that is gone, or holds no level, gives
// the game's own set. With --level the game's own set stays chosen behind the one level.
StartingSet StartingLevelSet(const GameCommandLine& command, const std::string& remembered,
                             const std::string& userSetsDir);

// The key a set's folder is remembered and scored by: the folder's own name.
std::string SetKeyOf(const std::string& dir);

}  // namespace munchy::game::ui
