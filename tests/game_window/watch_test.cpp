// Watching a replay in the game window: a game recorded in the window and watched at 8x ends in
// the same game and frame; the keys set the speed, pause, step and stop; no timer of the window
// drives the session meanwhile; a replay that cannot be played is refused and changes nothing.

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <random>

#include "game/keep/high_score_book.h"
#include "game/replay/level_set_hash.h"
#include "game/replay/replay_file.h"
#include "game/replay/replay_watch.h"
#include "game/rules/command.h"
#include "game/window/game_view.h"
#include "game_window_probe.h"
#include "level/level_file.h"
#include "window_fixture.h"

using namespace munchy::level;
using namespace munchy::game;
using namespace munchy::game::ui;
using namespace munchy::game::replay;
using munchy::testing::GameWindowProbe;

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kSeed = 12345;

class WatchTest : public WindowTest {
 protected:
  void SetUp() override {
    WriteLevelSet(folder.Folder() + "levels", 2);
    folder.WriteSprites();
    MakeWindow();
  }

  // A game played in the window through its commands, as a player's would be: the boxes open
  // modal to the window, the catcher answers them, and their answers are recorded too. Played to
  // its end and ended, or (endIt false) stopped 30 ticks after the first life lost.
  Replay RecordAGame(bool endIt) {
    std::vector<RecordedCommand> recording;
    Session& s = session();
    s.random.seed(kSeed);
    s.ticksApplied = 0;
    s.recording = &recording;
    ModalCatcher catcher;
    Apply(s, {Command::Start});
    GameWindowProbe::GameTimer(*window).stop();
    int afterLoss = 0;
    for (int t = 0; t < 420 && s.game.State != stIdle; ++t) {
      if (!endIt && s.game.Lives < 3 && ++afterLoss > 30) break;
      Apply(s, {Command::GameTimer});
      EXPECT_TRUE(WaitForAnswer(s));
      if (t == 60) Apply(s, {Command::Direction, dirDown});
      if (t == 150) Apply(s, {Command::Direction, dirRight});
      if (t == 230) Apply(s, {Command::Direction, dirLeft});
      if (s.game.PowerMode && t % 22 == 0) Apply(s, {Command::PowerTimer});
      GameWindowProbe::GameTimer(*window).stop();
    }
    if (endIt) Apply(s, {Command::End});
    s.recording = nullptr;
    GameWindowProbe::GameTimer(*window).stop();
    GameWindowProbe::PowerTimer(*window).stop();
    dialogsSeen = static_cast<int>(catcher.seen.size());

    Replay r;
    r.program = "0.1";
    r.recordedAt = "2027-01-01T00:00:00Z";
    r.levels.setName = "Ring";
    r.levels.setHash = munchy::game::replay::HashLevelFiles(
                           munchy::game::replay::LevelFilesOf(folder.Folder() + "levels/", 2))
                           .hash;
    r.randomSeed = kSeed;
    r.levelCount = 2;
    r.outcome = {s.game.Score, s.game.Level, s.game.Lives, s.ticksApplied};
    r.commands = std::move(recording);
    return r;
  }

  std::string WriteReplay(const Replay& r, const std::string& name = "game.replay") {
    const std::string path = folder.Folder() + name;
    std::ofstream(path, std::ios::binary) << FormatReplay(r);
    return path;
  }

  // The game back on the title with nothing of the recorded one left.
  void BackToTitle() {
    Apply(session(), {Command::End});
    session().game = Game{};
    session().game.LevelCount = 2;
  }

  bool WaitFinished(int ms = 20000) {
    return QTest::qWaitFor([&] { return window->Watch() && window->Watch()->Finished(); }, ms);
  }

  int dialogsSeen = 0;
};

TEST_F(WatchTest, AtEightTimesTheGameEndsAsRecordedFrameIncluded) {
  const Replay recorded = RecordAGame(false);
  ASSERT_GT(dialogsSeen, 0) << "the recorded game lost no life";
  ASSERT_EQ(session().game.State, stPlaying);
  const Game recordedGame = session().game;
  const QImage recordedFrame = GameWindowProbe::WindowImage(*window).copy();
  const std::string path = WriteReplay(recorded);
  BackToTitle();

  ModalCatcher catcher;
  window->WatchReplay(path);
  ASSERT_NE(window->Watch(), nullptr);
  EXPECT_TRUE(window->windowTitle().startsWith("Zandor Gulpo - Replay 1x")) << window->windowTitle().toStdString();
  QTest::keyClick(window.get(), Qt::Key_4);
  EXPECT_EQ(window->Watch()->Speed(), 8);
  EXPECT_TRUE(window->windowTitle().startsWith("Zandor Gulpo - Replay 8x")) << window->windowTitle().toStdString();

  // No timer of the window's own runs while the replay plays, and the caption keeps saying that a
  // replay plays as the ticks change the level's labels.
  int realTimerSeen = 0;
  int otherCaptions = 0;
  QObject::connect(&window->Watch()->Timer(), &QTimer::timeout, [&] {
    realTimerSeen += GameWindowProbe::GameTimer(*window).isActive() || GameWindowProbe::PowerTimer(*window).isActive();
    otherCaptions += window->Watch() && !window->windowTitle().startsWith("Zandor Gulpo - Replay");
  });
  ASSERT_TRUE(WaitFinished());
  EXPECT_EQ(window->Watch()->Error(), "");
  EXPECT_EQ(realTimerSeen, 0);
  EXPECT_EQ(otherCaptions, 0);
  EXPECT_TRUE(session().game == recordedGame);
  EXPECT_EQ(session().game.Score, recordedGame.Score);
  EXPECT_EQ(session().game.Lives, recordedGame.Lives);
  EXPECT_EQ(session().ticksApplied, recorded.outcome.ticks);
  EXPECT_TRUE(GameWindowProbe::WindowImage(*window) == recordedFrame);
  // The rules' dialogs were not shown, and nothing else was.
  EXPECT_TRUE(catcher.seen.empty());

  // The last moment stays a little, then the title is back with no game running.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->Watch() == nullptr; }, 5000));
  EXPECT_EQ(session().game.State, stIdle);
  EXPECT_EQ(window->windowTitle(), "Zandor Gulpo");
  EXPECT_FALSE(GameWindowProbe::GameTimer(*window).isActive());
}

TEST_F(WatchTest, AWatchedGameIsNotScored) {
  // A window that keeps scores: the recorded game, ended by the ghosts, is scored once.
  munchy::game::keep::HighScoreBook book(QString::fromStdString(folder.Folder() + "highscores.txt"));
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, &book});
  GameWindowProbe::OpenSound(*window);
  window->UseDialogs(*dialog, *about);
  const std::string path = WriteReplay(RecordAGame(true));
  ASSERT_EQ(session().game.Lives, 0) << "the recorded game did not end by the ghosts";
  ASSERT_EQ(book.Table().Entries().size(), 1u);
  BackToTitle();
  ModalCatcher catcher;
  window->WatchReplay(path);
  QTest::keyClick(window.get(), Qt::Key_4);
  ASSERT_TRUE(WaitFinished());
  EXPECT_EQ(session().game.Lives, 0);
  EXPECT_EQ(book.Table().Entries().size(), 1u);
  EXPECT_TRUE(catcher.seen.empty());
}

TEST_F(WatchTest, AWatchedGameIsNotRecorded) {
  const std::string path = WriteReplay(RecordAGame(true));
  BackToTitle();
  std::vector<RecordedCommand> kept;
  session().recording = &kept;
  window->WatchReplay(path);
  QTest::keyClick(window.get(), Qt::Key_4);
  ASSERT_TRUE(WaitFinished());
  EXPECT_TRUE(kept.empty());
  // Back on the title the window records as before.
  window->StopWatching();
  EXPECT_EQ(session().recording, &kept);
  session().recording = nullptr;
}

TEST_F(WatchTest, KeysSetTheSpeedPauseStepAndStop) {
  const std::string path = WriteReplay(RecordAGame(true));
  BackToTitle();
  window->SetLabelText(ScoreLabel, "4321");
  const QString scoreBefore = GameWindowProbe::StatusLabelWidget(*window, ScoreLabel)->text();
  window->WatchReplay(path);
  ReplayWatch* watch = window->Watch();
  ASSERT_NE(watch, nullptr);

  struct SpeedKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    int speed;
  };
  for (const SpeedKey& c : {SpeedKey{"2", Qt::Key_2, Qt::NoModifier, 2}, SpeedKey{"3", Qt::Key_3, Qt::NoModifier, 4},
                            SpeedKey{"+", Qt::Key_Plus, Qt::ShiftModifier, 8},
                            SpeedKey{"+ at the top", Qt::Key_Plus, Qt::ShiftModifier, 8},
                            SpeedKey{"-", Qt::Key_Minus, Qt::NoModifier, 4}, SpeedKey{"1", Qt::Key_1, Qt::NoModifier, 1},
                            SpeedKey{"- at the bottom", Qt::Key_Minus, Qt::NoModifier, 1},
                            SpeedKey{"4", Qt::Key_4, Qt::NoModifier, 8}}) {
    SCOPED_TRACE(c.name);
    // Shift alone, on the way to "+", stops nothing.
    QTest::keyClick(window.get(), Qt::Key_Shift);
    QTest::keyClick(window.get(), c.key, c.modifiers);
    ASSERT_EQ(window->Watch(), watch);
    EXPECT_EQ(watch->Speed(), c.speed);
    EXPECT_EQ(watch->Timer().interval(), (45 + c.speed / 2) / c.speed);
  }

  QTest::keyClick(window.get(), Qt::Key_Space);
  EXPECT_TRUE(watch->Paused());
  EXPECT_TRUE(window->windowTitle().startsWith("Zandor Gulpo - Replay paused"));
  const std::int64_t held = session().ticksApplied;
  QTest::qWait(150);
  EXPECT_EQ(session().ticksApplied, held) << "ticks ran while paused";
  for (int key : {Qt::Key_S, Qt::Key_Period}) {
    const std::int64_t before = session().ticksApplied;
    QTest::keyClick(window.get(), key);
    EXPECT_EQ(session().ticksApplied, before + 1);
    EXPECT_TRUE(watch->Paused());
  }
  QTest::keyClick(window.get(), Qt::Key_Space);
  EXPECT_FALSE(watch->Paused());
  EXPECT_TRUE(QTest::qWaitFor([&] { return session().ticksApplied > held + 10; }, 3000));

  // Any other key stops it: the title, no game, the window's own title back, and the status bar
  // as it was before (not the watched game's score).
  QTest::keyClick(window.get(), Qt::Key_X);
  EXPECT_EQ(GameWindowProbe::StatusLabelWidget(*window, ScoreLabel)->text(), scoreBefore);
  EXPECT_EQ(window->Watch(), nullptr);
  EXPECT_EQ(session().game.State, stIdle);
  EXPECT_EQ(window->windowTitle(), "Zandor Gulpo");
  EXPECT_FALSE(GameWindowProbe::GameTimer(*window).isActive());
  EXPECT_FALSE(GameWindowProbe::PowerTimer(*window).isActive());
}

TEST_F(WatchTest, AClickOrGameEndStopsIt) {
  const std::string path = WriteReplay(RecordAGame(true));
  BackToTitle();
  // Shown, for the menu bar's menu to open.
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  struct Stop {
    const char* name;
    std::function<void()> stop;
  };
  for (const Stop& c : {Stop{"click", [&] { QTest::mouseClick(&window->View(), Qt::LeftButton); }},
                        Stop{"a click on the menu bar, which opens its menu on the title",
                             [&] {
                               QMenuBar* bar = window->menuBar();
                               const QRect game = bar->actionGeometry(bar->actions()[0]);
                               QTest::mouseClick(bar, Qt::LeftButton, {}, game.center());
                               EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
                               if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
                             }},
                        Stop{"Game > End", [&] { MenuItem(*window, 0, "End")->trigger(); }},
                        Stop{"Game > Start", [&] {
                               ModalCatcher catcher;
                               MenuItem(*window, 0, "Start")->trigger();
                             }}}) {
    SCOPED_TRACE(c.name);
    window->WatchReplay(path);
    ASSERT_NE(window->Watch(), nullptr);
    QTest::qWait(50);
    c.stop();
    EXPECT_EQ(window->Watch(), nullptr);
    EXPECT_EQ(window->windowTitle(), "Zandor Gulpo");
    BackToTitle();
  }
}

// A watch plays on a session of its own: however it ends, the player's session is as it was,
// the last game's figures, its tick count, its generator, its speed, its levels, its recording and
// its pictures, and the window's timers are off and Game > Pause's mark as it was.
TEST_F(WatchTest, AWatchEndedLeavesThePlayersSessionAsItWas) {
  const std::string path = WriteReplay(RecordAGame(true));
  struct Case {
    const char* name;
    bool playedToItsEnd;
  };
  for (const Case& c : {Case{"stopped by a key", false}, Case{"played to its end", true}}) {
    SCOPED_TRACE(c.name);
    BackToTitle();
    Session& player = GameWindowProbe::PlayersSession(*window);
    player.game.Score = 4321;
    player.game.Level = 2;
    player.game.Lives = 1;
    player.game.PillsEaten = 17;
    player.ticksApplied = 99;
    player.random.seed(7);
    player.random.discard(3);
    player.gameSpeed = 85;
    std::vector<RecordedCommand> kept{{}};
    player.recording = &kept;
    const Game game = player.game;
    const std::mt19937 random = player.random;
    const AssetFolders folders = player.folders;
    const munchy::platform::Bitmap frame = player.pictures.FrameImage;
    const bool mark = MenuItem(*window, 0, "Pause")->isChecked();

    window->WatchReplay(path);
    ASSERT_NE(window->Watch(), nullptr);
    QTest::keyClick(window.get(), Qt::Key_4);
    if (c.playedToItsEnd) {
      ASSERT_TRUE(WaitFinished());
      ASSERT_TRUE(QTest::qWaitFor([&] { return window->Watch() == nullptr; }, 5000));
    } else {
      ASSERT_TRUE(QTest::qWaitFor([&] { return window->Watch()->TicksPlayed() >= 20; }, 5000));
      QTest::keyClick(window.get(), Qt::Key_X);
      ASSERT_EQ(window->Watch(), nullptr);
    }

    EXPECT_TRUE(player.game == game);
    EXPECT_EQ(player.game.Score, 4321);
    EXPECT_EQ(player.game.Level, 2);
    EXPECT_EQ(player.game.Lives, 1);
    EXPECT_EQ(player.ticksApplied, 99);
    EXPECT_TRUE(player.random == random) << "the watch drew from the player's generator";
    EXPECT_EQ(player.gameSpeed, 85);
    EXPECT_EQ(player.levels, nullptr);
    EXPECT_EQ(player.recording, &kept);
    EXPECT_EQ(kept.size(), 1u) << "the watch was recorded";
    EXPECT_EQ(player.folders.LevelsDir, folders.LevelsDir);
    EXPECT_EQ(player.folders.SetFolder, folders.SetFolder);
    EXPECT_EQ(player.folders.SingleLevelPicture, folders.SingleLevelPicture);
    EXPECT_TRUE(player.pictures.FrameImage.Pixels() == frame.Pixels()) << "the watch drew on the player's frame";
    EXPECT_EQ(MenuItem(*window, 0, "Pause")->isChecked(), mark);
    EXPECT_FALSE(GameWindowProbe::GameTimer(*window).isActive());
    EXPECT_FALSE(GameWindowProbe::PowerTimer(*window).isActive());
    EXPECT_EQ(&session(), &player) << "the window shows the player's session again";
    player.recording = nullptr;
    player.gameSpeed = 100;
  }
}

TEST_F(WatchTest, ARefusedReplayChangesNothing) {
  const Replay good = RecordAGame(true);
  BackToTitle();
  Replay otherLevels = good;
  otherLevels.levels.setHash = std::string(64, 'a');
  Replay noStart = good;
  noStart.commands.erase(noStart.commands.begin());
  const std::string link = folder.Folder() + "link.replay";
  fs::create_symlink(WriteReplay(good), link);
  const std::string big = folder.Folder() + "big.replay";
  {
    std::ofstream out(big, std::ios::binary);
    out << FormatReplay(good) << std::string(kReplayMaxBytes, '#');
  }
  std::ofstream(folder.Folder() + "damaged.replay", std::ios::binary) << "gulpo-replay 1\nprogram \x1b[31mred\n";
  const std::string pipe = folder.Folder() + "pipe.replay";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string escaped = folder.Folder() + "\x1b]0;owned\x07.replay";

  struct Refusal {
    const char* name;
    std::string path;
    const char* reason;
  };
  const Refusal cases[] = {
      {"missing", folder.Folder() + "none.replay", "No such file"},
      {"a folder", folder.Folder() + "levels", "folder"},
      {"a link", link, "symbolic link"},
      {"too large", big, "larger than"},
      {"damaged", folder.Folder() + "damaged.replay", ""},
      {"other levels", WriteReplay(otherLevels, "other.replay"), "level set"},
      {"no start", WriteReplay(noStart, "nostart.replay"), "start"},
      {"a pipe", pipe, "not a regular file"},
      {"a terminal escape in its name", escaped, "No such file"},
  };
  // A game runs meanwhile, and runs on.
  ModalCatcher catcher;
  Apply(session(), {Command::Start});
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    catcher.seen.clear();
    const Game before = session().game;
    const AssetFolders folders = session().folders;
    testing::internal::CaptureStderr();
    window->WatchReplay(c.path);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be played"), std::string::npos) << said;
    // What the terminal gets has no control character of the file's name.
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
    EXPECT_EQ(window->Watch(), nullptr);
    EXPECT_TRUE(session().game == before);
    EXPECT_EQ(session().folders.LevelsDir, folders.LevelsDir);
    EXPECT_TRUE(GameWindowProbe::GameTimer(*window).isActive());
    EXPECT_EQ(window->windowTitle(), "Zandor Gulpo");
    ASSERT_EQ(catcher.seen.size(), 1u);
    const QString text = catcher.seen[0].text;
    EXPECT_TRUE(text.contains("cannot be played")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(c.reason))) << text.toStdString();
  }
  Apply(session(), {Command::End});
}

TEST_F(WatchTest, AReplayThatGoesAnotherWayIsStoppedWithTheReason) {
  // An answer kept after the third tick, which shows no box: the game played again goes another
  // way than the one recorded.
  Replay r = RecordAGame(true);
  BackToTitle();
  ASSERT_GT(r.commands.size(), 4u);
  ASSERT_EQ(r.commands[3].command.kind, Command::GameTimer);
  r.commands.insert(r.commands.begin() + 4, RecordedCommand{r.commands[3].tick + 1, Command::AnswerTo(Box::LifeLost)});
  const std::string path = WriteReplay(r);

  ModalCatcher catcher;
  window->WatchReplay(path);
  ASSERT_NE(window->Watch(), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !catcher.seen.empty(); }, 5000));
  EXPECT_EQ(window->Watch(), nullptr);
  EXPECT_TRUE(catcher.seen[0].text.contains("went another way")) << catcher.seen[0].text.toStdString();
  EXPECT_EQ(session().game.State, stIdle);
  EXPECT_EQ(window->windowTitle(), "Zandor Gulpo");
}

TEST_F(WatchTest, TheDemoComesAfterTheIdleWaitAndAnyKeyEndsIt) {
  const std::string path = WriteReplay(RecordAGame(true), "demo.replay");
  BackToTitle();
  // Only a window on the screen plays its demo.
  window->show();
  qputenv("MUNCHY_DEMO_IDLE_MS", "1000");
  window->UseDemo(path);
  qunsetenv("MUNCHY_DEMO_IDLE_MS");
  EXPECT_EQ(GameWindowProbe::DemoIdleTimer(*window).interval(), 1000);

  // Keys now and then keep the wait from running out.
  for (int i = 0; i < 15; ++i) {
    QTest::qWait(100);
    QTest::keyClick(window.get(), Qt::Key_Q);
  }
  EXPECT_EQ(window->Watch(), nullptr);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Watch() != nullptr; }, 3000));
    EXPECT_TRUE(window->windowTitle().startsWith("Zandor Gulpo - Demo")) << window->windowTitle().toStdString();
    EXPECT_FALSE(GameWindowProbe::DemoIdleTimer(*window).isActive());
    QTest::qWait(100);
    EXPECT_EQ(session().game.State, stPlaying);
    // Even the watch's own speed key gives the title back in the demo.
    QTest::keyClick(window.get(), Qt::Key_4);
    EXPECT_EQ(window->Watch(), nullptr);
    EXPECT_EQ(session().game.State, stIdle);
    EXPECT_EQ(window->windowTitle(), "Zandor Gulpo");
    // The wait starts again.
    EXPECT_TRUE(GameWindowProbe::DemoIdleTimer(*window).isActive());
  }

  // Not while a game runs: it comes once the game has ended.
  ModalCatcher catcher;
  Apply(session(), {Command::Start});
  QTest::qWait(1500);
  EXPECT_EQ(window->Watch(), nullptr);
  Apply(session(), {Command::End});
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->Watch() != nullptr; }, 3000));
  window->StopWatching();
}

TEST_F(WatchTest, ADemoThatCannotBePlayedIsSaidOnceAndTheTitleStays) {
  window->show();
  qputenv("MUNCHY_DEMO_IDLE_MS", "100");
  window->UseDemo(folder.Folder() + "none.replay");
  qunsetenv("MUNCHY_DEMO_IDLE_MS");
  ModalCatcher catcher;
  QTest::qWait(400);
  EXPECT_EQ(window->Watch(), nullptr);
  EXPECT_FALSE(GameWindowProbe::DemoIdleTimer(*window).isActive());
  EXPECT_TRUE(catcher.seen.empty()) << "a box came for the demo";
}

// Stranger's replays that no game records, each of which once held the window for minutes as
// it loaded a level for every start: thousands of starts between two ticks; and thousands of keys
// under the about box. They are refused as they are read.
TEST_F(WatchTest, AReplayNoGameRecordsIsRefusedAsItIsRead) {
  const Replay good = RecordAGame(true);
  BackToTitle();
  const RecordedCommand start = good.commands.front();
  Replay starts = good;
  starts.commands.insert(starts.commands.begin() + 1, 3000, start);
  Replay underAbout = good;
  underAbout.commands.insert(underAbout.commands.begin() + 1, 2000, RecordedCommand{0, {Command::Direction, dirUp}});
  underAbout.commands.insert(underAbout.commands.begin() + 1, RecordedCommand{0, {Command::About}});
  const struct {
    const char* name;
    std::string path;
    const char* reason;
  } cases[] = {
      {"thousands of starts", WriteReplay(starts, "starts.replay"), "a second \"start\""},
      {"keys under the about box", WriteReplay(underAbout, "about.replay"), "\"dir up\" under a box"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModalCatcher catcher;
    testing::internal::CaptureStderr();
    window->WatchReplay(c.path);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(window->Watch(), nullptr);
    EXPECT_EQ(session().game.State, stIdle);
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    ASSERT_EQ(catcher.seen.size(), 1u);
    EXPECT_TRUE(catcher.seen[0].text.contains(c.reason)) << catcher.seen[0].text.toStdString();
  }
}

// Hundreds of commands between two ticks, most of them under boxes (the about box opened again
// and again, the player leaving the window under each as often as a replay may hold): they play
// out over many steps, each within its budget, those under the boxes and the answers counted too.
TEST_F(WatchTest, HundredsOfCommandsWithoutATickPlayOutStepByStep) {
  Replay r = RecordAGame(true);
  BackToTitle();
  std::vector<RecordedCommand> boxes;
  for (int i = 0; i < 12; ++i) {
    boxes.push_back({0, {Command::About}});
    boxes.insert(boxes.end(), kReplayMaxCommandsUnderBox, RecordedCommand{0, {Command::Leave}});
    boxes.push_back({0, Command::AnswerTo(Box::About)});
  }
  r.commands.insert(r.commands.begin() + 1, boxes.begin(), boxes.end());
  const std::string path = WriteReplay(r, "boxes.replay");
  window->WatchReplay(path);
  ASSERT_NE(window->Watch(), nullptr);
  QTest::keyClick(window.get(), Qt::Key_Space);
  const std::size_t most = static_cast<std::size_t>(ReplayWatch::kMostCommandsAStep);
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    const std::size_t before = GameWindowProbe::CommandsWatched(*window->Watch());
    QTest::keyClick(window.get(), Qt::Key_S);
    ASSERT_NE(window->Watch(), nullptr);
    EXPECT_LE(GameWindowProbe::CommandsWatched(*window->Watch()) - before, most);
    EXPECT_GE(GameWindowProbe::CommandsWatched(*window->Watch()) - before, static_cast<std::size_t>(ReplayWatch::kMostCommandsAStep));
  }
  EXPECT_EQ(session().ticksApplied, 0);
  // Played on, the game is the one recorded: the boxes changed nothing.
  QTest::keyClick(window.get(), Qt::Key_4);
  QTest::keyClick(window.get(), Qt::Key_Space);
  ASSERT_TRUE(WaitFinished());
  EXPECT_EQ(window->Watch()->Error(), "");
  EXPECT_EQ(session().game.Score, r.outcome.score);
  EXPECT_EQ(session().ticksApplied, r.outcome.ticks);
  window->StopWatching();
}

// A replay reached through a link is watched where the user named the path (--replay), and
// refused where the path came from the replays' folder (the Replays list, the High Scores box).
TEST_F(WatchTest, ALinkIsFollowedOnlyWhereTheUserNamedThePath) {
  const std::string link = folder.Folder() + "link.replay";
  fs::create_symlink(WriteReplay(RecordAGame(true)), link);
  BackToTitle();
  {
    ModalCatcher catcher;
    window->WatchReplay(link);
    EXPECT_EQ(window->Watch(), nullptr);
    ASSERT_EQ(catcher.seen.size(), 1u);
    EXPECT_TRUE(catcher.seen[0].text.contains("symbolic link")) << catcher.seen[0].text.toStdString();
  }
  window->WatchReplay(link, munchy::platform::Links::Follow);
  ASSERT_NE(window->Watch(), nullptr);
  QTest::keyClick(window.get(), Qt::Key_4);
  ASSERT_TRUE(WaitFinished());
  EXPECT_EQ(window->Watch()->Error(), "");
  window->StopWatching();
}

}  // namespace
