#pragma once
// Where a picture of the game is found: the folder of the language in force first, then the
// English pictures of images/. The one lookup of the title, the status bar, the sprites and the
// message pictures (the window, the rules' sprite loading and the message dialog); tests read it too.

#include <string>
#include <vector>

#include "game/rules/asset_folders.h"

namespace munchy::game {

// The folders a picture is looked for in, in order, each with a trailing "/": ImagesDir +
// PictureLanguage + "/" when a language is in force (and it is a bare folder name), then
// ImagesDir.
std::vector<std::string> PictureFolders(const AssetFolders& folders);

// The path of the picture called name: in the first of PictureFolders that holds it as a regular
// file, else in ImagesDir (the English picture, which is then the one a failed load names).
std::string PicturePath(const AssetFolders& folders, const std::string& name);

}  // namespace munchy::game
