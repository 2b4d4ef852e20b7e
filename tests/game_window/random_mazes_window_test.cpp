// Game > Random Mazes in the window: the seed of --seed or of the day played from level 1 with
// score and lives going on from level to level, the title naming seed and level while they play,
// Game > Start back on the set, and the random mazes' own high score table with each game's seed.

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "game/keep/high_score_book.h"
#include "game/mazes/random_maze_levels.h"
#include "game/rules/autopilot.h"
#include "game/rules/command.h"
#include "game/window/high_scores_dialog.h"
#include "game/window/maze_of_the_day.h"
#include "recording_host.h"
#include "shown_scores.h"
#include "window_fixture.h"
#include "tests/support/game_window_probe.h"

using namespace munchy;
using namespace munchy::game;
using namespace munchy::game::ui;
using namespace munchy::game::keep;
using munchy::test::ShownScoreCell;
using munchy::testing::GameWindowProbe;

namespace {

class RandomMazesWindow : public WindowTest {
 protected:
  void SetUp() override {
    folder.WriteSprites();
    WriteLevelSet(folder.Folder() + "levels", 2);
  }

  void MakeWindowWith(HighScoreBook* book) {
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, book});
    GameWindowProbe::OpenSound(*window);
    dialog = std::make_unique<MessageDialog>();
    about = std::make_unique<AboutBox>();
    window->UseDialogs(*dialog, *about);
  }

  // Plays the level in play with the Autopilot until the next one begins; the dialogs meanwhile
  // are answered by the test's ModalCatcher. False past a budget of ticks.
  bool PlayToNextLevel() {
    Session& s = session();
    const int level = s.game.Level;
    const Autopilot pilot;
    for (int tick = 0; tick < 20000 && s.game.Level == level; ++tick) {
      if (const std::optional<Command> next = pilot.Next(s)) Apply(s, *next);
      Apply(s, {Command::GameTimer});
      if (!WaitForAnswer(s)) return false;
      if (s.game.PowerTimerEnabled && tick % (kPowerTickMs / kGameTickMs) == 0) Apply(s, {Command::PowerTimer});
    }
    return s.game.Level == level + 1 && s.game.State == stPlaying;
  }
};

TEST_F(RandomMazesWindow, TheSeedsMazesArePlayedLevelByLevelAndTheTitleNamesThem) {
  MakeWindowWith(nullptr);
  window->SetMazeSeed(77);
  EXPECT_EQ(window->windowTitle(), "Zandor Gulpo");
  QAction* item = MenuItem(*window, 0, "Random Mazes");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Random &Mazes");
  item->trigger();
  Session& s = session();
  ASSERT_EQ(s.game.State, stPlaying);
  ASSERT_NE(s.levels, nullptr);
  EXPECT_EQ(s.game.LevelCount, mazes::kRandomMazeLevelCount);
  EXPECT_EQ(window->windowTitle(), "Zandor Gulpo - Random Mazes 77, level 1");
  // The maze and picture of seed 77's first level.
  RecordingHost other;
  Session fresh(other);
  mazes::RandomMazeLevels source(77, folder.Folder() + "audio/");
  std::string error;
  ASSERT_TRUE(source.Load(fresh, 1, error)) << error;
  EXPECT_EQ(s.game.WallRows, fresh.game.WallRows);
  EXPECT_EQ(s.pictures.LevelImage.Pixels(), fresh.pictures.LevelImage.Pixels());

  // Level 2 follows with the score and the lives of level 1.
  s.game.Lives = 100;  // the ghosts chase as ever; the hero has lives to spare
  ModalCatcher catcher;
  ASSERT_TRUE(PlayToNextLevel());
  EXPECT_EQ(s.game.Level, 2);
  EXPECT_GE(s.game.Score, 100 * fresh.game.PillsTotal);
  EXPECT_EQ(s.game.Lives, 100 - static_cast<int>(catcher.seen.size()) + 1) << "one dialog was the level's end";
  ASSERT_TRUE(source.Load(fresh, 2, error)) << error;
  EXPECT_EQ(s.game.WallRows, fresh.game.WallRows);
  EXPECT_EQ(window->windowTitle(), "Zandor Gulpo - Random Mazes 77, level 2");
  if (const char* shots = std::getenv("MUNCHY_SCREENSHOT_DIR"))
    window->grab().save(QString(shots) + "/random_mazes_level2.png");

  // The game's end leaves the title plain; Game > Start plays the set again.
  MenuItem(*window, 0, "End")->trigger();
  EXPECT_EQ(window->windowTitle(), "Zandor Gulpo");
  MenuItem(*window, 0, "Start")->trigger();
  EXPECT_EQ(s.levels, nullptr);
  EXPECT_EQ(s.game.LevelCount, 2);
  EXPECT_EQ(s.game.State, stPlaying);
  EXPECT_EQ(s.game.Level, 1);
  EXPECT_EQ(s.game.MusicFile, level::kFallbackMusic) << "the set's own level, naming a tune not there";
  EXPECT_EQ(window->windowTitle(), "Zandor Gulpo");
}

TEST_F(RandomMazesWindow, WithoutASeedTheMazeOfTheDayIsPlayed) {
  MakeWindowWith(nullptr);
  const std::uint32_t before = MazeOfTheDay(QDate::currentDate());
  MenuItem(*window, 0, "Random Mazes")->trigger();
  const std::uint32_t after = MazeOfTheDay(QDate::currentDate());  // midnight may come between
  const QString title = window->windowTitle();
  EXPECT_TRUE(title == QString("Zandor Gulpo - Random Mazes %1, level 1").arg(before) ||
              title == QString("Zandor Gulpo - Random Mazes %1, level 1").arg(after))
      << title.toStdString();
}

TEST_F(RandomMazesWindow, ASetChosenAfterRandomMazesIsWhatGameStartPlays) {
  MakeWindowWith(nullptr);
  WriteLevelSet(folder.Folder() + "castles", 3);
  window->SetMazeSeed(5);
  MenuItem(*window, 0, "Random Mazes")->trigger();
  MenuItem(*window, 0, "End")->trigger();
  window->UseLevelSet(folder.Folder() + "castles", "castles");
  ASSERT_NE(session().levels, nullptr) << "the random mazes stay until a set is played";
  MenuItem(*window, 0, "Start")->trigger();
  EXPECT_EQ(session().levels, nullptr);
  EXPECT_EQ(session().folders.LevelsDir, folder.Folder() + "castles/");
  EXPECT_EQ(session().game.LevelCount, 3);
  // And back to random mazes, the player agreeing to end the set's game: the seed's level 1 from
  // a new game.
  ModalCatcher catcher(AnswerYes);
  MenuItem(*window, 0, "Random Mazes")->trigger();
  EXPECT_EQ(session().game.LevelCount, mazes::kRandomMazeLevelCount);
  EXPECT_EQ(session().folders.SetFolder, "") << "the tunes are the game's own";
  EXPECT_EQ(window->windowTitle(), "Zandor Gulpo - Random Mazes 5, level 1");
}

// Back from the random mazes, Game > Start plays what it played before them: the set the window
// started on, from the first level it was given, or the one level of --level.
TEST_F(RandomMazesWindow, AfterThemGameStartPlaysWhatItPlayedBefore) {
  WriteLevelSet(folder.Folder() + "castles", 3);
  struct Case {
    const char* name;
    std::string levelPicture;
    std::string setDir;
    int firstLevel;
    std::string levelsDir;
    int levelCount;
  };
  const Case cases[] = {
      {"the game's own levels", "", "", 1, folder.Folder() + "levels/", 2},
      {"a set from its second level", "", folder.Folder() + "castles", 2, folder.Folder() + "castles/", 3},
      {"the one level of --level", folder.Folder() + "levels/grid2.jpg", "", 1, folder.Folder() + "levels/", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{}, c.levelPicture);
    GameWindowProbe::OpenSound(*window);
    if (!c.setDir.empty()) window->UseLevelSet(c.setDir, "castles", c.firstLevel);
    window->SetMazeSeed(9);
    MenuItem(*window, 0, "Random Mazes")->trigger();
    ASSERT_NE(session().levels, nullptr);
    MenuItem(*window, 0, "End")->trigger();
    MenuItem(*window, 0, "Start")->trigger();
    EXPECT_EQ(session().levels, nullptr);
    EXPECT_EQ(session().folders.SingleLevelPicture, c.levelPicture);
    EXPECT_EQ(session().folders.LevelsDir, c.levelsDir);
    EXPECT_EQ(session().game.LevelCount, c.levelCount);
    EXPECT_EQ(session().game.FirstLevel, c.firstLevel);
    EXPECT_EQ(session().game.Level, c.firstLevel);
    EXPECT_EQ(window->windowTitle(), "Zandor Gulpo");
    MenuItem(*window, 0, "End")->trigger();
  }
}

TEST_F(RandomMazesWindow, TheirScoresGoToATableOfTheirOwnWithEachGamesSeed) {
  QTemporaryDir dir;
  HighScoreBook book(dir.path() + "/highscores.txt");
  MakeWindowWith(&book);
  MenuItem(*window, 0, "Start")->trigger();
  window->RecordScore(500, 2);
  window->SetMazeSeed(20270103);
  {
    ModalCatcher ending(AnswerYes);  // "End the current game?"
    MenuItem(*window, 0, "Random Mazes")->trigger();
  }
  window->RecordScore(900, 3);

  ASSERT_EQ(book.Table().Entries().size(), 1u);
  EXPECT_EQ(book.Table().Entries()[0].score, 500);
  EXPECT_FALSE(book.Table().Entries()[0].seed.has_value());
  HighScoreBook mazesBook(HighScoreBook::PathForSet(book.Path(), GameWindow::kRandomMazesScoreKey));
  ASSERT_EQ(mazesBook.Table().Entries().size(), 1u);
  EXPECT_EQ(mazesBook.Table().Entries()[0].score, 900);
  EXPECT_EQ(mazesBook.Table().Entries()[0].seed, 20270103u);
  EXPECT_TRUE(QFile::exists(dir.path() + "/highscores-.random-mazes.txt"));

  struct Shown {
    QString title, label, seedHeading, seed, score;
  };
  std::vector<Shown> shown;
  ModalCatcher catcher([&](QWidget* w) {
    if (auto* d = qobject_cast<HighScoresDialog*>(w))
      shown.push_back({d->windowTitle(), Control<QLabel>(*d, "setLabel")->text(), ShownScoreCell(*d, 0, 4),
                       ShownScoreCell(*d, 1, 4), ShownScoreCell(*d, 1, 2)});
    w->close();
  });
  MenuItem(*window, 0, "High Scores")->trigger();
  ASSERT_TRUE(WaitForBoxes(catcher));
  MenuItem(*window, 0, "Start")->trigger();
  MenuItem(*window, 0, "High Scores")->trigger();
  ASSERT_TRUE(WaitForBoxes(catcher, 2));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "High Scores: Random Mazes");
  EXPECT_EQ(shown[0].label, "Level set: Random Mazes");
  EXPECT_EQ(shown[0].seedHeading, "Seed");
  EXPECT_EQ(shown[0].seed, "20270103");
  EXPECT_EQ(shown[0].score, "900");
  // The set's table has no seed column: its fifth column is the date.
  EXPECT_EQ(shown[1].title, "High Scores");
  EXPECT_EQ(shown[1].seedHeading, "Date");
  EXPECT_EQ(shown[1].score, "500");
}

TEST(MazeOfTheDay, IsTheLocalDateAsEightDigits) {
  struct Case {
    QDate date;
    std::uint32_t seed;
  };
  const Case cases[] = {{QDate(2027, 1, 3), 20270103u}, {QDate(1999, 12, 31), 19991231u}, {QDate(1, 1, 1), 10101u},
                        {QDate(9999, 12, 31), 99991231u}, {QDate(10000, 1, 1), 0u},      {QDate(), 0u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(MazeOfTheDay(c.date), c.seed);
  }
}

}  // namespace
