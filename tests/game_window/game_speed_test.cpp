// Options > Game Speed and --speed in the window: a level played at 50 % takes exactly the ticks
// it takes at the original speed, with the game timer's period and the power timer's second
// twice as long; the menu's marks follow the session's speed, a choice is kept and greyed while
// a game runs; a game at 70 % is recorded so, verifies and is watched at 70 %; a score at 85 %
// shows its speed in the High Scores box, and a table of games at the original speed looks as
// it always did.

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/keep/choice_store.h"
#include "game/keep/high_score_book.h"
#include "game/replay/replay_store.h"
#include "game/replay/replay_levels.h"
#include "game/replay/replay_run.h"
#include "game/rules/autopilot.h"
#include "game/rules/command.h"
#include "game/replay/replay_file.h"
#include "game/window/command_line.h"
#include "game/window/high_scores_dialog.h"
#include "game/replay/replay_watch.h"
#include "shown_scores.h"
#include "tests/support/game_window_probe.h"
#include "tests/support/options_file.h"
#include "window_fixture.h"

using namespace munchy::game;
using namespace munchy::game::ui;
using namespace munchy::game::keep;
using namespace munchy::game::replay;
using munchy::test::ShownScoreCell;
using munchy::testing::GameWindowProbe;
using munchy::testing::OptionsFileName;

namespace {

constexpr std::uint32_t kSeed = 777;

class GameSpeedWindow : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    QFile::remove(OptionsFileName());
    folder.WriteSprites();
    WriteLevelSet(folder.Folder() + "levels", 2);
  }
  void TearDown() override {
    WindowTest::TearDown();
    QFile::remove(OptionsFileName());
  }

  void MakeWindowWith(WindowStores stores) {
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, stores);
    GameWindowProbe::OpenSound(*window);
    dialog = std::make_unique<MessageDialog>();
    about = std::make_unique<AboutBox>();
    window->UseDialogs(*dialog, *about);
  }

  // Options > Game Speed and its items, the original speed first.
  QAction* SpeedMenu() { return MenuItem(*window, 1, "Game Speed"); }
  QList<QAction*> SpeedItems() { return SpeedMenu()->menu()->actions(); }
  // The speeds whose items are checked.
  std::vector<QString> Checked() {
    std::vector<QString> checked;
    for (QAction* item : SpeedItems())
      if (item->isChecked()) checked.push_back(item->text());
    return checked;
  }

  int TickMs() { return GameWindowProbe::GameTimer(*window).interval(); }
  int PowerMs() { return GameWindowProbe::PowerTimer(*window).interval(); }

  // Plays the first random maze of seed 77 with the Autopilot until level 2 begins, as the
  // window's timers would drive it: a power event every so many game ticks as the two timers'
  // periods say. The window's own timers are stopped after each command so that only these drive
  // it; the dialogs meanwhile are answered by the catcher. The ticks it took, or -1 past a budget.
  std::int64_t PlayLevelOne() {
    ModalCatcher catcher;
    window->SetMazeSeed(77);
    MenuItem(*window, 0, "Random Mazes")->trigger();
    Session& s = session();
    s.random.seed(kSeed);
    s.game.Lives = 100;  // the ghosts chase as ever; the hero has lives to spare
    const int powerEvery = PowerMs() / TickMs();
    const Autopilot pilot;
    auto stopTimers = [this] {
      GameWindowProbe::GameTimer(*window).stop();
      GameWindowProbe::PowerTimer(*window).stop();
    };
    stopTimers();
    const std::int64_t first = s.ticksApplied;
    for (int tick = 1; tick < 20000 && s.game.Level == 1; ++tick) {
      if (const std::optional<Command> next = pilot.Next(s)) Apply(s, *next);
      Apply(s, {Command::GameTimer});
      if (s.game.PowerTimerEnabled && tick % powerEvery == 0) {
        Apply(s, {Command::PowerTimer});
        ++powerEvents;
      }
      // A box (a life lost, the level completed) is answered by the catcher before play goes on.
      if (s.game.Waiting != Box::None && !WaitForAnswer(s)) return -1;
      stopTimers();
    }
    if (s.game.Level != 2 || s.game.State != stPlaying) return -1;
    return s.ticksApplied - first;
  }

  QTemporaryDir data;
  int powerEvents = 0;
};

// --speed 50, as main hands it to the window: the same level in the same ticks, to the same
// score, the timers' periods twice as long. Were only the game timer stretched, power mode
// would last half as many ticks and the game would go another way.
TEST_F(GameSpeedWindow, AtFiftyPercentALevelTakesTheTicksOfTheOriginalSpeedWithTimersTwiceAsLong) {
  struct Played {
    std::int64_t ticks;
    int tickMs, powerMs, powerEvents;
    Game game;
  };
  std::vector<Played> played;
  for (const char* speed : {"100", "50"}) {
    SCOPED_TRACE(speed);
    const GameCommandLine command = ReadGameCommandLine({"Munchy", "--speed", speed});
    ASSERT_EQ(command.outcome, GameCommandLine::Play) << command.err;
    MakeWindowWith({});
    window->UseGameSpeed(command.gameSpeed);
    EXPECT_EQ(session().gameSpeed, command.gameSpeed);
    const std::int64_t ticks = PlayLevelOne();
    ASSERT_GT(ticks, 0) << "level 1 was not played to its end";
    played.push_back({ticks, TickMs(), PowerMs(), powerEvents, session().game});
    powerEvents = 0;
    window.reset();
  }
  EXPECT_EQ(played[0].tickMs, 45);
  EXPECT_EQ(played[0].powerMs, 1000);
  EXPECT_EQ(played[1].tickMs, 90);
  EXPECT_EQ(played[1].powerMs, 2000);
  EXPECT_GT(played[0].powerEvents, 0) << "power mode came";
  EXPECT_EQ(played[1].powerEvents, played[0].powerEvents);
  EXPECT_EQ(played[1].ticks, played[0].ticks);
  EXPECT_EQ(played[1].game.Score, played[0].game.Score);
  EXPECT_EQ(played[1].game.Lives, played[0].game.Lives);
  EXPECT_TRUE(played[1].game == played[0].game) << "the same game, tick for tick";
}

TEST_F(GameSpeedWindow, TheMenuShowsTheSessionsSpeedKeepsAChoiceAndIsGreyedWhileAGameRuns) {
  ChoiceStore store;
  MakeWindowWith({&store});
  ASSERT_NE(SpeedMenu(), nullptr);
  std::vector<QString> texts;
  for (QAction* item : SpeedItems()) {
    texts.push_back(item->text());
    EXPECT_TRUE(item->isCheckable());
    ASSERT_NE(item->actionGroup(), nullptr);
    EXPECT_TRUE(item->actionGroup()->isExclusive());
  }
  EXPECT_EQ(texts, (std::vector<QString>{"&100 % (the original speed)", "&85 %", "&70 %", "&50 %"}));
  EXPECT_EQ(Checked(), std::vector<QString>{"&100 % (the original speed)"});
  EXPECT_EQ(session().gameSpeed, 100);

  const struct {
    int item;
    int speed, tickMs, powerMs;
  } choices[] = {{2, 70, 64, 1429}, {1, 85, 53, 1176}, {3, 50, 90, 2000}, {0, 100, 45, 1000}, {2, 70, 64, 1429}};
  for (const auto& c : choices) {
    SCOPED_TRACE(c.speed);
    SpeedItems()[c.item]->trigger();
    EXPECT_EQ(session().gameSpeed, c.speed);
    EXPECT_EQ(Checked(), std::vector<QString>{SpeedItems()[c.item]->text()});
    EXPECT_EQ(TickMs(), c.tickMs);
    EXPECT_EQ(PowerMs(), c.powerMs);
    EXPECT_EQ(store.LoadGameSpeed(), c.speed) << "kept at once";
  }
  // The item already checked, chosen again, stays checked.
  SpeedItems()[2]->trigger();
  EXPECT_EQ(Checked(), std::vector<QString>{"&70 %"});

  // A game's speed is chosen before it starts: greyed while it runs, paused too.
  EXPECT_TRUE(SpeedMenu()->isEnabled());
  MenuItem(*window, 0, "Start")->trigger();
  ASSERT_EQ(session().game.State, stPlaying);
  EXPECT_FALSE(SpeedMenu()->isEnabled());
  EXPECT_EQ(GameWindowProbe::GameTimer(*window).interval(), 64) << "the game runs at the speed chosen";
  MenuItem(*window, 0, "Pause")->trigger();
  EXPECT_FALSE(SpeedMenu()->isEnabled());
  SpeedItems()[3]->trigger();  // as a shortcut or an accessibility tool might
  EXPECT_EQ(session().gameSpeed, 70);
  EXPECT_EQ(Checked(), std::vector<QString>{"&70 %"});
  EXPECT_EQ(store.LoadGameSpeed(), 70);
  MenuItem(*window, 0, "End")->trigger();
  EXPECT_TRUE(SpeedMenu()->isEnabled());

  // The next run starts at the speed kept; --speed plays at its own for that run and keeps none.
  window.reset();
  MakeWindowWith({&store});
  EXPECT_EQ(session().gameSpeed, 70);
  EXPECT_EQ(Checked(), std::vector<QString>{"&70 %"});
  EXPECT_EQ(TickMs(), 64);
  window->UseGameSpeed(ReadGameCommandLine({"Munchy", "--speed", "60"}).gameSpeed);
  EXPECT_EQ(session().gameSpeed, 60);
  EXPECT_EQ(TickMs(), 75);
  EXPECT_EQ(PowerMs(), 1667);
  EXPECT_TRUE(Checked().empty()) << "60 % is none of the menu's speeds";
  EXPECT_EQ(store.LoadGameSpeed(), 70);
}

// A game at 70 % is recorded at 70 %, plays again headless to its end whatever its speed, and is
// watched at 70 %, the watch's factor on top; the player's speed comes back after the watch.
TEST_F(GameSpeedWindow, AGameAt70PercentIsRecordedSoVerifiesAndIsWatchedAtIt) {
  HighScoreBook book(data.path() + "/highscores.txt");
  ReplayStore replays(data.path() + "/replays", data.path());
  MakeWindowWith({nullptr, &book, nullptr, &replays});
  window->UseGameSpeed(70);
  MenuItem(*window, 0, "Start")->trigger();
  ASSERT_EQ(session().game.State, stPlaying);
  QTest::keyClick(window.get(), Qt::Key_Left);
  // The window's own timer, at 64 ms a tick.
  ASSERT_TRUE(QTest::qWaitFor([&] { return session().ticksApplied >= 5; }, 5000));
  MenuItem(*window, 0, "End")->trigger();
  const Game ended = session().game;
  ASSERT_TRUE(QTest::qWaitFor([&] { return replays.ListNames().size() == 1; }, 5000));
  const std::string path = replays.PathOf(replays.ListNames()[0]);
  std::stringstream bytes;
  bytes << std::ifstream(path).rdbuf();
  EXPECT_NE(bytes.str().find("\nspeed 70\ncommands\n"), std::string::npos) << bytes.str();
  const ReplayRead read = ParseReplay(bytes.str());
  ASSERT_TRUE(read.replay) << read.error;
  EXPECT_EQ(read.replay->gameSpeed, 70);

  // --verify-replay's way: played headless to the same end, in the same ticks.
  replay::ReplayLevelsFound levels =
      replay::FindReplayLevels(*read.replay, {folder.Folder() + "levels/", "", folder.Folder() + "audio/", "", ""});
  ASSERT_EQ(levels.error, "");
  const replay::ReplayPlayed played = replay::PlayReplay(*read.replay, levels, folder.Folder());
  EXPECT_EQ(played.error, "");
  EXPECT_TRUE(played.game == ended);
  EXPECT_EQ(played.ticks, read.replay->outcome.ticks);

  // The player plays at the original speed now; the replay is watched at its own.
  SpeedItems()[0]->trigger();
  ASSERT_EQ(session().gameSpeed, 100);
  window->WatchReplay(path);
  ReplayWatch* watch = window->Watch();
  ASSERT_NE(watch, nullptr);
  EXPECT_EQ(session().gameSpeed, 70);
  EXPECT_EQ(Checked(), std::vector<QString>{"&70 %"}) << "the menu shows the speed that plays";
  EXPECT_TRUE(SpeedMenu()->isEnabled()) << "a choice stops the watch, as any menu command does";
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch->TicksPlayed() >= 1; }, 5000));
  EXPECT_EQ(watch->Timer().interval(), 64) << "1x at 70 %";
  QTest::keyClick(window.get(), Qt::Key_4);
  EXPECT_EQ(watch->Speed(), 8);
  EXPECT_EQ(watch->Timer().interval(), 8) << "8x at 70 %";
  EXPECT_FALSE(GameWindowProbe::GameTimer(*window).isActive());
  window->StopWatching();
  EXPECT_EQ(session().gameSpeed, 100) << "the player's speed back";
  EXPECT_EQ(Checked(), std::vector<QString>{"&100 % (the original speed)"});
  EXPECT_EQ(TickMs(), 45);
  EXPECT_EQ(PowerMs(), 1000);
}

// A score made at 85 % is kept with its speed and shows it in a Speed column; a table whose games
// were all played at the original speed has no such column, as before games had a speed.
TEST_F(GameSpeedWindow, AScoreAt85PercentShowsItsSpeedInTheHighScoresBox) {
  struct Shown {
    std::vector<QString> headings;
    QString firstRowSpeed, secondRowSpeed;
  };
  auto show = [this] {
    Shown shown;
    ModalCatcher catcher([&](QWidget* w) {
      if (auto* d = qobject_cast<HighScoresDialog*>(w)) {
        for (int c = 0; c < 8; ++c) shown.headings.push_back(ShownScoreCell(*d, 0, c));
        shown.firstRowSpeed = ShownScoreCell(*d, 1, 4);
        shown.secondRowSpeed = ShownScoreCell(*d, 2, 4);
        if (const char* shots = std::getenv("MUNCHY_SCREENSHOT_DIR"); shots && shown.headings[4] == "Speed")
          d->grab().save(QString(shots) + "/high_scores_speed.png");
      }
      AnswerOk(w);
    });
    MenuItem(*window, 0, "High Scores")->trigger();
    EXPECT_TRUE(WaitForBoxes(catcher));
    return shown;
  };
  HighScoreBook book(data.path() + "/highscores.txt");
  MakeWindowWith({nullptr, &book});
  window->RecordScore(700, 2);
  const std::vector<QString> original{"", "Name", "Score", "Level", "Date", "", "", ""};
  EXPECT_EQ(show().headings, original);

  window->UseGameSpeed(85);
  window->RecordScore(900, 3);
  ASSERT_EQ(book.Table().Entries().size(), 2u);
  EXPECT_EQ(book.Table().Entries()[0].gameSpeed, 85);
  EXPECT_EQ(book.Table().Entries()[1].gameSpeed, 100);
  const Shown shown = show();
  EXPECT_EQ(shown.headings, (std::vector<QString>{"", "Name", "Score", "Level", "Speed", "Date", "", ""}));
  EXPECT_EQ(shown.firstRowSpeed, "85 %");
  EXPECT_EQ(shown.secondRowSpeed, "100 %");
  // Read again from its file, as the next run reads it.
  HighScoreBook again(data.path() + "/highscores.txt");
  ASSERT_EQ(again.Table().Entries().size(), 2u);
  EXPECT_EQ(again.Table().Entries()[0].gameSpeed, 85);
}

}  // namespace
