// Commands reach the rules at once, each doing what its handler does, and a recording keeps
// each with the number of ticks before it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/rules/command.h"
#include "game/rules/movement.h"
#include "game/rules/playfield.h"
#include "game/rules/transitions.h"
#include "game_fixture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

using Commands = GameFixture;

TEST_F(Commands, EachCommandDoesWhatItsHandlerDoes) {
  struct Case {
    const char* name;
    Command command;
    std::function<void(Session&)> handler;
  };
  const Case cases[] = {
      {"a key", {Command::Direction, dirLeft}, [](Session& s) { RequestDirection(s, dirLeft); }},
      {"Game > Start", {Command::Start}, [](Session& s) { StartCommand(s); }},
      {"Game > End", {Command::End}, [](Session& s) { EndCommand(s); }},
      {"Game > Pause", {Command::Pause}, [](Session& s) { PauseCommand(s); }},
      {"Help > About", {Command::About}, [](Session& s) { AboutCommand(s); }},
      {"Game > High Scores", {Command::HighScores}, [](Session& s) { HighScoresCommand(s); }},
      {"leaving", {Command::Leave}, [](Session& s) { PauseOnLeaving(s); }},
      {"the game timer", {Command::GameTimer}, [](Session& s) { GameTick(s); }},
      {"the power timer", {Command::PowerTimer}, [](Session& s) { PowerTick(s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same game twice: once through the handler, once through the command.
    std::vector<std::string> logs[2];
    Game games[2];
    Game before;
    for (int way = 0; way < 2; ++way) {
      StartPlaying();
      session.random.seed(11);
      StartPowerMode(session);
      RequestDirection(session, dirRight);
      GameTick(session);
      host.Log.clear();
      before = game;
      if (way == 0)
        c.handler(session);
      else
        Apply(session, c.command);
      logs[way] = host.Log;
      games[way] = game;
    }
    EXPECT_FALSE(logs[0].empty() && games[0] == before) << "the handler changes something";
    EXPECT_EQ(logs[1], logs[0]);
    EXPECT_TRUE(games[1] == games[0]);
  }
}

TEST_F(Commands, RecordingKeepsEachCommandWithTheTicksBeforeIt) {
  std::vector<RecordedCommand> recorded;
  Apply(session, {Command::Start});  // not recorded: nothing attached yet
  session.recording = &recorded;
  const std::vector<Command> sent = {
      {Command::Direction, dirLeft}, {Command::GameTimer}, {Command::GameTimer}, {Command::Pause},
      {Command::PowerTimer},         {Command::Pause},     {Command::GameTimer}, {Command::End},
  };
  for (const Command& c : sent) Apply(session, c);
  const std::vector<RecordedCommand> want = {
      {0, sent[0]}, {0, sent[1]}, {1, sent[2]}, {2, sent[3]}, {2, sent[4]}, {2, sent[5]}, {2, sent[6]}, {3, sent[7]},
  };
  EXPECT_EQ(recorded, want);
  EXPECT_EQ(session.ticksApplied, 3);
  // Applied at once, as they came: the first tick turned the hero left, the second and the
  // one after the pause each moved it a step.
  EXPECT_EQ(game.State, stIdle);
  EXPECT_EQ(game.PlayerX, 240 - 8);
}

}  // namespace
