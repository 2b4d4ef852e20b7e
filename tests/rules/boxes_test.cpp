// Every box the rules show ends the command that shows it: the command does its steps up to the
// box, the timers off first, leaves the game waiting on it and returns, so that no command is
// half applied while the box is open (no event loop runs inside one) and no tick can come. The
// box's answer is a command of its own, recorded like any other, that runs the rest.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/command.h"
#include "game/rules/movement.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"
#include "game_fixture.h"

using namespace munchy::level;
using namespace munchy::game;

namespace {

using Boxes = GameFixture;

// What the game and the host were as a box showed.
struct AtTheBox {
  bool shown = false;
  Game game;
  bool timerOn = true;
  std::size_t recorded = 0;
  std::size_t logLines = 0;
};

TEST_F(Boxes, EachBoxEndsItsCommandWithTheTimersOffAndItsAnswerRunsTheRest) {
  WriteLevel(2, "tune.mod", kRingRows, 90);
  const auto lastPill = [](Session& s) {
    s.game.PillsEaten = s.game.PillsTotal - 1;
    RequestDirection(s, dirLeft);
  };
  const auto until = [](Session& s, Box box) {
    for (int t = 0; t < 400 && s.game.Waiting != box; ++t) {
      Apply(s, {Command::GameTimer});
      if (s.game.Waiting != box) AnswerBoxes(s);
    }
    ASSERT_EQ(s.game.Waiting, box);
  };
  struct Case {
    const char* name;
    int levels;
    bool started;                         // the game plays before the setup
    std::function<void(Session&)> setup;  // before the command, watched from then on
    Command command;                      // applied until the box shows, a tick at a time
    Box box;
    GameState state;  // while the box is open
    GameState after;  // once it is answered (and any box after it)
  };
  const Case cases[] = {
      {"a lost life", 1, true, [](Session&) {}, {Command::GameTimer}, Box::LifeLost, stSuspended, stPlaying},
      {"the game over",
       1,
       true,
       [](Session& s) { s.game.Lives = 1; },
       {Command::GameTimer},
       Box::GameOver,
       stSuspended,
       stIdle},
      {"a level completed", 2, true, lastPill, {Command::GameTimer}, Box::LevelComplete, stSuspended, stPlaying},
      {"the game completed", 1, true, lastPill, {Command::GameTimer}, Box::GameComplete, stIdle, stIdle},
      {"the next level that cannot be loaded", 2, true,
       [&](Session& s) {
         RemoveFile("levels/grid2.jpg");
         lastPill(s);
         until(s, Box::LevelComplete);
       },
       Command::AnswerTo(Box::LevelComplete), Box::Error, stSuspended, stIdle},
      {"the score that cannot be kept", 1, true,
       [&](Session& s) {
         host.ScoreTrouble = "no room for the table";
         s.game.Lives = 1;
         until(s, Box::GameOver);
       },
       Command::AnswerTo(Box::GameOver), Box::Error, stSuspended, stIdle},
      {"the first level that cannot be loaded",
       1,
       false,
       [&](Session&) { RemoveFile("levels/grid1.dat"); },
       {Command::Start},
       Box::Error,
       stIdle,
       stIdle},
      {"sprites that cannot be loaded",
       1,
       false,
       [&](Session&) { RemoveFile("images/ghost.bmp"); },
       {Command::Start},
       Box::Error,
       stIdle,
       stIdle},
      {"Help > About", 1, true, [](Session&) {}, {Command::About}, Box::About, stSuspended, stPlaying},
      {"Game > High Scores", 1, true, [](Session&) {}, {Command::HighScores}, Box::HighScores, stSuspended, stPlaying},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case from a fresh game on whole files.
    WriteLevel(1, "tune.mod", kRingRows, 40);
    if (c.levels == 2) WriteLevel(2, "tune.mod", kRingRows, 90);
    if (c.levels == 1) RemoveFile("levels/grid2.dat");
    std::filesystem::copy_file(PathOf("images/bghost.bmp"), PathOf("images/ghost.bmp"),
                               std::filesystem::copy_options::overwrite_existing);
    host.ScoreTrouble.clear();
    game = Game{};
    pictures = Pictures{};
    CountLevelsOnDisk();
    ASSERT_EQ(game.LevelCount, c.levels);
    if (c.started) StartPlaying();
    c.setup(session);

    std::vector<RecordedCommand> recording;
    session.recording = &recording;
    AtTheBox seen;
    const auto look = [&] {
      if (seen.shown) return;
      seen = {true, game, host.GameTimerOn || host.PowerTimerOn, recording.size(), host.Log.size()};
    };
    host.OnDialog = [&](MessageKind) { look(); };
    host.OnAbout = look;
    host.OnHighScores = look;
    host.OnError = look;
    for (int t = 0; t < 400 && !seen.shown; ++t) Apply(session, c.command);
    host.OnDialog = nullptr;
    host.OnAbout = host.OnHighScores = host.OnError = nullptr;

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.game.Waiting, c.box);
    EXPECT_EQ(seen.game.State, c.state);
    EXPECT_FALSE(seen.timerOn) << "no timer runs while a box is open";
    EXPECT_FALSE(seen.game.GameTimerEnabled || seen.game.PowerTimerEnabled);
    // Nothing of the command ran after the box: it had returned, with the box still open.
    EXPECT_TRUE(game == seen.game);
    EXPECT_EQ(host.Log.size(), seen.logLines) << host.Log.back();
    ASSERT_EQ(recording.size(), seen.recorded);
    EXPECT_EQ(recording.back().command, c.command);

    // While the box is open the game takes no key and no menu item; the player leaving the
    // window changes nothing.
    for (const Command command : {Command{Command::Direction, dirUp}, Command{Command::Pause}, Command{Command::End},
                                  Command{Command::Start}, Command{Command::About}, Command{Command::Leave}})
      Apply(session, command);
    EXPECT_TRUE(game == seen.game);
    EXPECT_EQ(recording.size(), seen.recorded + 1) << "only the leaving is recorded";
    // An answer to another box changes nothing either.
    Apply(session, Command::AnswerTo(c.box == Box::About ? Box::HighScores : Box::About));
    EXPECT_TRUE(game == seen.game);

    Apply(session, Command::AnswerTo(c.box));
    EXPECT_EQ(recording.back().command, Command::AnswerTo(c.box));
    AnswerBoxes(session);
    EXPECT_EQ(game.Waiting, Box::None);
    EXPECT_EQ(game.State, c.after);
    EXPECT_EQ(game.GameTimerEnabled, c.after == stPlaying);
    session.recording = nullptr;
    if (game.State != stIdle) EndGame(session);
  }
}

}  // namespace
