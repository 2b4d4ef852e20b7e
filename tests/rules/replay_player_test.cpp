// Commands that come while a dialog is open: the window's timers and keys run on under a modal
// dialog that a tick opened, so a recording keeps which dialog each came under, and a replay
// applies it when that dialog opens again, not after the tick that opened it.

#include <gtest/gtest.h>

#include <vector>

#include "game/rules/command.h"
#include "game/rules/replay_player.h"
#include "game/rules/transitions.h"
#include "game_fixture.h"

using namespace munchy::game;
using namespace munchy::level;

namespace {

class ReplayPlayerTest : public GameFixture {
 protected:
  // A game on the ring where the hero waits for the ghosts. Under the first life-lost dialog
  // the power timer fires and a key asks for a way, as in the window.
  std::vector<RecordedCommand> RecordAGame() {
    std::vector<RecordedCommand> recording;
    session.recording = &recording;
    bool under = false;
    host.OnDialog = [&](MessageKind kind) {
      if (kind != mkLifeLost || under) return;
      under = true;
      Apply(session, {Command::PowerTimer});
      Apply(session, {Command::Direction, dirUp});
    };
    Apply(session, {Command::Start});
    for (int t = 0; t < 400 && game.State == stPlaying; ++t) {
      Apply(session, {Command::GameTimer});
      if (t == 200) Apply(session, {Command::Direction, dirLeft});
    }
    session.recording = nullptr;
    host.OnDialog = nullptr;
    EXPECT_TRUE(under) << "no life was lost";
    return recording;
  }

  // A fresh game on the same levels, the same seed and the same starting values.
  void Restart() {
    game = Game{};
    CountLevelsOnDisk();
    session.random.seed(7);
    session.ticksApplied = 0;
  }
};

TEST_F(ReplayPlayerTest, CommandsUnderADialogComeWhenItOpens) {
  session.random.seed(7);
  const std::vector<RecordedCommand> recording = RecordAGame();
  const Game recorded = game;

  // The two commands are kept as having come under the first dialog of their tick.
  int under = 0;
  for (const RecordedCommand& c : recording) under += c.dialog == 1 ? 1 : 0;
  EXPECT_EQ(under, 2);

  Restart();
  ReplayPlayer player(session, recording);
  host.OnDialog = [&](MessageKind) { player.DialogOpened(); };
  while (player.Step()) {
  }
  EXPECT_EQ(player.Error(), "");
  EXPECT_TRUE(player.AtEnd());
  EXPECT_TRUE(game == recorded);

  // Applied one after another, as they were recorded, they play another game.
  Restart();
  host.OnDialog = nullptr;
  for (const RecordedCommand& c : recording) Apply(session, c.command);
  EXPECT_FALSE(game == recorded);
}

TEST_F(ReplayPlayerTest, ADialogThatDoesNotOpenAgainStopsTheReplay) {
  session.random.seed(7);
  const std::vector<RecordedCommand> recording = RecordAGame();

  // As if the game played again had not opened the life-lost dialog (other levels, another
  // program): the commands that came under it find no dialog to come under.
  Restart();
  ReplayPlayer player(session, recording);
  host.OnDialog = [&](MessageKind kind) {
    if (kind != mkLifeLost) player.DialogOpened();
  };
  while (player.Step()) {
  }
  EXPECT_FALSE(player.AtEnd());
  EXPECT_NE(player.Error().find("went another way"), std::string::npos) << player.Error();
}

}  // namespace
