// The window records every game it plays: a start, keys and an end become a replay in the store
// that begins with the start at tick 0 and names the seed and the set's hash; every way a game
// ends keeps it, a start that plays nothing keeps nothing, and a scored game's entry names its
// replay, which the High Scores box offers to watch; what comes under a box is kept before its answer.

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "game/keep/high_score_book.h"
#include "game/replay/level_set_hash.h"
#include "game/replay/replay_file.h"
#include "game/replay/replay_run.h"
#include "game/replay/replay_store.h"
#include "game/window/high_scores_dialog.h"
#include "tests/support/game_window_probe.h"
#include "window_fixture.h"

using namespace munchy::game;
using namespace munchy::game::ui;
using namespace munchy::game::replay;
using namespace munchy::game::keep;
using munchy::testing::GameWindowProbe;

namespace {

class RecordingWindow : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    WriteLevelSet(SetDir(), 2, "name=Ring <b>round</b>\n");
    folder.WriteSprites();
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr,
                                          WindowStores{nullptr, &book, nullptr, &replays});
    GameWindowProbe::OpenSound(*window);
    dialog = std::make_unique<MessageDialog>();
    about = std::make_unique<AboutBox>();
    window->UseDialogs(*dialog, *about);
    window->UseLevelSet(SetDir(), "ring");
  }
  std::string SetDir() const { return data.path().toStdString() + "/sets/ring/"; }
  // The replays written so far, oldest first, read back whole.
  std::vector<Replay> Written() const {
    std::vector<std::string> names = replays.ListNames();
    std::reverse(names.begin(), names.end());
    std::vector<Replay> out;
    for (const std::string& name : names) {
      std::ifstream in(replays.Folder().toStdString() + "/" + name);
      std::stringstream bytes;
      bytes << in.rdbuf();
      ReplayRead read = ParseReplay(bytes.str());
      EXPECT_TRUE(read.replay) << name << ": " << read.error;
      if (read.replay) out.push_back(*read.replay);
    }
    return out;
  }
  // Waits until count replays are kept.
  bool WaitForReplays(std::size_t count) const {
    return QTest::qWaitFor([&] { return replays.ListNames().size() == count; }, 5000);
  }
  void Start() { MenuItem(*window, 0, "Start")->trigger(); }
  void End() { MenuItem(*window, 0, "End")->trigger(); }
  void Play(int ms) {
    QTest::keyClick(window.get(), Qt::Key_Left);
    QTest::qWait(ms);
  }

  QTemporaryDir data;
  HighScoreBook book{data.path() + "/highscores.txt"};
  ReplayStore replays{data.path() + "/replays", data.path()};
};

TEST_F(RecordingWindow, AGameFromStartToEndIsKeptFromItsStartAtTickZeroWithItsSeedAndItsSetsHash) {
  Start();
  ASSERT_EQ(session().game.State, stPlaying);
  // The generator just after the start, to find the seed it came from.
  const std::mt19937 afterStart = session().random;
  Play(0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return session().ticksApplied >= 3; }, 5000));
  End();
  ASSERT_TRUE(WaitForReplays(1));
  const std::vector<Replay> kept = Written();
  ASSERT_EQ(kept.size(), 1u);
  const Replay& r = kept[0];
  ASSERT_FALSE(r.commands.empty());
  EXPECT_EQ(r.commands.front(), (RecordedCommand{0, {Command::Start}}));
  EXPECT_EQ(r.commands.back().command, Command{Command::End});
  EXPECT_TRUE(std::any_of(r.commands.begin(), r.commands.end(), [](const RecordedCommand& c) {
    return c.command == Command{Command::Direction, munchy::level::dirLeft};
  })) << "the key is there";
  std::mt19937 fromSeed(r.randomSeed);
  int draws = 0;
  while (fromSeed != afterStart && draws < 100000) {
    fromSeed();
    ++draws;
  }
  EXPECT_EQ(fromSeed, afterStart) << "the recorded seed is the one the game's draws came from";
  EXPECT_EQ(r.levels.kind, ReplayLevels::Kind::Set);
  EXPECT_EQ(r.levels.setName, "Ring <b>round</b>");
  EXPECT_EQ(r.levels.setHash, replay::HashLevelFiles(replay::LevelFilesOf(SetDir(), 2)).hash);
  EXPECT_EQ(r.firstLevel, 1);
  EXPECT_EQ(r.levelCount, 2);
  EXPECT_EQ(r.program, MUNCHY_VERSION);
  EXPECT_EQ(r.outcome.level, 1);
  EXPECT_EQ(r.outcome.lives, session().game.Lives);
  EXPECT_GT(r.outcome.ticks, 0);
}

// The lost life's box opens modal to the window and the game waits on it, its timers off; the
// player minimises the window while it is open, then answers it. The replay keeps the catch's
// tick, the leaving and then the answer, no tick between them, and plays again to the window's end.
TEST_F(RecordingWindow, WhatComesUnderABoxIsKeptBeforeItsAnswer) {
  int ticksUnder = -1;
  ModalCatcher catcher([&](QWidget* w) {
    if (w->windowTitle() != "Oh Dear!" || ticksUnder >= 0) return AnswerOk(w);
    const std::int64_t at = session().ticksApplied;
    window->setWindowState(Qt::WindowMinimized);
    QTest::qWait(120);  // past two ticks' time
    window->setWindowState(Qt::WindowNoState);
    ticksUnder = static_cast<int>(session().ticksApplied - at);
    AnswerOk(w);
  });
  Start();
  ASSERT_EQ(session().game.State, stPlaying);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticksUnder >= 0 && session().game.Waiting == Box::None; }, 20000))
      << "no ghost caught the hero";
  EXPECT_EQ(ticksUnder, 0);
  EXPECT_EQ(session().game.State, stPlaying) << "leaving under the box paused nothing";
  EXPECT_FALSE(GameWindowProbe::PauseMark(*window));
  Play(100);
  End();
  ASSERT_TRUE(WaitForReplays(1));
  const Game ended = session().game;
  const std::vector<Replay> kept = Written();
  ASSERT_EQ(kept.size(), 1u);
  const Replay& r = kept[0];
  const auto first = std::find_if(r.commands.begin(), r.commands.end(), [](const RecordedCommand& c) {
    return c.command == Command::AnswerTo(Box::LifeLost);
  });
  ASSERT_NE(first, r.commands.end());
  ASSERT_GE(first - r.commands.begin(), 2);
  EXPECT_EQ((first - 1)->command, Command{Command::Leave});
  EXPECT_EQ((first - 2)->command, Command{Command::GameTimer});
  EXPECT_EQ((first - 1)->tick, (first - 2)->tick + 1) << "no tick came between the catch and the answer";

  replay::ReplayLevelsFound levels = replay::FindReplayLevels(
      r, {folder.Folder() + "levels/", data.path().toStdString() + "/sets/", folder.Folder() + "audio/", SetDir(), ""});
  ASSERT_EQ(levels.error, "");
  const replay::ReplayPlayed played = replay::PlayReplay(r, levels, folder.Folder());
  EXPECT_EQ(played.error, "");
  EXPECT_TRUE(played.game == ended);
}

TEST_F(RecordingWindow, AGameOfRandomMazesIsKeptByItsSeedAndPlaysAgainToTheSameEnd) {
  window->SetMazeSeed(4242);
  MenuItem(*window, 0, "Random Mazes")->trigger();
  ASSERT_EQ(session().game.State, stPlaying);
  Play(0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return session().ticksApplied >= 40; }, 10000));
  End();
  ASSERT_TRUE(WaitForReplays(1));
  const Game ended = session().game;
  const std::vector<Replay> kept = Written();
  ASSERT_EQ(kept.size(), 1u);
  const Replay& r = kept[0];
  EXPECT_EQ(r.levels.kind, ReplayLevels::Kind::Maze);
  EXPECT_EQ(r.levels.mazeSeed, 4242u);
  EXPECT_EQ(r.commands.front(), (RecordedCommand{0, {Command::Start}}));

  // Played again headless on the mazes of its seed, it ends where the window's game ended.
  replay::ReplayLevelsFound levels = replay::FindReplayLevels(r, {folder.Folder() + "levels/", "", folder.Folder() + "audio/", "", ""});
  ASSERT_EQ(levels.error, "");
  const replay::ReplayPlayed played = replay::PlayReplay(r, levels, folder.Folder());
  EXPECT_EQ(played.error, "");
  EXPECT_TRUE(played.game == ended);
  EXPECT_EQ(played.ticks, r.outcome.ticks);
}

TEST_F(RecordingWindow, AGameRunningWhenAReplayIsWatchedIsKeptAndTheWatchedOneIsNot) {
  Start();
  Play(100);
  End();
  ASSERT_TRUE(WaitForReplays(1));
  const std::string first = replays.Folder().toStdString() + "/" + replays.ListNames().front();

  // A second game runs when the first one's replay is watched: the second is kept as it stands.
  // The set lies outside the user's sets (as one given with --levels does) and is found all the
  // same, since the window plays it.
  Start();
  Play(100);
  // The player agrees to end the game running.
  ModalCatcher catcher(AnswerYes);
  window->WatchReplay(first);
  ASSERT_NE(window->Watch(), nullptr) << "the replay of the set the window plays is watched: "
                                      << (catcher.seen.empty() ? "" : catcher.seen[0].text.toStdString());
  ASSERT_TRUE(WaitForReplays(2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->Watch() == nullptr; }, 20000));
  QTest::qWait(100);
  EXPECT_EQ(replays.ListNames().size(), 2u) << "the watched game is not recorded";

  // Recording goes on after the watch.
  Start();
  Play(100);
  End();
  EXPECT_TRUE(WaitForReplays(3));
}

TEST_F(RecordingWindow, EveryEndOfAGameKeepsItAndAStartThatPlaysNothingKeepsNothing) {
  // A Start over a running game ends the first: each gets its own replay and its own seed.
  Start();
  Play(100);
  Start();
  Play(100);
  End();
  ASSERT_TRUE(WaitForReplays(2));
  std::vector<Replay> kept = Written();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_NE(kept[0].randomSeed, kept[1].randomSeed);
  for (const Replay& r : kept) EXPECT_EQ(r.commands.front(), (RecordedCommand{0, {Command::Start}}));
  EXPECT_EQ(std::count_if(kept[0].commands.begin(), kept[0].commands.end(),
                          [](const RecordedCommand& c) { return c.command.kind == Command::Start; }),
            1)
      << "the second Start is the second game's";

  // Watching records nothing.
  window->RecordGames(false);
  Start();
  Play(100);
  End();
  QTest::qWait(100);
  EXPECT_EQ(replays.ListNames().size(), 2u);
  window->RecordGames(true);

  // A Start whose level cannot be loaded is no game.
  std::filesystem::remove(SetDir() + "grid1.dat");
  {
    ModalCatcher catcher;
    Start();
    EXPECT_EQ(session().game.State, stIdle);
    ASSERT_TRUE(WaitForBoxes(catcher));
  }
  QTest::qWait(100);
  EXPECT_EQ(replays.ListNames().size(), 2u);
  WriteLevelSet(SetDir(), 2, "name=Ring <b>round</b>\n");

  // Closing the window on a running game keeps it.
  Start();
  Play(100);
  window->close();
  EXPECT_EQ(replays.ListNames().size(), 3u);
}

TEST_F(RecordingWindow, AScoredGameNamesItsReplayAndTheHighScoresBoxOffersToWatchIt) {
  Start();
  Play(100);
  window->RecordScore(700, 1);
  End();
  ASSERT_TRUE(WaitForReplays(1));
  HighScoreBook ring(HighScoreBook::PathForSet(book.Path(), "ring"));
  ASSERT_EQ(ring.Table().Entries().size(), 1u);
  const std::string name = ring.Table().Entries()[0].replay;
  EXPECT_EQ(replays.ListNames(), std::vector<std::string>{name});
  EXPECT_EQ(ReplayStore::NamedByTables(data.path()), std::set<std::string>{name});

  std::string chosen;
  bool watchShown = false;
  ModalCatcher catcher([&](QWidget* w) {
    if (auto* box = qobject_cast<HighScoresDialog*>(w)) {
      auto* watch = box->findChild<QPushButton*>("watchButton1");
      watchShown = watch && watch->text() == "Watch";
      if (watch) watch->click();
      chosen = box->ChosenReplay();
      if (box->isVisible()) box->close();
      return;
    }
    AnswerOk(w);  // what watching shows
  });
  MenuItem(*window, 0, "High Scores")->trigger();
  ASSERT_TRUE(WaitForBoxes(catcher));
  EXPECT_TRUE(watchShown);
  EXPECT_EQ(chosen, replays.Folder().toStdString() + "/" + name);
  QTest::qWait(100);

  // A replay no longer kept is not offered.
  std::filesystem::remove(chosen);
  watchShown = true;
  const std::size_t seen = catcher.seen.size();
  MenuItem(*window, 0, "High Scores")->trigger();
  ASSERT_TRUE(WaitForBoxes(catcher, seen + 1));
  EXPECT_FALSE(watchShown);
}

// What a replay names its levels by: a set's name as shown, control characters and all written
// out so that the replay reads back; the one level of --level by its picture's file name, pinned
// by its picture and data file.
TEST_F(RecordingWindow, TheLevelsAreNamedAsShownAndTheOneLevelOfLevelByItsPicture) {
  struct Case {
    const char* name;
    std::string setText;   // the set's set.txt; "" for --level
    std::string named;     // the name the replay keeps
  };
  const Case cases[] = {
      {"a set with an escape in its name", "name=Red\x1b[31m Ring\n", "Red\\x1B[31m Ring"},
      {"the one level of --level", "", "grid1.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = data.path().toStdString() + "/" + (c.setText.empty() ? "single" : "named") + "/";
    WriteLevelSet(dir, 1, c.setText);
    std::filesystem::remove_all(replays.Folder().toStdString());
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, &book, nullptr, &replays},
                                          c.setText.empty() ? dir + "grid1.jpg" : std::string());
    GameWindowProbe::OpenSound(*window);
    window->UseDialogs(*dialog, *about);
    if (!c.setText.empty()) window->UseLevelSet(dir, "named");
    Start();
    ASSERT_EQ(session().game.State, stPlaying);
    End();
    ASSERT_TRUE(WaitForReplays(1));
    const std::vector<Replay> kept = Written();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].levels.setName, c.named);
    const std::vector<std::string> files =
        c.setText.empty() ? std::vector<std::string>{dir + "grid1.jpg", dir + "grid1.dat"} : replay::LevelFilesOf(dir, 1);
    EXPECT_EQ(kept[0].levels.setHash, replay::HashLevelFiles(files).hash);
    window.reset();
  }
}

// A game of --level whose picture lies in no set: the window that plays that level watches its
// replay on it, and plays it again after; headless, the picture named finds it too.
TEST_F(RecordingWindow, AGameOfOneLevelIsWatchedOnItsPicture) {
  const std::string dir = data.path().toStdString() + "/mine/";
  WriteLevelSet(dir, 1);
  std::filesystem::rename(dir + "grid1.jpg", dir + "maze.jpg");
  std::filesystem::rename(dir + "grid1.dat", dir + "maze.dat");
  const std::string picture = dir + "maze.jpg";
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, &book, nullptr, &replays},
                                        picture);
  GameWindowProbe::OpenSound(*window);
  window->UseDialogs(*dialog, *about);
  Start();
  ASSERT_EQ(session().game.State, stPlaying);
  Play(0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return session().ticksApplied >= 30; }, 10000));
  End();
  const Game ended = session().game;
  ASSERT_TRUE(WaitForReplays(1));
  const Replay r = Written().front();
  ASSERT_EQ(r.levels.setName, "maze.jpg");

  ModalCatcher catcher;
  window->WatchReplay(replays.Folder().toStdString() + "/" + replays.ListNames().front());
  ASSERT_NE(window->Watch(), nullptr) << (catcher.seen.empty() ? "" : catcher.seen[0].text.toStdString());
  EXPECT_EQ(session().folders.SingleLevelPicture, picture);
  End();
  EXPECT_EQ(window->Watch(), nullptr);
  EXPECT_EQ(session().folders.SingleLevelPicture, picture) << "the window plays its level again";

  replay::ReplayLevelsFound levels =
      replay::FindReplayLevels(r, {folder.Folder() + "levels/", "", folder.Folder() + "audio/", "", picture});
  ASSERT_EQ(levels.error, "");
  const replay::ReplayPlayed played = replay::PlayReplay(r, levels, folder.Folder());
  EXPECT_EQ(played.error, "");
  EXPECT_TRUE(played.game == ended);
}

}  // namespace
