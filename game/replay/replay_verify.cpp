#include "game/replay/replay_verify.h"

#include "game/replay/replay_file.h"
#include "game/replay/replay_levels.h"
#include "game/replay/replay_run.h"
#include "level/printable.h"
#include "level/set_folder.h"
#include "platform/paths.h"

namespace munchy::game::replay {

ReplayVerdict VerifyReplayFile(const std::string& path, const std::string& levelSet, const std::string& levelPicture) {
  ReplayVerdict verdict;
  // The user names the file, so a link to it is followed, as by --replay and --timedemo.
  const ReplayRead read = ReadReplayFile(path, platform::Links::Follow);
  if (!read.replay) {
    verdict.error = read.error;
    return verdict;
  }
  // The program's own file, whichever name or link started it.
  std::string error;
  const std::string dataDir = platform::FindDataDir(platform::ProgramDirOf("/proc/self/exe"), "images", error);
  if (dataDir.empty()) {
    verdict.error = "the game's pictures, levels and sounds cannot be found: " + error;
    return verdict;
  }
  // Among the sets, and where the command line names a set or a level of its own.
  const ReplayFolders folders{dataDir + "levels/", level::UserSetsDir(), dataDir + "audio/", levelSet, levelPicture};
  ReplayLevelsFound levels = FindReplayLevels(*read.replay, folders);
  // A game of one level may have been played with --level, from a picture no set holds.
  if (!levels.error.empty() && read.replay->levelCount == 1 && levelPicture.empty())
    levels.error += "; a game of one level played with --level is verified with --level PICTURE";
  const ReplayPlayed played = PlayReplay(*read.replay, levels, dataDir);
  if (!played.error.empty()) {
    verdict.error = played.error;
    return verdict;
  }
  verdict.played = true;
  verdict.score = played.game.Score;
  verdict.level = played.game.Level;
  verdict.lives = played.game.Lives;
  return verdict;
}

}  // namespace munchy::game::replay
