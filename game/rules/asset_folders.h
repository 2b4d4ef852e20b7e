#pragma once
// AssetFolders, where a game reads its pictures, levels and sounds. Held by the session; set by
// the window or a test before a game starts, read by the rules, the sound and the dialogs.

#include <string>

namespace munchy::game {

struct AssetFolders {
  // Each with a trailing "/".
  std::string AppDir, ImagesDir, LevelsDir, AudioDir;
  // The picture of the one level a game plays, its data file beside it; empty: the levels
  // in LevelsDir.
  std::string SingleLevelPicture;

  // Fills the folders from the program's folder (a trailing "/" is added when missing):
  // images/, levels/ and audio/ under it. SingleLevelPicture stays as it is.
  void SetAppDir(const std::string& appDir);
};

}  // namespace munchy::game
