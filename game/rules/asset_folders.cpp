#include "game/rules/asset_folders.h"


namespace munchy::game {

void AssetFolders::SetAppDir(const std::string& appDir) {
  AppDir = appDir;
  if (AppDir.empty() || AppDir.back() != '/') AppDir += '/';
  ImagesDir = AppDir + "images/";
  LevelsDir = AppDir + "levels/";
  AudioDir = AppDir + "audio/";
}

}  // namespace munchy::game
