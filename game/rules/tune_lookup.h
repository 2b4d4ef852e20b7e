#pragma once
// Where the tune a level names is found: the set's own folder first, then the game's audio/
// folder, and never anywhere else. Used by the level load and the music; tests read it too.

#include <string>

#include "game/rules/asset_folders.h"

namespace munchy::game {

// The path of the tune called name: SetFolder + name when the set's folder holds it as a regular
// file of its own (not a link, which could lead out of the folder), else AudioDir + name when
// the audio folder holds it. Empty when neither does, or when name is no bare file name (empty,
// ".", "..", or holding a "/"), so that a music line never reaches outside those two folders.
std::string TunePath(const AssetFolders& folders, const std::string& name);

}  // namespace munchy::game
