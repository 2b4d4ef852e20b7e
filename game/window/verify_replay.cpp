#include "game/window/verify_replay.h"

#include "game/replay/replay_levels.h"
#include "game/replay/replay_run.h"
#include "game/rules/replay_file.h"
#include "level/printable.h"
#include "level/set_folder.h"
#include "platform/paths.h"

namespace munchy::game::ui {

GameCommandLine VerifyReplayFromCommandLine(const GameCommandLine& command) {
  using level::EscapeControls;
  GameCommandLine done;
  done.outcome = GameCommandLine::Exit;
  done.exitCode = 1;
  const std::string name = EscapeControls(command.replay);
  auto refuse = [&](const std::string& reason) {
    done.err = "Munchy: " + name + " cannot be played: " + EscapeControls(reason) + "\n";
    return done;
  };
  // The user names the file, so a link to it is followed, as by --replay and --timedemo.
  const ReplayRead read = ReadReplayFile(command.replay, platform::Links::Follow);
  if (!read.replay) return refuse(read.error);
  // The program's own file, whichever name or link started it.
  std::string error;
  const std::string dataDir = platform::FindDataDir(platform::ProgramDirOf("/proc/self/exe"), "images", error);
  if (dataDir.empty()) return refuse("the game's pictures, levels and sounds cannot be found: " + error);
  // Among the sets, and where the command line names a set or a level of its own.
  const replay::ReplayFolders folders{dataDir + "levels/", level::UserSetsDir(), dataDir + "audio/", command.levelSet,
                                      command.levelPicture};
  replay::ReplayLevelsFound levels = replay::FindReplayLevels(*read.replay, folders);
  // A game of one level may have been played with --level, from a picture no set holds.
  if (!levels.error.empty() && read.replay->levelCount == 1 && command.levelPicture.empty())
    levels.error += "; a game of one level played with --level is verified with --level PICTURE";
  const replay::ReplayPlayed played = replay::PlayReplay(*read.replay, levels, dataDir);
  if (!played.error.empty()) return refuse(played.error);
  done.exitCode = 0;
  done.out = "score " + std::to_string(played.game.Score) + ", level " + std::to_string(played.game.Level) +
             ", lives " + std::to_string(played.game.Lives) + "\n";
  return done;
}

}  // namespace munchy::game::ui
