#pragma once
// Where a level's files are and loading them into a session: the playfield pictures and the
// level's walls and music. Called by the transitions and tests.

#include <string>

#include "game/rules/asset_folders.h"
#include "game/rules/session.h"

namespace munchy::game {

// The number of levels a game plays: 1 with a single level picture, else the levels in the
// levels folder.
int CountGameLevels(const AssetFolders& folders);

// The picture and data file of level n: the single level picture and the data file beside
// it, else "gridN.jpg" and "gridN.dat" in the levels folder.
void LevelFiles(const AssetFolders& folders, int n, std::string& picture, std::string& data);

// Level N from the session's LevelSource when it has one. Otherwise level N's picture into the
// three playfield bitmaps, then its data file. False on failure,
// with a plain-words reason naming the level's files in error. In a levels folder neither file is
// read through a symbolic link ("the picture is a symbolic link, not followed").
bool LoadLevel(Session& s, int n, std::string& error);

}  // namespace munchy::game
