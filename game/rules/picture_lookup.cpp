/*
 * Looks on the disk at each call and keeps no result, so a picture lacking in the language's
 * folder falls back to ImagesDir on its own.
 */
#include "game/rules/picture_lookup.h"

#include <filesystem>
#include <system_error>

#include "level/level_file.h"

namespace munchy::game {

std::vector<std::string> PictureFolders(const AssetFolders& folders) {
  std::vector<std::string> out;
  if (!folders.PictureLanguage.empty() && level::IsBareFileName(folders.PictureLanguage))
    out.push_back(folders.ImagesDir + folders.PictureLanguage + "/");
  out.push_back(folders.ImagesDir);
  return out;
}

std::string PicturePath(const AssetFolders& folders, const std::string& name) {
  // With ec, a path that cannot be examined counts as a miss instead of throwing.
  std::error_code ec;
  for (const std::string& folder : PictureFolders(folders))
    if (std::filesystem::is_regular_file(folder + name, ec)) return folder + name;
  return folders.ImagesDir + name;
}

}  // namespace munchy::game
