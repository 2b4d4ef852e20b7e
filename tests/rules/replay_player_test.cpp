// Commands that come while a dialog is open: the player may leave the window while a dialog
// that a tick opened waits, so a recording keeps which dialog each command came under, and a
// replay applies it when that dialog opens again, not after the tick that opened it. A timer's
// event while that timer is stopped is no game the window recorded: the replay stops there.

#include <gtest/gtest.h>

#include <string>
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
  // A game on the ring where the hero waits for the ghosts. While the first life-lost dialog is
  // open the player leaves the window twice, as in the window (no key, menu item or timer
  // reaches the game then).
  std::vector<RecordedCommand> RecordAGame() {
    std::vector<RecordedCommand> recording;
    session.recording = &recording;
    bool under = false;
    host.OnDialog = [&](MessageKind kind) {
      if (kind != mkLifeLost || under) return;
      under = true;
      Apply(session, {Command::Leave});
      Apply(session, {Command::Leave});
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

  // Applied one after another, as they were recorded, they play another game: leaving the
  // window after the dialog pauses the game it would not pause under it.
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

// The window's timers send their events only while they run: a stranger's replay that ticks a
// paused or ended game, or counts power mode that never began, stops at that command rather than
// playing on for as many ticks as it holds.
TEST_F(ReplayPlayerTest, ATimersEventWhileThatTimerIsStoppedStopsTheReplay) {
  session.random.seed(7);
  const std::vector<RecordedCommand> recording = RecordAGame();
  // Where the commands under the life-lost dialog are.
  std::size_t firstUnder = 0;
  while (firstUnder < recording.size() && recording[firstUnder].dialog == 0) ++firstUnder;
  ASSERT_LT(firstUnder, recording.size());

  struct Case {
    const char* name;
    std::vector<RecordedCommand> commands;
    std::size_t refused;  // the number of the command refused, from 1
    const char* error;
  };
  auto inserted = [&](std::size_t at, std::vector<RecordedCommand> more) {
    std::vector<RecordedCommand> commands = recording;
    commands.insert(commands.begin() + static_cast<long>(at), more.begin(), more.end());
    return commands;
  };
  const RecordedCommand tick{0, {Command::GameTimer}, 0};
  const Case cases[] = {
      {"a tick after Game > End",
       inserted(recording.size(), {{0, {Command::End}, 0}, tick, tick}), recording.size() + 2,
       "is a game tick while the game's timer is stopped"},
      {"a tick of a paused game", inserted(5, {{0, {Command::Pause}, 0}, tick}), 7,
       "is a game tick while the game's timer is stopped"},
      {"a second of power mode before any", inserted(3, {{0, {Command::PowerTimer}, 0}}), 4,
       "is a second of power mode while its timer is stopped"},
      {"a tick under the life-lost dialog", inserted(firstUnder, {{0, {Command::GameTimer}, 1}}), firstUnder + 1,
       "is a game tick while the game's timer is stopped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    ReplayPlayer player(session, c.commands);
    host.OnDialog = [&](MessageKind) { player.DialogOpened(); };
    while (player.Step()) {
    }
    host.OnDialog = nullptr;
    EXPECT_EQ(player.Error(), "the replay went another way: command " + std::to_string(c.refused) + " " + c.error);
    EXPECT_FALSE(player.AtEnd());
  }
}

}  // namespace
