// The player's game against what the window does beside it: every box the window opens holds a
// running game (no tick, no power second) and lets it go on after; what ends a game other than
// Game > Start asks first; a watched replay or the demo leaves Game > Pause's mark as it found it;
// a game of one level files its score in a table of that level's own, never in the game's.

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/keep/high_score_book.h"
#include "game/replay/level_set_hash.h"
#include "game/replay/replay_store.h"
#include "game/replay/replay_watch.h"
#include "game/rules/transitions.h"
#include "game/window/high_scores_dialog.h"
#include "game/window/replays_dialog.h"
#include "game_window_probe.h"
#include "shown_scores.h"
#include "window_fixture.h"

using namespace munchy::game;
using namespace munchy::game::ui;
using namespace munchy::game::replay;
using namespace munchy::game::keep;
using munchy::test::ShownScoreCell;
using munchy::testing::GameWindowProbe;

namespace fs = std::filesystem;

namespace {

constexpr const char* kQuestion = "End the current game?";

// Presses a box's Yes or No; false when it has no such button.
bool Press(QWidget* box, QMessageBox::StandardButton which) {
  auto* question = qobject_cast<QMessageBox*>(box);
  QAbstractButton* button = question ? question->button(which) : nullptr;
  if (button) button->click();
  return button != nullptr;
}

// Picks the newest replay of Game > Replays... once the list has filled in, and watches it.
void WatchNewest(ReplaysDialog& dialog) {
  auto* list = dialog.findChild<QTreeWidget*>("replayList");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return list->topLevelItemCount() > 0 &&
               list->topLevelItem(0)->text(ReplaysDialog::LevelsColumn) != "reading...";
      },
      5000));
  list->setCurrentItem(list->topLevelItem(0));
  Control<QPushButton>(dialog, "watchButton")->click();
}

// Watches from the High Scores box (its first game) or Game > Replays... (the newest replay);
// false for any other box.
bool WatchFrom(QWidget* box) {
  if (auto* scores = qobject_cast<HighScoresDialog*>(box)) {
    Control<QPushButton>(*scores, "watchButton1")->click();
    return true;
  }
  if (auto* replaysBox = qobject_cast<ReplaysDialog*>(box)) {
    WatchNewest(*replaysBox);
    return true;
  }
  return false;
}

class PlayersGame : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    WriteLevelSet(folder.Folder() + "levels", 2);
    folder.WriteSprites();
    MakeKeepingWindow();
  }

  // A window that keeps scores and replays; on the one level of picture when given.
  void MakeKeepingWindow(const std::string& picture = {}) {
    window.reset();
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, &book, nullptr, &replays},
                                          picture);
    GameWindowProbe::OpenSound(*window);
    dialog = std::make_unique<MessageDialog>();
    about = std::make_unique<AboutBox>();
    window->UseDialogs(*dialog, *about);
  }

  QAction* Item(const char* text, int menu = 0) {
    QAction* item = MenuItem(*window, menu, text);
    EXPECT_NE(item, nullptr) << text;
    return item;
  }
  bool PauseMark() { return Item("Pause")->isChecked(); }

  // Game > Start, a few ticks of the window's own timer, a score where given, Game > End: one more
  // replay kept.
  void PlayAGame(int score = 0) {
    const std::size_t kept = replays.ListNames().size();
    StartPlaying();
    if (score > 0) window->RecordScore(score, 1);
    Item("End")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return replays.ListNames().size() == kept + 1; }, 5000));
  }

  // Game > Start and a few ticks of the window's own timer.
  void StartPlaying() {
    Item("Start")->trigger();
    ASSERT_EQ(session().game.State, stPlaying);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session().ticksApplied >= 3; }, 5000));
  }

  // A game running in power mode, both timers armed.
  void RunAGame() {
    if (session().game.State != stPlaying) Item("Start")->trigger();
    ASSERT_EQ(session().game.State, stPlaying);
    StartPowerMode(session());
    ASSERT_TRUE(GameWindowProbe::GameTimer(*window).isActive());
    ASSERT_TRUE(GameWindowProbe::PowerTimer(*window).isActive());
  }

  QTemporaryDir data;
  HighScoreBook book{data.path() + "/highscores.txt"};
  ReplayStore replays{data.path() + "/replays", data.path()};
};

// What a box saw of the game while it was open.
struct BoxSeen {
  QString title;
  bool gameTimer = true, powerTimer = true;
  bool ticked = true;  // a tick ran while the box stayed open a moment
};

TEST_F(PlayersGame, EveryBoxTheWindowOpensHoldsTheGameAndLetsItGoOnAfter) {
  PlayAGame(700);  // a replay to offer, and a table to show
  using Answer = std::function<void(QWidget*)>;
  const Answer close = [](QWidget* w) { w->close(); };
  const Answer watchThenNo = [](QWidget* w) {
    if (!WatchFrom(w)) {
      EXPECT_TRUE(Press(w, QMessageBox::No));
    }
  };
  struct Case {
    const char* name;
    std::function<void()> open;
    Answer answer;
    std::vector<QString> titles;  // the boxes, in the order they open
  };
  const Case cases[] = {
      {"the refusal of a replay that cannot be watched",
       [&] { window->WatchReplay(folder.Folder() + "none.replay"); }, AnswerOk, {"Gulpo"}},
      {"Game > Replays...", [&] { Item("Replays...")->trigger(); }, close, {"Replays"}},
      {"the question before a replay is watched, answered No", [&] { Item("Replays...")->trigger(); }, watchThenNo,
       {"Replays", "Gulpo"}},
      {"the question before Game > Random Mazes, answered No", [&] { Item("Random Mazes")->trigger(); },
       [](QWidget* w) { EXPECT_TRUE(Press(w, QMessageBox::No)); }, {"Gulpo"}},
      {"Game > Level Set...", [&] { Item("Level Set...")->trigger(); }, close, {"Level Set"}},
      {"Options > Controls...", [&] { Item("Controls...", 1)->trigger(); }, close, {"Controls"}},
      {"Game > High Scores", [&] { Item("High Scores")->trigger(); }, close, {"High Scores"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunAGame();
    const std::int64_t ticks = session().ticksApplied;
    const std::int32_t powerSeconds = session().game.PowerSecondsPassed;
    std::vector<BoxSeen> seen;
    ModalCatcher catcher([&](QWidget* w) {
      BoxSeen box{w->windowTitle(), GameWindowProbe::GameTimer(*window).isActive(),
                  GameWindowProbe::PowerTimer(*window).isActive()};
      const std::int64_t before = session().ticksApplied;
      QTest::qWait(120);  // past two ticks' time
      box.ticked = session().ticksApplied != before;
      seen.push_back(box);
      c.answer(w);
    });
    c.open();
    ASSERT_TRUE(WaitForBoxes(catcher, c.titles.size()));
    ASSERT_EQ(seen.size(), c.titles.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE(seen[i].title.toStdString());
      EXPECT_EQ(seen[i].title, c.titles[i]);
      EXPECT_FALSE(seen[i].gameTimer);
      EXPECT_FALSE(seen[i].powerTimer);
      EXPECT_FALSE(seen[i].ticked);
    }
    EXPECT_EQ(session().ticksApplied, ticks) << "no tick ran from the box's opening to its closing";
    EXPECT_EQ(session().game.PowerSecondsPassed, powerSeconds);
    // The game goes on as before, in power mode, with nothing paused by the player.
    EXPECT_EQ(window->Watch(), nullptr);
    EXPECT_EQ(session().game.State, stPlaying);
    EXPECT_TRUE(session().game.PowerMode);
    EXPECT_TRUE(GameWindowProbe::GameTimer(*window).isActive());
    EXPECT_TRUE(GameWindowProbe::PowerTimer(*window).isActive());
    EXPECT_FALSE(PauseMark());
  }
  Item("End")->trigger();
}

TEST_F(PlayersGame, WhatEndsTheGameForSomethingElseAsksFirst) {
  PlayAGame(700);
  enum class Way { ReplaysWatch, HighScoresWatch, RandomMazes };
  struct Case {
    const char* name;
    Way way;
    bool pausedByPlayer;
    bool yes;
  };
  const Case cases[] = {
      {"Game > Replays... > Watch, No", Way::ReplaysWatch, false, false},
      {"Game > Replays... > Watch, No to a paused game", Way::ReplaysWatch, true, false},
      {"Game > Replays... > Watch, Yes", Way::ReplaysWatch, false, true},
      {"High Scores > Watch, No", Way::HighScoresWatch, false, false},
      {"High Scores > Watch, No to a paused game", Way::HighScoresWatch, true, false},
      {"High Scores > Watch, Yes to a paused game", Way::HighScoresWatch, true, true},
      {"Game > Random Mazes, No", Way::RandomMazes, false, false},
      {"Game > Random Mazes, No to a paused game", Way::RandomMazes, true, false},
      {"Game > Random Mazes, Yes", Way::RandomMazes, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    if (c.pausedByPlayer) Item("Pause")->trigger();
    ASSERT_EQ(PauseMark(), c.pausedByPlayer);
    const std::vector<RecordedCommand>* recording = session().recording;
    ASSERT_NE(recording, nullptr);
    const std::size_t kept = replays.ListNames().size();

    struct Asked {
      QString text;
      QMessageBox::StandardButtons buttons;
      GameState state;
      bool gameTimer;
    };
    std::vector<Asked> asked;
    ModalCatcher catcher([&](QWidget* w) {
      if (WatchFrom(w)) return;
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) return AnswerOk(w);
      asked.push_back({box->text(), box->standardButtons(), session().game.State,
                       GameWindowProbe::GameTimer(*window).isActive()});
      Press(w, c.yes ? QMessageBox::Yes : QMessageBox::No);
    });
    switch (c.way) {
      case Way::ReplaysWatch: Item("Replays...")->trigger(); break;
      case Way::HighScoresWatch:
        Item("High Scores")->trigger();
        // The replay is watched once the table's command is done.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.empty(); }, 3000));
        break;
      case Way::RandomMazes: Item("Random Mazes")->trigger(); break;
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, kQuestion);
    EXPECT_EQ(asked[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(asked[0].state, stSuspended) << "the game is held while the question is open";
    EXPECT_FALSE(asked[0].gameTimer);

    if (!c.yes) {
      // Nothing changed: the game plays on, or stays paused as the player left it.
      EXPECT_EQ(window->Watch(), nullptr);
      EXPECT_EQ(session().levels, nullptr) << "no random mazes";
      EXPECT_EQ(session().recording, recording) << "the same game, still recorded";
      EXPECT_EQ(session().game.State, c.pausedByPlayer ? stSuspended : stPlaying);
      EXPECT_EQ(GameWindowProbe::GameTimer(*window).isActive(), !c.pausedByPlayer);
      EXPECT_EQ(PauseMark(), c.pausedByPlayer);
      EXPECT_EQ(window->windowTitle(), c.pausedByPlayer ? "Zandor Gulpo - Paused" : "Zandor Gulpo");
      if (c.pausedByPlayer) Item("Pause")->trigger();
      Item("End")->trigger();
      ASSERT_TRUE(QTest::qWaitFor([&] { return replays.ListNames().size() == kept + 1; }, 5000));
      continue;
    }
    // The game ended as it stood, and was kept; what was asked for followed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return replays.ListNames().size() >= kept + 1; }, 5000));
    if (c.way == Way::RandomMazes) {
      EXPECT_NE(session().levels, nullptr);
      EXPECT_EQ(session().game.State, stPlaying);
      EXPECT_TRUE(window->windowTitle().startsWith("Zandor Gulpo - Random Mazes")) << window->windowTitle().toStdString();
      Item("End")->trigger();
      ASSERT_TRUE(QTest::qWaitFor([&] { return replays.ListNames().size() == kept + 2; }, 5000));
    } else {
      ASSERT_NE(window->Watch(), nullptr);
      window->StopWatching();
      EXPECT_EQ(replays.ListNames().size(), kept + 1) << "the watched game is not recorded";
    }
    if (PauseMark()) {
      // A paused game that ended keeps its mark until the next start.
      Item("Start")->trigger();
      Item("End")->trigger();
    }
  }
}

TEST_F(PlayersGame, GameStartAndAWindowWithNoGameAskNothing) {
  PlayAGame(700);
  struct Case {
    const char* name;
    bool gameRunning;
    std::function<void()> act;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"Game > Start over a game", true, [&] { Item("Start")->trigger(); },
       [&] { return session().game.State == stPlaying && session().ticksApplied == 0; }},
      {"Game > Replays... > Watch on the title", false, [&] { Item("Replays...")->trigger(); },
       [&] { return window->Watch() != nullptr; }},
      {"High Scores > Watch on the title", false, [&] { Item("High Scores")->trigger(); },
       [&] { return QTest::qWaitFor([&] { return window->Watch() != nullptr; }, 3000); }},
      {"Game > Random Mazes on the title", false, [&] { Item("Random Mazes")->trigger(); },
       [&] { return session().levels != nullptr && session().game.State == stPlaying; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.gameRunning) StartPlaying();
    std::vector<QString> questions;
    ModalCatcher catcher([&](QWidget* w) {
      if (WatchFrom(w)) return;
      if (auto* box = qobject_cast<QMessageBox*>(w)) questions.push_back(box->text());
      AnswerYes(w);
    });
    c.act();
    EXPECT_TRUE(c.done());
    EXPECT_TRUE(questions.empty()) << questions.front().toStdString();
    window->StopWatching();
    Item("End")->trigger();
    Item("Start")->trigger();  // back to the set after the random mazes
    Item("End")->trigger();
  }
}

TEST_F(PlayersGame, AWatchOrTheDemoLeavesThePauseMarkAsItFoundIt) {
  // A game paused, resumed and paused again before its end: its replay works Game > Pause's mark.
  StartPlaying();
  Item("Pause")->trigger();
  Item("Pause")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return session().ticksApplied >= 6; }, 5000));
  Item("Pause")->trigger();
  ASSERT_TRUE(PauseMark());
  Item("End")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return replays.ListNames().size() == 1; }, 5000));
  const std::string path = replays.Folder().toStdString() + "/" + replays.ListNames().front();
  // A paused game that ended keeps its mark until the next start.
  EXPECT_TRUE(PauseMark());

  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  struct Case {
    const char* name;
    bool markBefore;
    bool demo;  // the demo, stopped by a key; else the replay watched to its end
  };
  const Case cases[] = {
      {"the demo, the mark on", true, true},
      {"the demo, the mark off", false, true},
      {"a replay watched to its end, the mark on", true, false},
      {"a replay watched to its end, the mark off", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (PauseMark() != c.markBefore) {
      // The mark comes off with a start, and on with a paused game that ends.
      Item("Start")->trigger();
      if (c.markBefore) Item("Pause")->trigger();
      Item("End")->trigger();
    }
    ASSERT_EQ(PauseMark(), c.markBefore);
    bool markWhileWatched = !c.markBefore;
    if (c.demo) {
      qputenv("MUNCHY_DEMO_IDLE_MS", "100");
      window->UseDemo(path);
      qunsetenv("MUNCHY_DEMO_IDLE_MS");
      ASSERT_TRUE(QTest::qWaitFor([&] { return window->Watch() != nullptr; }, 3000));
      ASSERT_TRUE(QTest::qWaitFor([&] { return window->Watch()->Finished(); }, 10000));
      markWhileWatched = PauseMark();
      QTest::keyClick(window.get(), Qt::Key_Q);
      window->UseDemo({});
    } else {
      window->WatchReplay(path);
      ASSERT_NE(window->Watch(), nullptr);
      QTest::keyClick(window.get(), Qt::Key_4);
      ASSERT_TRUE(QTest::qWaitFor([&] { return window->Watch()->Finished(); }, 10000));
      EXPECT_EQ(window->Watch()->Error(), "") << "the replay's pauses played as recorded";
      markWhileWatched = PauseMark();
      ASSERT_TRUE(QTest::qWaitFor([&] { return window->Watch() == nullptr; }, 5000));
    }
    EXPECT_EQ(window->Watch(), nullptr);
    EXPECT_EQ(markWhileWatched, c.markBefore) << "the watched game's pauses showed on the player's mark";
    EXPECT_EQ(PauseMark(), c.markBefore);
  }
  // The player's next start takes the mark off.
  Item("Start")->trigger();
  EXPECT_FALSE(PauseMark());
  Item("End")->trigger();
}

TEST_F(PlayersGame, AGameOfOneLevelKeepsItsScoresInATableOfItsOwn) {
  const std::string dir = data.path().toStdString() + "/mine/";
  WriteLevelSet(dir, 1);
  fs::rename(dir + "grid1.jpg", dir + "maze.jpg");
  fs::rename(dir + "grid1.dat", dir + "maze.dat");
  const std::string picture = dir + "maze.jpg";
  const std::string hash = munchy::game::replay::HashLevelFiles({picture, dir + "maze.dat"}).hash;
  ASSERT_FALSE(hash.empty());
  const QString levelTable = HighScoreBook::PathForSet(book.Path(), GameWindow::kOneLevelScoresKeyPrefix + hash);

  MakeKeepingWindow(picture);
  PlayAGame(700);
  EXPECT_TRUE(book.Table().Entries().empty()) << "the game's own levels' table is left alone";
  HighScoreBook level(levelTable);
  ASSERT_EQ(level.Table().Entries().size(), 1u);
  EXPECT_EQ(level.Table().Entries()[0].score, 700);
  EXPECT_EQ(level.Table().Entries()[0].replay, replays.ListNames().front());

  // What the High Scores box shows, in windows made one after another (runs of the game).
  struct Shown {
    QString title, label, score;
    bool watched = false;
  };
  auto showScores = [&](bool watch) {
    Shown shown;
    ModalCatcher catcher([&](QWidget* w) {
      if (auto* d = qobject_cast<HighScoresDialog*>(w)) {
        shown = {d->windowTitle(), Control<QLabel>(*d, "setLabel")->text(), ShownScoreCell(*d, 1, 2)};
        if (auto* button = d->findChild<QPushButton*>("watchButton1"); button && watch) {
          button->click();
          return;
        }
      }
      w->close();
    });
    Item("High Scores")->trigger();
    EXPECT_TRUE(WaitForBoxes(catcher));
    if (watch) {
      shown.watched = QTest::qWaitFor([&] { return window->Watch() != nullptr; }, 3000);
      window->StopWatching();
    }
    return shown;
  };
  const Shown afterTheGame = showScores(true);
  EXPECT_EQ(afterTheGame.title, "High Scores: maze.jpg");
  EXPECT_EQ(afterTheGame.label, "Level set: maze.jpg");
  EXPECT_EQ(afterTheGame.score, "700");
  EXPECT_TRUE(afterTheGame.watched) << "its replay plays on the level";

  MakeKeepingWindow(picture);
  EXPECT_EQ(showScores(false).score, "700") << "the next run on the same level";

  // The level changed (the editor saved it again): its files hash otherwise, a table of its own.
  std::ofstream(dir + "maze.dat", std::ios::binary | std::ios::app) << "\r\n";
  MakeKeepingWindow(picture);
  const Shown changed = showScores(false);
  EXPECT_EQ(changed.title, "High Scores: maze.jpg");
  EXPECT_EQ(changed.score, "");

  // The game's own levels show their own table, which no game of one level reached.
  MakeKeepingWindow();
  const Shown own = showScores(false);
  EXPECT_EQ(own.title, "High Scores");
  EXPECT_EQ(own.score, "");
  PlayAGame(300);
  EXPECT_EQ(book.Table().Entries().size(), 1u);
  EXPECT_EQ(HighScoreBook(levelTable).Table().Entries().size(), 1u);
}

}  // namespace
