/*
 * Derives the asset paths from the program's folder and level set, whichever is given first.
 */
#include "game/rules/asset_folders.h"

namespace munchy::game {

void AssetFolders::UseAppDir(const std::string& appDir) {
  AppDir = appDir;
  if (AppDir.empty() || AppDir.back() != '/') AppDir += '/';
  ImagesDir = AppDir + "images/";
  AudioDir = AppDir + "audio/";
  // LevelsDir may depend on AppDir, so this comes after it is set.
  UseSet(SetFolder);
}

void AssetFolders::UseSet(const std::string& setDir) {
  SetFolder = setDir;
  if (!SetFolder.empty() && SetFolder.back() != '/') SetFolder += '/';
  LevelsDir = SetFolder.empty() ? AppDir + "levels/" : SetFolder;
}

}  // namespace munchy::game
