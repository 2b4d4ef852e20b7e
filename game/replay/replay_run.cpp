/*
 * Setup, playing and judging run in that order, and a failed setup returns at once. Commands are
 * applied until they run out, one is refused or the tick budget is reached; only a replay played
 * to its end is compared with its recorded outcome.
 */
#include "game/replay/replay_run.h"

#include "game/replay/headless_host.h"
#include "game/replay/replay_player.h"
#include "game/replay/replay_session.h"
#include "game/rules/session.h"

namespace munchy::game::replay {

namespace {

std::string Described(std::int32_t score, std::int32_t level, std::int32_t lives, std::int64_t ticks) {
  return "score " + std::to_string(score) + ", level " + std::to_string(level) + ", lives " + std::to_string(lives) +
         " after " + std::to_string(ticks) + " ticks";
}

}  // namespace

ReplayPlayed PlayReplay(const Replay& replay, ReplayLevelsFound& levels, const std::string& appDir,
                        std::int64_t tickBudget) {
  ReplayPlayed played;
  HeadlessHost host;
  Session session(host);
  // Comes before SetUpReplaySession, which compares the set's folder with AppDir + "levels/".
  session.folders.UseAppDir(appDir);
  played.error = SetUpReplaySession(session, replay, levels);
  if (!played.error.empty()) return played;
  ReplayPlayer player(session, replay.commands);
  // Step is tested last, so no command is applied once the budget is reached.
  while (!player.AtEnd() && session.ticksApplied < tickBudget && player.Step()) {
  }

  // Copied before the checks, so a replay that stopped early still returns its game and frame.
  played.game = session.game;
  played.frame = session.pictures.FrameImage;
  played.ticks = session.ticksApplied;
  // A refused command also leaves AtEnd false, so this is tested before the budget.
  if (!player.Error().empty()) {
    played.error = player.Error();
  } else if (!player.AtEnd()) {
    played.error = "the replay is longer than " + std::to_string(tickBudget) + " game ticks";
  } else {
    const ReplayOutcome& want = replay.outcome;
    const Game& got = played.game;
    if (got.Score != want.score || got.Level != want.level || got.Lives != want.lives || played.ticks != want.ticks) {
      played.error = "the replay went another way: it ended with " +
                     Described(got.Score, got.Level, got.Lives, played.ticks) + ", not with the recorded " +
                     Described(want.score, want.level, want.lives, want.ticks);
      // The host's errors alone fail no replay; the first only helps explain a different ending.
      if (!host.Errors().empty()) played.error += "; the game said: " + host.Errors().front();
    }
  }
  return played;
}

}  // namespace munchy::game::replay
