/*
 * Picks the level set folder and its key for a run, trying the command line's folder, then the
 * remembered user set, then the game's own.
 */
#include "game/window/starting_set.h"

#include <filesystem>

#include "game/window/command_line.h"
#include "level/set_folder.h"

using namespace munchy::level;

namespace munchy::game::ui {

std::string SetKeyOf(const std::string& dir) {
  std::filesystem::path path(dir);
  // A trailing slash leaves the filename empty: "sets/abc/" steps up to "sets/abc", key "abc".
  if (!path.has_filename()) path = path.parent_path();
  return path.filename().string();
}

StartingSet StartingLevelSet(const GameCommandLine& command, const std::string& remembered,
                             const std::string& userSetsDir) {
  if (!command.levelSet.empty()) return {command.levelSet, SetKeyOf(command.levelSet)};
  if (remembered.empty() || userSetsDir.empty() || !IsSetFolderName(remembered)) return {};
  const std::string dir = userSetsDir + remembered + "/";
  if (ListSetFolder(dir).levels == 0) return {};
  return {dir, remembered};
}

}  // namespace munchy::game::ui
