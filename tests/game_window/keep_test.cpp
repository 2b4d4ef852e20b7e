// What the window keeps between runs and how it leaves and starts: remembered options, the
// high score table and its dialog (a hand-edited table too), pausing when minimised, and the
// audio device opened right after the first paint.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>

#include "game/keep/choice_store.h"
#include "game/keep/high_score_book.h"
#include "game/rules/transitions.h"
#include "game/window/high_scores_dialog.h"
#include "game_window_probe.h"
#include "shown_scores.h"
#include "window_fixture.h"
#include "tests/support/log_lines.h"
#include "tests/support/options_file.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;
using namespace munchy::game::ui;
using namespace munchy::game::keep;
using munchy::test::ShownNewestRow;
using munchy::test::ShownScoreCell;
using munchy::testing::CountLines;
using munchy::testing::GameWindowProbe;
using munchy::testing::OptionsFileName;

namespace {

// Exercises a GameWindow against real settings and score files and the fixture's audio object,
// reading back both the window's marks and what reached the disk. Stores go in through
// WindowStores, options first and scores second, and a null one means that nothing is kept there.
// Most tests call OpenSound through the probe, which opens the device without showing the window;
// the paint tests leave it out so that the window's own order of events is what they see. The last
// test needs no window: it feeds a score file written by hand straight to the dialog.
struct ChoiceCase {
  const char* name;
  bool stored;  // false: no settings file
  SoundChoices choices;
};

// Each row saves a pair, starts a window on it, then clicks Music and Sound FX once each and
// reloads the store after each click.
TEST_F(WindowTest, RememberedOptionsAreTakenAtStartAndEveryClickIsKept) {
  ChoiceStore store;
  const ChoiceCase cases[] = {
      {"no file: both on", false, {true, true}},
      {"effects off", true, {false, true}},
      {"music off", true, {true, false}},
      {"both off", true, {false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The clicks of the row before left a file behind, so without this the "no file" row and the
    // check that starting writes nothing would see that one.
    QFile::remove(OptionsFileName());
    if (c.stored) store.Save(c.choices);
    log.clear();
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{&store, nullptr});
    GameWindowProbe::OpenSound(*window);
    EXPECT_EQ(GameWindowProbe::OptionMark(*window, SoundFxOption), c.choices.soundFx);
    EXPECT_EQ(GameWindowProbe::OptionMark(*window, MusicOption), c.choices.music);
    EXPECT_EQ(session().sound.SoundFxOn, c.choices.soundFx);
    EXPECT_EQ(session().sound.MusicOn, c.choices.music);
    EXPECT_EQ(QFile::exists(OptionsFileName()), c.stored) << "starting writes nothing";
    // Each click is kept at once.
    MenuItem(*window, 1, "Music")->trigger();
    // For "effects off", {false, true}, this click stores {false, false} and the next one {true,
    // false}: a click changes its own half of the pair and leaves the other.
    EXPECT_EQ(store.Load(), (SoundChoices{c.choices.soundFx, !c.choices.music}));
    MenuItem(*window, 1, "Sound FX")->trigger();
    EXPECT_EQ(store.Load(), (SoundChoices{!c.choices.soundFx, !c.choices.music}));
    // Assigning the next row's window would build it before this one is destroyed, and two windows
    // would share the audio object for a moment.
    window.reset();
  }
  QFile::remove(OptionsFileName());
}

TEST_F(WindowTest, WithoutAudioDeviceTheRememberedOptionsStayUntouched) {
  ChoiceStore store;
  // A mixed pair, so that neither the both-off marks shown without a device nor the both-on
  // default could be saved over it unnoticed.
  store.Save({false, true});
  audio.OpenSucceeds = false;
  // Made before the sound is opened, because the failing device brings up a message box.
  ModalCatcher catcher;
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{&store, nullptr});
  GameWindowProbe::OpenSound(*window);
  ASSERT_EQ(catcher.seen.size(), 1u);
  EXPECT_FALSE(GameWindowProbe::OptionMark(*window, SoundFxOption));
  EXPECT_FALSE(GameWindowProbe::OptionMark(*window, MusicOption));
  // The marks are off for want of a device and not by the player's choice. Storing what is shown
  // would lose the remembered music setting for the next run on a machine with sound.
  MenuItem(*window, 1, "Music")->trigger();
  EXPECT_EQ(store.Load(), (SoundChoices{false, true}));
  // The window belongs to the fixture and would outlive the local store it was given a pointer to,
  // so it goes first.
  window.reset();
  QFile::remove(OptionsFileName());
}

TEST_F(WindowTest, AudioDeviceAndWaitingWorkComeRightAfterTheFirstPaint) {
  window = std::make_unique<GameWindow>(audio, folder.Folder());
  int dialogsMade = 0;
  // Work handed over before the paint is held back; the counter shows later that it ran exactly
  // once.
  window->AfterFirstPaint([&] { ++dialogsMade; });
  EXPECT_FALSE(audio.IsOpen) << "the window is created without waiting for the device";
  EXPECT_EQ(dialogsMade, 0);
  EXPECT_FALSE(MenuItem(*window, 1, "Sound FX")->isEnabled());
  EXPECT_FALSE(MenuItem(*window, 1, "Music")->isEnabled());
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Being exposed does not yet mean that the device is open, so the event loop is given up to two
  // seconds to get there.
  ASSERT_TRUE(QTest::qWaitFor([&] { return audio.IsOpen; }, 2000));
  EXPECT_TRUE(session().sound.SoundAvailable);
  EXPECT_TRUE(GameWindowProbe::OptionMark(*window, SoundFxOption));
  EXPECT_TRUE(GameWindowProbe::OptionMark(*window, MusicOption));
  EXPECT_TRUE(MenuItem(*window, 1, "Music")->isEnabled());
  EXPECT_EQ(dialogsMade, 1);
  window->AfterFirstPaint([&] { ++dialogsMade; });
  // No events are processed between the call and this check, so the work ran inside
  // AfterFirstPaint itself.
  EXPECT_EQ(dialogsMade, 2) << "once painted, at once";
  // The samples were loaded as before: six of them.
  EXPECT_EQ(CountLines(log, "Audio LoadSample*"), 6);
}

TEST_F(WindowTest, ClosedBeforeTheFirstPaintTheDeviceIsNeverOpened) {
  window = std::make_unique<GameWindow>(audio, folder.Folder());
  window.reset();
  EXPECT_FALSE(audio.IsOpen);
  // The destructor must not close a device that was never opened.
  EXPECT_EQ(CountLines(log, "Audio Close"), 0);
}

TEST_F(WindowTest, MinimisingPausesARunningGameAndOnlyPauseResumesIt) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // The state is set by hand, with no game started, so the timer has to be switched on separately
  // to match it.
  session().game.State = stPlaying;
  window->EnableGameTimer(true);
  // Qt delivers the state change to the widget within this call, which is why the checks need no
  // wait.
  window->setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(session().game.State, stSuspended);
  EXPECT_TRUE(GameWindowProbe::PauseMark(*window));
  EXPECT_FALSE(GameWindowProbe::GameTimer(*window).isActive());
  window->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(session().game.State, stSuspended) << "coming back does not resume";
  MenuItem(*window, 0, "Pause")->trigger();
  EXPECT_EQ(session().game.State, stPlaying);
  EXPECT_FALSE(GameWindowProbe::PauseMark(*window));
  EXPECT_TRUE(GameWindowProbe::GameTimer(*window).isActive());
  // Pause set the timer going again; it is stopped so that no tick runs a game that has no level.
  window->EnableGameTimer(false);
  session().game.State = stIdle;
}

TEST_F(WindowTest, FinishedGamesFillTheHighScoreTableWithTheNewestMarked) {
  QTemporaryDir dir;
  HighScoreBook book(dir.path() + "/highscores.txt");
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, &book});
  GameWindowProbe::OpenSound(*window);
  window->RecordScore(1200, 3);
  window->RecordScore(400, 1);
  window->RecordScore(1200, 2);  // ties the best: goes below it
  ASSERT_EQ(book.Table().Entries().size(), 3u);
  std::vector<std::vector<QString>> shown;
  int marked = -1;
  QString name;
  // The cells are read in the callback, while the box is still open. A box of another kind is
  // closed as well, so that it fails the later checks instead of holding up the test.
  ModalCatcher catcher([&](QWidget* w) {
    auto* d = qobject_cast<HighScoresDialog*>(w);
    if (d) {
      for (int r = 1; r <= 3; ++r)
        shown.push_back({ShownScoreCell(*d, r, 0), ShownScoreCell(*d, r, 2), ShownScoreCell(*d, r, 3)});
      marked = ShownNewestRow(*d);
      name = ShownScoreCell(*d, 1, 1);
    }
    w->close();
  });
  MenuItem(*window, 0, "High Scores")->trigger();
  ASSERT_TRUE(WaitForBoxes(catcher));
  ASSERT_EQ(catcher.seen.size(), 1u);
  EXPECT_EQ(catcher.seen[0].title, "High Scores");
  const std::vector<std::vector<QString>> expected = {{"1.", "1200", "3"}, {"2.", "1200", "2"}, {"3.", "400", "1"}};
  EXPECT_EQ(shown, expected);
  // The last score recorded is the 1200 of level 2, which sits in row 2 under the equal and older
  // 1200.
  EXPECT_EQ(marked, 2);
  EXPECT_FALSE(name.isEmpty()) << "the player's name";
  // The file holds the same table for the next run.
  HighScoreBook again(book.Path());
  // The first book is still alive here, so the scores were written as they were recorded and not
  // when the book was destroyed.
  EXPECT_EQ(again.Table().Entries(), book.Table().Entries());
}

TEST_F(WindowTest, BrokenScoresFileIsToldOnceAndKeptUntilTheNextScore) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/highscores.txt";
  {
    // The inner scope closes the file, and so flushes it, before the book reads it.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a table");
  }
  HighScoreBook book(path);
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, &book});
  GameWindowProbe::OpenSound(*window);
  ModalCatcher catcher;
  MenuItem(*window, 0, "High Scores")->trigger();
  // The first opening brings two boxes, the message and then the table; the second adds only the
  // table, which makes three.
  ASSERT_TRUE(WaitForBoxes(catcher, 2));
  MenuItem(*window, 0, "High Scores")->trigger();
  ASSERT_TRUE(WaitForBoxes(catcher, 3));
  ASSERT_EQ(catcher.seen.size(), 3u) << "the message once, then the table twice";
  EXPECT_EQ(catcher.seen[0].title, "Gulpo");
  EXPECT_TRUE(catcher.seen[0].text.contains(path));
  EXPECT_EQ(catcher.seen[1].title, "High Scores");
  EXPECT_EQ(catcher.seen[2].title, "High Scores");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "not a table");
  f.close();
  window->RecordScore(300, 1);
  EXPECT_EQ(catcher.seen.size(), 3u) << "already told";
  QFile bak(path + ".bak");
  ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
  // The first new score replaces the unreadable file, and its old bytes move to the .bak copy. The
  // new table therefore starts with that one score.
  EXPECT_EQ(bak.readAll(), "not a table");
  EXPECT_EQ(HighScoreBook(path).Table().Entries().size(), 1u);
}

}  // namespace

namespace {

// The random mazes' table edited by hand past what the game writes: a 200-letter name, levels
// of -5 and 2147483647, and an entry dated with no date. The box stays within a 1280-pixel
// screen, shows only levels a game can reach, and marks as newest an entry with a date.
TEST(HighScoresBox, AHandEditedTableIsShownWithinTheWritersLimits) {
  QTemporaryDir dir;
  const QString path = HighScoreBook::PathForSet(dir.path() + "/highscores.txt", GameWindow::kRandomMazesScoreKey);
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Gulpo high scores 1\n"
               "9000\t3\t2026-01-01T10:00:00.000\t" + QByteArray(200, 'W') + "\t7\n"
               "8000\t-5\t2026-01-02T10:00:00.000\tlow\t7\n"
               "7000\t2147483647\t2026-01-03T10:00:00.000\thigh\t7\n"
               "6000\t4\tnot a date at all\tnever\t7\n"
               "5000\t2\t2026-01-04T10:00:00.000\tann\t7\n");
  }
  HighScoreBook book(path);
  HighScoresDialog box;
  box.NameSet("Random Mazes", false);
  int width = 0, marked = -1;
  std::vector<QString> levels;
  QRect ok, within;
  ModalCatcher catcher([&](QWidget* w) {
    width = w->width();
    marked = ShownNewestRow(box);
    // Column 3 is the level; the first row without one ends the table.
    for (int row = 1; !ShownScoreCell(box, row, 3).isEmpty(); ++row) levels.push_back(ShownScoreCell(box, row, 3));
    auto* button = w->findChild<QPushButton*>("okButton");
    // A widget's own geometry is relative to its parent, so the button's corner is mapped to the
    // dialog before the two rectangles are compared.
    ok = QRect(button->mapTo(w, QPoint(0, 0)), button->size());
    within = w->rect();
    if (const char* shots = std::getenv("MUNCHY_SCREENSHOT_DIR"))
      w->grab().save(QString(shots) + "/high_scores_hand_edited.png");
    w->close();
  });
  QWidget owner;
  // Capturing starts after the book is made, so the complaints looked for below are those written
  // from the opening of the table on.
  testing::internal::CaptureStderr();
  box.OpenTable(book.Table(), owner);
  ASSERT_TRUE(QTest::qWaitFor([&] { return catcher.seen.size() == 1 && !box.isVisible(); }, 5000));
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_EQ(catcher.seen.size(), 1u);
  EXPECT_LE(width, 1280) << "the long name pushed Score, Level and OK off the screen";
  EXPECT_TRUE(within.contains(ok));
  // Of the five entries, those with level -5, level 2147483647 and no real date are left out. The
  // 9000 and the 5000 remain, with levels 3 and 2, and the 5000 of 4 January is the newer, in row
  // 2.
  EXPECT_EQ(levels, (std::vector<QString>{"3", "2"}));
  EXPECT_EQ(marked, 2) << "the newest entry with a date";
  for (const char* line : {"line 2: the name", "line 3: the level -5", "line 4: the level 2147483647",
                           "line 5: \"not a date at all\" is not a date"})
    EXPECT_NE(said.find(line), std::string::npos) << line << " in " << said;
}

}  // namespace
