#include "scripted_replay.h"

#include "game/replay/level_set_hash.h"
#include "game/rules/command.h"
#include "game/rules/session.h"
#include "soak_game.h"

using namespace munchy::game;
using namespace munchy::game::replay;

namespace munchy::testing {

namespace {

// The boxes the last command showed answered, as a player would: while each is open the player
// leaves the window twice when under is set, as the window lets in while a box is open (no key
// or menu item reaches the game then, and the rules stop both timers before they show a box).
void AnswerAsAPlayer(Session& session, bool under) {
  while (session.game.Waiting != Box::None) {
    if (under) {
      Apply(session, {Command::Leave});
      Apply(session, {Command::Leave});
    }
    Apply(session, Command::AnswerTo(session.game.Waiting));
  }
}

}  // namespace

Replay RecordScriptedGame(const ScriptedGame& g) {
  SoakHost host;
  Session session(host);
  session.folders.UseAppDir(g.appDir);
  session.folders.UseSet(g.setDir);
  session.game.LevelCount = g.levelCount;
  Replay replay;
  replay.program = "0.1";
  replay.recordedAt = "2027-01-01T12:00:00Z";
  replay.levels.kind = ReplayLevels::Kind::Set;
  replay.levels.setName = g.setName;
  replay.levels.setHash = game::replay::HashLevelFiles(game::replay::LevelFilesOf(g.setDir, g.levelCount)).hash;
  replay.randomSeed = g.seed;
  replay.levelCount = g.levelCount;
  session.recording = &replay.commands;
  session.random.seed(g.seed);
  session.ticksApplied = 0;
  Apply(session, {Command::Start});
  ScriptedHero hero(g.seed * 7919u + 1, 90);
  PowerClock power;
  while (session.ticksApplied < g.maxTicks) {
    if (session.game.State == stIdle) break;
    hero.Steer(session);
    Apply(session, {Command::GameTimer});
    AnswerAsAPlayer(session, g.commandsUnderDialogs);
    power.Tick(session, host);
  }
  replay.outcome = ReplayOutcome{session.game.Score, session.game.Level, session.game.Lives, session.ticksApplied};
  return replay;
}

}  // namespace munchy::testing
