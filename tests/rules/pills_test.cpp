// Eating pills: score and counts before the sound, power pills, the level's last pill, the
// next level and the end of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/command.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"
#include "game_fixture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

// One pill eaten: the set-up, the log lines wanted and unwanted, and the state once the boxes are
// answered. The cell is (column, row), so {7, 9} is column 7 of row 9.
struct EatCase {
  const char* name;
  Cell cell;
  bool last;       // the level's last pill
  int levels;      // levels on disk
  bool powerBefore;
  // These must appear in this sequence, though other lines may come between them.
  std::vector<std::string> order;
  std::vector<std::string> never;
  bool powerAfter;
  GameState after;
  int levelAfter;
  std::vector<MessageKind> dialogs;
};

using Pills = GameFixture;

// Each case starts a new game on the same session and eats one pill. A last pill ends the level
// whatever its kind: the power pill eaten last, with power mode running, stops the countdown
// instead of restarting it and plays gamedone.wav, not yahoo.wav.
TEST_F(Pills, EatPillScoresThenSoundsThenPowerOrLevelEnd) {
  const EatCase cases[] = {
      {"ordinary pill", {7, 9}, false, 1, false,
       {LabelLine(ScoreLabel, "100"), LabelLine(PillsLabel, "001/030"), "Audio PlaySample pickup.wav"},
       {"PowerLabel shown"}, false, stPlaying, 1, {}},
      {"power pill", {1, 1}, false, 1, false,
       {LabelLine(ScoreLabel, "100"), LabelLine(PillsLabel, "001/030"), "PowerLabel shown",
        LabelLine(PowerLabel, "10"), "PowerTimer on", "Audio PlaySample yahoo.wav"},
       {"Audio PlaySample pickup.wav"}, true, stPlaying, 1, {}},
      {"power pill while power mode runs", {1, 1}, false, 1, true,
       {LabelLine(PowerLabel, "10"), "Audio PlaySample yahoo.wav"}, {}, true, stPlaying, 1, {}},
      {"last pill, a power pill, of the last level", {1, 1}, true, 1, true,
       {LabelLine(ScoreLabel, "100"), LabelLine(PillsLabel, "030/030"), "PowerTimer off", "PowerLabel hidden",
        "GameTimer off", "Audio PlaySample gamedone.wav", "Dialog 3", "Audio StopAllSongs", "Repaint"},
       {"Audio PlaySample yahoo.wav", "Audio PlaySample pickup.wav", "Audio PlaySample leveldone.wav", "Dialog 2",
        "PowerLabel shown"},
       false, stIdle, 1, {mkGameComplete}},
      {"last pill with a level to come", {7, 9}, true, 2, false,
       {LabelLine(PillsLabel, "030/030"), "GameTimer off", "Audio PlaySample leveldone.wav", "Dialog 2",
        LabelLine(LevelLabel, "2"), "Audio StopAllSongs", "Audio LoadSong worn_all.mod", "Repaint", "GameTimer on",
        "Audio PlaySong worn_all.mod"},
       {"Audio PlaySample pickup.wav", "Audio PlaySample gamedone.wav", "Dialog 3"}, false, stPlaying, 2,
       {mkLevelComplete}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Level 2 names a tune that is not there, so the case expects the fallback worn_all.mod to be
    // loaded and played.
    if (c.levels > 1) WriteLevel(2, "missing.mod", kRingRows, 90);
    CountLevelsOnDisk();
    ASSERT_EQ(game.LevelCount, c.levels);
    StartPlaying();
    if (c.powerBefore) {
      StartPowerMode(session);
      // One tick moves the countdown on, so the label 10 expected after the pill shows it starting
      // over.
      PowerTick(session);
    }
    // With 29 of 30 counted as eaten, the next pill is the last. Only that one scores, so the
    // total is still 100.
    if (c.last) game.PillsEaten = game.PillsTotal - 1;
    host.Dialogs.clear();
    // Starting power mode logs lines of its own, such as the "PowerLabel shown" that the
    // last-level case forbids.
    host.Log.clear();

    // EatPill takes the row before the column, the reverse of a Cell.
    EatPill(session, c.cell.second, c.cell.first);
    // EatPill returns with the box still waiting; the next level or the return to the title comes
    // with AnswerBoxes. Among the cases with a box, staying on level 1 means the game was
    // completed.
    EXPECT_EQ(game.Waiting, c.dialogs.empty() ? Box::None : c.levelAfter == 1 ? Box::GameComplete : Box::LevelComplete);
    AnswerBoxes(session);
    EXPECT_TRUE(InOrder(host.Log, c.order));
    EXPECT_TRUE(NoneOf(host.Log, c.never));
    EXPECT_EQ(game.PowerMode, c.powerAfter);
    EXPECT_EQ(host.PowerVisible, c.powerAfter);
    EXPECT_EQ(game.State, c.after);
    EXPECT_EQ(game.Level, c.levelAfter);
    EXPECT_EQ(host.Dialogs, c.dialogs);
    if (c.levelAfter == 1) {
      EXPECT_EQ(game.PillGrid[c.cell.second][c.cell.first], ' ');
      EXPECT_EQ(game.Score, 100);
    } else {
      // The next level starts afresh: its pills laid, none eaten, the hero at the start.
      EXPECT_EQ(game.PillsEaten, 0);
      EXPECT_EQ(game.PillGrid[c.cell.second][c.cell.first], '*');
      EXPECT_EQ(game.PlayerX, 240);
    }
    // Level 2 must be off the disk before the next case counts, or a one-level case would find
    // two.
    RemoveFile("levels/grid2.jpg");
    RemoveFile("levels/grid2.dat");
  }
}

TEST_F(Pills, LevelCompleteDialogOpensWithTheGameHeld) {
  WriteLevel(2, "tune.mod", kRingRows, 90);
  CountLevelsOnDisk();
  StartPlaying();
  StartPowerMode(session);
  game.PillsEaten = game.PillsTotal - 1;
  // These three start at values that fail the checks below, so a dialog that never opens cannot
  // pass.
  GameState during = stPlaying;
  bool timers = true;
  bool power = true;
  host.OnDialog = [&](MessageKind) {
    during = game.State;
    timers = host.GameTimerOn || host.PowerTimerOn;
    power = game.PowerMode;
  };
  EatPill(session, 9, 7);
  // The host outlives this test's locals, which the callback holds by reference. Clearing it
  // before the answer also limits the record to the box opened inside EatPill.
  host.OnDialog = nullptr;
  AnswerBoxes(session);
  EXPECT_EQ(during, stSuspended);
  EXPECT_FALSE(timers);
  EXPECT_FALSE(power);
  // Music plays on during the dialog: the only stop comes after it, from the next level.
  EXPECT_TRUE(InOrder(host.Log, {"Dialog 2", "Audio StopAllSongs"}));
  EXPECT_EQ(CountLines(host.Log, "Audio StopAllSongs"), 1);
}

// Calls NextLevel directly, with no dialog before it, and compares the whole log, so an extra,
// missing or moved line fails. Both levels name tune.mod, yet the song is freed and loaded again.
TEST_F(Pills, NextLevelStepsInOrder) {
  WriteLevel(2, "tune.mod", kRingRows, 90);
  CountLevelsOnDisk();
  StartPlaying();
  // Gives the pill count something to reset: 1 eaten here, 000/030 on the label afterwards. Score
  // and lives, set next, must carry over instead.
  EatPill(session, 9, 7);
  game.Score = 4321;
  game.Lives = 2;
  game.PowerMode = true;  // only the flag: the countdown is dealt with after the load
  host.Log.clear();
  NextLevel(session);
  // Every step in its place: the labels (new level, old total) before the music stops, the load
  // before the countdown goes, the repaint before the ticks and the new level's music.
  EXPECT_EQ(host.Log, (std::vector<std::string>{
                          "GameTimer off",
                          LabelLine(LivesLabel, "2"),
                          LabelLine(ScoreLabel, "4321"),
                          LabelLine(PillsLabel, "000/030"),
                          LabelLine(LevelLabel, "2"),
                          "Audio StopAllSongs",
                          "PowerTimer off",
                          "PowerLabel hidden",
                          "Audio FreeSong tune.mod",
                          "Audio LoadSong tune.mod",
                          "Audio SongVolume tune.mod 255",
                          "Repaint",
                          "GameTimer on",
                          "Audio PlaySong tune.mod",
                      }));
  EXPECT_EQ(game.State, stPlaying);
  EXPECT_EQ(game.Level, 2);
  EXPECT_EQ(game.PillsEaten, 0);
  EXPECT_EQ(game.PillsTotal, kRingPills);
  EXPECT_EQ(game.Score, 4321);
  EXPECT_EQ(game.Lives, 2);
  EXPECT_FALSE(game.PowerMode);
}

}  // namespace
