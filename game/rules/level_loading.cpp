#include "game/rules/level_loading.h"

#include <filesystem>
#include <utility>

#include "game/rules/playfield.h"
#include "game/rules/tune_lookup.h"
#include "level/level_file.h"
#include "platform/level_files.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game {

int CountGameLevels(const AssetFolders& folders) {
  return folders.SingleLevelPicture.empty() ? CountLevels(folders.LevelsDir) : 1;
}

void LevelFiles(const AssetFolders& folders, int n, std::string& picture, std::string& data) {
  if (!folders.SingleLevelPicture.empty()) {
    picture = folders.SingleLevelPicture;
    data = DataFileNameFor(folders.SingleLevelPicture);
    return;
  }
  const std::string base = LevelBase(folders.LevelsDir, n);
  picture = base + ".jpg";
  data = base + ".dat";
}

bool LoadLevel(Session& s, int n, std::string& error) {
  if (s.levels) return s.levels->Load(s, n, error);
  std::string jpg, dat;
  LevelFiles(s.folders, n, jpg, dat);
  const std::string what = "Level " + std::to_string(n) + " cannot be loaded from " + jpg + " and " + dat + ": ";

  std::error_code ec;
  const bool pictureThere = std::filesystem::exists(jpg, ec);
  if (ec) {
    // Not missing: the folder does not let the game look (no search permission, say).
    error = what + "the level folder cannot be read (" + ec.message() + ")";
    return false;
  }
  // A level of a set's folder, or of the game's own, is read as it lies there: a symbolic link
  // (which the listing never counts) is not followed. The one level named on the command line is
  // the user's own choice and is followed.
  const Links links = s.folders.SingleLevelPicture.empty() ? Links::NotFollowed : Links::Follow;
  if (links == Links::NotFollowed) {
    for (const auto& [path, name] : {std::pair(jpg, "the picture"), std::pair(dat, "the data file")}) {
      if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::symlink) {
        error = what + name + " is a symbolic link, not followed";
        return false;
      }
    }
  }
  if (!pictureThere) {
    error = what + (std::filesystem::exists(dat, ec) ? "the picture is missing" : "both files are missing");
    return false;
  }
  for (Bitmap* target : {&s.pictures.LevelImage, &s.pictures.PlayfieldImage, &s.pictures.FrameImage}) {
    std::string reason;
    if (!LoadPicture(jpg, *target, reason, links)) {
      error = what + "the picture cannot be loaded (" + reason + ")";
      return false;
    }
  }
  int total = s.game.PillsTotal;
  std::string reason;
  const MusicFileExists tuneThere = [&s](const std::string& name) { return !TunePath(s.folders, name).empty(); };
  if (!LoadLevelData(dat, tuneThere, s.game.MusicFile, s.game.WallRows, total, reason, links)) {
    error = what + reason;
    return false;
  }
  s.game.PillsTotal = total;
  return true;
}

}  // namespace munchy::game
