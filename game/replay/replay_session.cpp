#include "game/replay/replay_session.h"

#include "game/rules/session.h"

namespace munchy::game::replay {

std::string ReplayCannotStart(const Replay& replay, const ReplayLevelsFound& levels) {
  if (!levels.error.empty()) return levels.error;
  if (replay.commands.empty() || replay.commands.front().command.kind != Command::Start)
    return "the replay does not begin with Game > Start";
  return {};
}

std::string SetUpReplaySession(Session& session, const Replay& replay, ReplayLevelsFound& levels) {
  if (std::string why = ReplayCannotStart(replay, levels); !why.empty()) return why;
  session.levels = levels.mazes.get();
  session.folders.SingleLevelPicture = levels.levelPicture;
  if (!levels.mazes && levels.levelPicture.empty()) {
    const std::string& setDir = levels.setDir;
    session.folders.UseSet(setDir == session.folders.AppDir + "levels/" ? std::string() : setDir);
  }
  session.game.LevelCount = replay.levelCount;
  session.game.FirstLevel = replay.firstLevel;
  // As the window begins a recording: the generator seeded, no tick counted, then Game > Start.
  session.random.seed(replay.randomSeed);
  session.ticksApplied = 0;
  // The replay plays at the speed it was played at (a watch's factor on top).
  session.gameSpeed = replay.gameSpeed;
  return {};
}

}  // namespace munchy::game::replay
