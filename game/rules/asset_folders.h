#pragma once
// AssetFolders, where a game reads its pictures, levels and sounds. Held by the session; set by
// the window or a test before a game starts, read by the rules, the sound and the dialogs. A
// picture is found through PicturePath (picture_lookup.h), the language's folder first.

#include <string>

namespace munchy::game {

struct AssetFolders {
  // Each with a trailing "/".
  std::string AppDir, ImagesDir, LevelsDir, AudioDir;
  // The picture of the one level a game plays, its data file beside it; empty: the levels
  // in LevelsDir.
  std::string SingleLevelPicture;
  // The folder of the level set a game plays, with a trailing "/": LevelsDir is then this
  // folder, and the tunes its levels name are looked for here before AudioDir. Empty: the
  // game's own levels/.
  std::string SetFolder;
  // The language the windows are shown in ("de", "pt_BR"), whose pictures lie in ImagesDir +
  // PictureLanguage + "/" beside the English ones: their words drawn in that language. Empty:
  // English, and no other folder is looked in.
  std::string PictureLanguage;

  // Fills the folders from the program's folder (a trailing "/" is added when missing):
  // images/, levels/ and audio/ under it, LevelsDir the set's folder when SetFolder is set.
  // SingleLevelPicture and SetFolder stay as they are.
  void UseAppDir(const std::string& appDir);
  // Plays the set in setDir (a trailing "/" is added when missing), or the game's own levels
  // when setDir is empty.
  void UseSet(const std::string& setDir);
};

}  // namespace munchy::game
