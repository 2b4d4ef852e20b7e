#include "scripted_replay.h"

#include "game/replay/level_set_hash.h"
#include "game/rules/command.h"
#include "game/rules/session.h"
#include "soak_game.h"

using namespace munchy::game;

namespace munchy::testing {

namespace {

// The soak's host, whose message dialogs may let in what the window lets in while a box is open:
// the player leaving the window. (No key or menu item reaches the game then, and the rules stop
// both timers before they open a dialog.)
class DialogHost : public SoakHost {
 public:
  Session* session = nullptr;
  bool commandsUnderDialogs = false;

  bool ShowMessageDialog(MessageKind kind) override {
    const bool shown = SoakHost::ShowMessageDialog(kind);
    if (commandsUnderDialogs && session) {
      Apply(*session, {Command::Leave});
      Apply(*session, {Command::Leave});
    }
    return shown;
  }
};

}  // namespace

Replay RecordScriptedGame(const ScriptedGame& g) {
  DialogHost host;
  Session session(host);
  host.session = &session;
  host.commandsUnderDialogs = g.commandsUnderDialogs;
  session.folders.SetAppDir(g.appDir);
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
    power.Tick(session, host);
  }
  replay.outcome = ReplayOutcome{session.game.Score, session.game.Level, session.game.Lives, session.ticksApplied};
  return replay;
}

}  // namespace munchy::testing
