// Whole games played by a scripted hero on the ring level: every pill eaten, the power pill on
// the way, the level-complete dialog and the next level, then the game-complete dialog.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "game/rules/command.h"
#include "game/rules/movement.h"
#include "game/rules/playfield.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"
#include "game_fixture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

// Steers the hero along a path of neighbouring cells, asking for the way out of the next
// cell before it gets there, as a player who knows the maze would.
class PathFollower {
 public:
  // The session is kept by reference and must outlive the follower, while the path is the
  // follower's own copy.
  PathFollower(Session& session, std::vector<Cell> path) : session_(session), path_(std::move(path)) {}

  // The same path is walked on each level, so the test calls this when the level number changes.
  // Without it k_ would stay near the path's end and the hero would get no directions on the new
  // level.
  void Restart() { k_ = 0; }

  // Runs before each tick. k_ is the last path cell reached. With k_ at 4 and the hero between
  // cells 4 and 5, it asks for the way from 5 to 6, so the turn is already wanted when the hero
  // arrives.
  void Steer() {
    Session& session = session_;
    const Game& game = session.game;
    const bool onCell = StandsOnCell(game.PlayerX, game.PlayerY);
    const Cell here{ColumnAt(game.PlayerX), RowAt(game.PlayerY)};
    // Only the very next cell counts as progress, so a path that passes one cell twice cannot jump
    // ahead. The bound is tested first because path_[k_ + 1] does not exist at the last cell.
    if (onCell && k_ + 1 < path_.size() && here == path_[k_ + 1]) ++k_;
    if (k_ + 1 >= path_.size()) return;
    int dir;
    if (onCell && here == path_[k_]) {
      dir = StepDir(path_[k_], path_[k_ + 1]);
    } else if (k_ + 2 < path_.size()) {
      dir = StepDir(path_[k_ + 1], path_[k_ + 2]);
    } else {
      // Between the last two cells there is no later turn to ask for, so the direction towards the
      // final cell is kept.
      dir = StepDir(path_[k_], path_[k_ + 1]);
    }
    // Asks only when the wanted direction changes, so a straight run makes no repeated requests.
    if (dir != game.WantedDir) RequestDirection(session, dir);
  }

 private:
  Session& session_;
  std::vector<Cell> path_;
  std::size_t k_ = 0;
};

// One whole game and what it must leave behind. The dialogs must match exactly, while order lists
// log lines looked for in sequence.
struct GameCase {
  const char* name;
  int levels;
  int score;
  int ticks;
  std::vector<MessageKind> dialogs;
  int pickups, powerPills, levelDone, gameDone;
  std::vector<std::string> order;
};

using Playthrough = GameFixture;

TEST_F(Playthrough, ScriptedHeroClearsEveryLevel) {
  // The first pill is eaten on the first tick, each next one 8 ticks later.
  const int ticksPerLevel = 1 + (kRingPills - 1) * 8;
  // With 30 pills a level takes 1 + 29 * 8 = 233 ticks, so two levels take 466 and score 6000.
  // Pickup sounds are two fewer than the pills of a level: the power pill and the last pill each
  // play a sample of their own.
  const GameCase cases[] = {
      {"one level", 1, kRingPills * 100, ticksPerLevel, {mkGameComplete}, kRingPills - 2, 1, 0, 1,
       {"Audio PlaySong tune.mod", "Audio PlaySample yahoo.wav", LabelLine(PillsLabel, "030/030"),
        "Audio PlaySample gamedone.wav", "Dialog 3", "Audio StopAllSongs", "Repaint"}},
      {"two levels", 2, 2 * kRingPills * 100, 2 * ticksPerLevel, {mkLevelComplete, mkGameComplete},
       2 * (kRingPills - 2), 2, 1, 1,
       {"Audio PlaySong tune.mod", "Audio PlaySample yahoo.wav", LabelLine(PillsLabel, "030/030"),
        "Audio PlaySample leveldone.wav", "Dialog 2", LabelLine(LevelLabel, "2"), "Audio StopAllSongs",
        "Audio PlaySong second.xm", "Audio PlaySample yahoo.wav", LabelLine(ScoreLabel, "6000"),
        "Audio PlaySample gamedone.wav", "Dialog 3", "Audio StopAllSongs", "Repaint"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("audio/second.xm", "module");
    if (c.levels > 1) WriteLevel(2, "second.xm", kRingRows, 90);
    // Has to follow WriteLevel, since the count comes from the files present at this moment.
    CountLevelsOnDisk();
    ASSERT_EQ(game.LevelCount, c.levels);
    session.random.seed(20240611u);
    host.Dialogs.clear();
    host.Log.clear();
    // Joined with && at each dialog, so one dialog that opens with a timer or power mode still on
    // leaves it false to the end.
    bool heldDuringDialogs = true;
    host.OnDialog = [&](MessageKind) {
      heldDuringDialogs = heldDuringDialogs && !host.GameTimerOn && !host.PowerTimerOn && !game.PowerMode;
    };

    StartCommand(session);
    ASSERT_EQ(game.State, stPlaying);
    PathFollower hero(session, RingPath());
    int level = game.Level;
    int ticks = 0;
    // The cap of 2330 ticks turns a stuck hero into failed checks instead of an endless loop.
    while (game.State == stPlaying && ticks < 10 * ticksPerLevel) {
      if (game.Level != level) {
        level = game.Level;
        hero.Restart();
      }
      hero.Steer();
      GameTick(session);
      AnswerBoxes(session);
      ++ticks;
      // The power timer's second is about 22 ticks.
      if (ticks % 22 == 0 && host.PowerTimerOn) PowerTick(session);
    }
    // The callback refers to heldDuringDialogs, which ends with this pass of the loop.
    host.OnDialog = nullptr;

    EXPECT_EQ(game.State, stIdle);
    EXPECT_EQ(ticks, c.ticks) << "the hero never stopped on the way";
    EXPECT_EQ(game.Score, c.score);
    EXPECT_EQ(game.Lives, 3) << "no ghost caught the hero";
    // The count is per level: it is 30 after two levels as well, though the score covers both.
    EXPECT_EQ(game.PillsEaten, kRingPills);
    EXPECT_EQ(game.Level, c.levels);
    EXPECT_EQ(host.Dialogs, c.dialogs);
    EXPECT_TRUE(heldDuringDialogs);
    EXPECT_EQ(CountLines(host.Log, "Audio PlaySample pickup.wav"), c.pickups);
    EXPECT_EQ(CountLines(host.Log, "Audio PlaySample yahoo.wav"), c.powerPills);
    EXPECT_EQ(CountLines(host.Log, "Audio PlaySample leveldone.wav"), c.levelDone);
    EXPECT_EQ(CountLines(host.Log, "Audio PlaySample gamedone.wav"), c.gameDone);
    EXPECT_EQ(CountLines(host.Log, "Audio PlaySample lostlife.wav"), 0);
    EXPECT_TRUE(InOrder(host.Log, c.order));
    EXPECT_EQ(host.Labels[ScoreLabel], std::to_string(c.score));
    EXPECT_EQ(host.Labels[PillsLabel], "030/030");
    EXPECT_FALSE(host.GameTimerOn);
    EXPECT_FALSE(host.PowerTimerOn);
    EXPECT_FALSE(host.PowerVisible);
    EXPECT_EQ(host.Log.back(), "Repaint");
    for (int r = 1; r <= kGridRows; ++r)
      for (int col = 1; col <= kGridColumns; ++col)
        EXPECT_EQ(game.PillGrid[r][col], ' ') << col << "," << r;
    RemoveFile("levels/grid2.jpg");
    RemoveFile("levels/grid2.dat");
  }
}

}  // namespace
