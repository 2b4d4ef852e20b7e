// Commands played again in the order they came, the answers to the game's boxes among them: the
// player may leave the window while a box that a tick showed waits, and those commands come
// before the box's answer, as they did. What no game the window recorded holds stops a replay
// at that command: a timer's event while that timer is stopped, a key while a box shows, an
// answer to a box the game does not show.

#include "game/replay/replay_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/rules/command.h"
#include "game/rules/transitions.h"
#include "game_fixture.h"

using namespace munchy::game;
using namespace munchy::game::replay;
using namespace munchy::level;

namespace {

class ReplayPlayerTest : public GameFixture {
 protected:
  // A game on the ring where the hero waits for the ghosts. While the first life-lost box is
  // open the player leaves the window twice, as in the window (no key, menu item or timer
  // reaches the game then); then the box is answered.
  std::vector<RecordedCommand> RecordAGame() {
    std::vector<RecordedCommand> recording;
    session.recording = &recording;
    bool under = false;
    Apply(session, {Command::Start});
    for (int t = 0; t < 400 && game.State != stIdle; ++t) {
      Apply(session, {Command::GameTimer});
      if (game.Waiting == Box::LifeLost && !under) {
        under = true;
        Apply(session, {Command::Leave});
        Apply(session, {Command::Leave});
      }
      AnswerBoxes(session);
      if (t == 200) Apply(session, {Command::Direction, dirLeft});
    }
    session.recording = nullptr;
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

TEST_F(ReplayPlayerTest, CommandsUnderABoxComeBeforeItsAnswer) {
  session.random.seed(7);
  const std::vector<RecordedCommand> recording = RecordAGame();
  const Game recorded = game;

  // The two leavings are kept right before the box's answer, after the tick that showed it.
  std::size_t answer = 0;
  for (; answer < recording.size(); ++answer)
    if (recording[answer].command.kind == Command::Answer) break;
  ASSERT_GE(answer, 3u);
  EXPECT_EQ(recording[answer].command, Command::AnswerTo(Box::LifeLost));
  EXPECT_EQ(recording[answer - 1].command.kind, Command::Leave);
  EXPECT_EQ(recording[answer - 2].command.kind, Command::Leave);
  EXPECT_EQ(recording[answer - 3].command.kind, Command::GameTimer);

  Restart();
  ReplayPlayer player(session, recording);
  while (player.Step()) {
  }
  EXPECT_EQ(player.Error(), "");
  EXPECT_TRUE(player.AtEnd());
  EXPECT_EQ(player.CommandsApplied(), recording.size());
  EXPECT_TRUE(game == recorded);

  // The answer is a command like any other: applied one after another, they play the same game.
  Restart();
  for (const RecordedCommand& c : recording) Apply(session, c.command);
  EXPECT_TRUE(game == recorded);

  // Leaving the window after the box was answered pauses the game, which it did not under it.
  Restart();
  std::vector<RecordedCommand> after = recording;
  std::rotate(after.begin() + static_cast<long>(answer - 2), after.begin() + static_cast<long>(answer),
              after.begin() + static_cast<long>(answer + 1));
  for (const RecordedCommand& c : after) Apply(session, c.command);
  EXPECT_FALSE(game == recorded);
}

TEST_F(ReplayPlayerTest, ABoxThatDoesNotShowAgainStopsTheReplay) {
  session.random.seed(7);
  const std::vector<RecordedCommand> recording = RecordAGame();

  // As if the game played again had not shown the life-lost box at its tick (other levels,
  // another program): the tick that showed it left out, the ghost is a step behind, and the
  // box's answer finds no box to answer.
  std::size_t answer = 0;
  while (recording[answer].command.kind != Command::Answer) ++answer;
  std::vector<RecordedCommand> later = recording;
  later.erase(later.begin() + static_cast<long>(answer - 3));
  Restart();
  ReplayPlayer player(session, later);
  while (player.Step()) {
  }
  EXPECT_FALSE(player.AtEnd());
  EXPECT_EQ(player.Error(), "the replay went another way: command " + std::to_string(answer) +
                                " \"answer life\" while the game shows no box");
}

// The window's timers send their events only while they run, and while a box is open it takes
// no key: a stranger's replay that ticks a paused or ended game, counts power mode that never
// began, steers under a box or answers a box never shown stops at that command rather than
// playing on for as many commands as it holds.
TEST_F(ReplayPlayerTest, WhatNoGameRecordsStopsTheReplay) {
  session.random.seed(7);
  const std::vector<RecordedCommand> recording = RecordAGame();
  // Where the box's answer is: the leavings come before it.
  std::size_t answer = 0;
  while (answer < recording.size() && recording[answer].command.kind != Command::Answer) ++answer;
  ASSERT_LT(answer, recording.size());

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
  auto replaced = [&](std::size_t at, RecordedCommand with) {
    std::vector<RecordedCommand> commands = recording;
    commands[at] = with;
    return commands;
  };
  const RecordedCommand tick{0, {Command::GameTimer}};
  const Case cases[] = {
      {"a tick after Game > End", inserted(recording.size(), {{0, {Command::End}}, tick, tick}), recording.size() + 2,
       "is a game tick while the game's timer is stopped"},
      {"a tick of a paused game", inserted(5, {{0, {Command::Pause}}, tick}), 7,
       "is a game tick while the game's timer is stopped"},
      {"a second of power mode before any", inserted(3, {{0, {Command::PowerTimer}}}), 4,
       "is a second of power mode while its timer is stopped"},
      {"a tick under the life-lost box", inserted(answer, {tick}), answer + 1,
       "is a game tick while the game's timer is stopped"},
      {"a way under the life-lost box", inserted(answer, {{0, {Command::Direction, dirUp}}}), answer + 1,
       "\"dir up\" while the game shows a box: no key or menu item reaches it then"},
      {"the about box under the life-lost box", inserted(answer, {{0, {Command::About}}}), answer + 1,
       "\"about\" while the game shows a box: no key or menu item reaches it then"},
      {"an answer to another box", replaced(answer, {0, Command::AnswerTo(Box::About)}), answer + 1,
       "\"answer about\" while the game shows another box (\"answer life\")"},
      {"an answer with no box shown", inserted(2, {{0, Command::AnswerTo(Box::GameOver)}}), 3,
       "\"answer over\" while the game shows no box"},
      {"a box answered twice", inserted(answer + 1, {recording[answer]}), answer + 2,
       "\"answer life\" while the game shows no box"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    ReplayPlayer player(session, c.commands);
    while (player.Step()) {
    }
    EXPECT_EQ(player.Error(), "the replay went another way: command " + std::to_string(c.refused) + " " + c.error);
    EXPECT_FALSE(player.AtEnd());
    EXPECT_EQ(player.CommandsApplied(), c.refused - 1);
  }
}

// An answer read from the first form answers whatever box the game shows then, and nothing when
// it shows none: it stands where that form's game answered its boxes, after each tick.
TEST_F(ReplayPlayerTest, AnAnswerOfTheFirstFormAnswersWhateverBoxShows) {
  session.random.seed(7);
  std::vector<RecordedCommand> recording = RecordAGame();
  const Game recorded = game;
  for (RecordedCommand& c : recording)
    if (c.command.kind == Command::Answer) c.command.box = Box::None;
  // And one after every tick that nothing came under, as the first form is read.
  std::vector<RecordedCommand> everyTick;
  for (std::size_t i = 0; i < recording.size(); ++i) {
    everyTick.push_back(recording[i]);
    if (recording[i].command.kind == Command::GameTimer &&
        (i + 1 == recording.size() || recording[i + 1].command.kind != Command::Leave))
      everyTick.push_back({recording[i].tick + 1, Command::AnswerTo(Box::None)});
  }
  for (const auto* commands : {&recording, &everyTick}) {
    Restart();
    ReplayPlayer player(session, *commands);
    while (player.Step()) {
    }
    EXPECT_EQ(player.Error(), "");
    EXPECT_TRUE(player.AtEnd());
    EXPECT_TRUE(game == recorded);
  }
}

}  // namespace
