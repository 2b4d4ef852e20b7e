/*
 * Derives the asset paths from the program's folder and an optional level set, which takes over
 * LevelsDir.
 */
#include "game/rules/asset_folders.h"

namespace munchy::game {

void AssetFolders::SetAppDir(const std::string& appDir) {
  AppDir = appDir;
  if (AppDir.empty() || AppDir.back() != '/') AppDir += '/';
  ImagesDir = AppDir + "images/";
  AudioDir = AppDir + "audio/";
  // Runs last because LevelsDir may be built from the new AppDir.
  UseSet(SetDir);
}

void AssetFolders::UseSet(const std::string& setDir) {
  SetDir = setDir;
  if (!SetDir.empty() && SetDir.back() != '/') SetDir += '/';
  LevelsDir = SetDir.empty() ? AppDir + "levels/" : SetDir;
}

}  // namespace munchy::game
