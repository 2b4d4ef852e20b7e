// Level sets in the game window and on its command line: --levels and --first-level, the set a
// run starts with, Game > Level Set... listing the sets and choosing one for Game > Start, its
// Install... button, and the high score table of each set.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QThread>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "game/keep/choice_store.h"
#include "game/keep/high_score_book.h"
#include "game/window/command_line.h"
#include "game/window/high_scores_dialog.h"
#include "game/rules/level_sets.h"
#include "game/window/level_set_dialog.h"
#include "game/window/starting_set.h"
#include "bidi_controls.h"
#include "level/set_folder.h"
#include "shown_scores.h"
#include "window_fixture.h"
#include "game_window_probe.h"
#include "tests/support/options_file.h"

using namespace munchy::level;
using namespace munchy::game;
using namespace munchy::game::ui;
using namespace munchy::game::keep;
using munchy::test::ShownScoreCell;
using munchy::testing::GameWindowProbe;
using munchy::testing::OptionsFileName;

namespace {

namespace fs = std::filesystem;

// Whether a row of the Level Set dialog's list still says "checking..." where its verdict goes:
// the checks of its levels are not all in.
bool ShowsChecking(const LevelSetDialog& dialog) {
  // A dialog without the list counts as having nothing pending, so a wait on this function ends at
  // once instead of running into its time limit.
  const auto* list = dialog.findChild<QTreeWidget*>("setList");
  if (!list) return false;
  // Column 3 is the verdict, after the name, the author and the number of levels. One row still
  // pending is enough, so the scan stops at the first.
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (list->topLevelItem(i)->text(3) == "checking...") return true;
  return false;
}

// Gives each test a fresh temporary folder with one path of each kind the command line may be
// handed: a two-level set, a one-level set, a folder without levels and plain files. Nothing here
// opens a window.
class CommandLineSets : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no case is judged against
    // paths that were never made.
    ASSERT_TRUE(dir.isValid());
    WriteLevelSet(Path("two"), 2);
    WriteLevelSet(Path("one"), 1);
    fs::create_directories(Path("empty"));
    std::ofstream(Path("file")) << "x";
    // The picture and data file for --level. Their content is no real level; the cases that name
    // them are to be refused for the options they combine.
    std::ofstream(Path("maze.jpg")) << "x";
    std::ofstream(Path("maze.dat")) << "x";
  }
  // Path("") gives the folder itself with a slash at its end, the form in which the starting set
  // test passes it as the folder of the user's sets.
  std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
  QTemporaryDir dir;
};

// Runs a table of argument lists through ReadGameCommandLine. For a refused line the table holds
// only a part of the message, so the wording round it can change without breaking a case.
TEST_F(CommandLineSets, LevelsAndFirstLevel) {
  struct Case {
    const char* name;
    QStringList arguments;
    GameCommandLine::Outcome outcome;
    std::string levelSet;
    // Compared only where the outcome is Play; in the rows that end in Exit the number is a
    // filler.
    int firstLevel;
    std::string errHas;
  };
  // Has no slash at its end, while the cases expect "two/": the reader adds the slash, and the
  // second case shows that one already there is not doubled.
  const QString two = QString::fromStdString(Path("two"));
  const Case cases[] = {
      {"a set", {"--levels", two}, GameCommandLine::Play, Path("two/"), 1, ""},
      {"a set with its slash", {"--levels", two + "/"}, GameCommandLine::Play, Path("two/"), 1, ""},
      {"a set from level 2", {"--levels", two, "--first-level", "2"}, GameCommandLine::Play, Path("two/"), 2, ""},
      {"first level with =", {"--levels=" + two, "--first-level=1"}, GameCommandLine::Play, Path("two/"), 1, ""},
      {"past the set's last level", {"--levels", two, "--first-level", "3"}, GameCommandLine::Exit, "", 1,
       "--first-level 3 is no level of the set: it has levels 1 to 2"},
      {"past a one-level set",
       {"--levels", QString::fromStdString(Path("one")), "--first-level", "2"},
       GameCommandLine::Exit, "", 1, "it has only level 1"},
      {"level zero", {"--levels", two, "--first-level", "0"}, GameCommandLine::Exit, "", 1, "from 1, not \"0\""},
      {"negative", {"--first-level", "-1"}, GameCommandLine::Exit, "", 1, "not \"-1\""},
      {"not a number", {"--first-level", "two"}, GameCommandLine::Exit, "", 1, "not \"two\""},
      {"no number", {"--first-level"}, GameCommandLine::Exit, "", 1, "Missing value"},
      {"first level alone waits for the set", {"--first-level", "7"}, GameCommandLine::Play, "", 7, ""},
      {"one level from level 2",
       {"--level", QString::fromStdString(Path("maze.jpg")), "--first-level", "2"},
       GameCommandLine::Exit, "", 1, "it has only level 1"},
      {"no such folder", {"--levels", QString::fromStdString(Path("none"))}, GameCommandLine::Exit, "", 1,
       "\"" + Path("none") + "\" does not exist"},
      {"a file", {"--levels", QString::fromStdString(Path("file"))}, GameCommandLine::Exit, "", 1, "is not a folder"},
      {"no level in it", {"--levels", QString::fromStdString(Path("empty"))}, GameCommandLine::Exit, "", 1,
       "holds no level"},
      {"empty path", {"--levels", ""}, GameCommandLine::Exit, "", 1, "needs the path of a level set"},
      {"no path", {"--levels"}, GameCommandLine::Exit, "", 1, "Missing value"},
      {"a set and a level", {"--levels", two, "--level", QString::fromStdString(Path("maze.jpg"))},
       GameCommandLine::Exit, "", 1, "cannot be given together"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list starts with the program's name, as QCoreApplication::arguments() does, so the
    // options under test begin at the second entry.
    const GameCommandLine got = ReadGameCommandLine(QStringList{"Munchy"} + c.arguments);
    EXPECT_EQ(got.outcome, c.outcome);
    EXPECT_EQ(got.exitCode, c.outcome == GameCommandLine::Exit ? kMisuseExitCode : 0);
    EXPECT_EQ(got.levelSet, c.levelSet);
    if (c.outcome == GameCommandLine::Play) {
      EXPECT_EQ(got.firstLevel, c.firstLevel);
    }
    EXPECT_NE(got.err.find(c.errHas), std::string::npos) << got.err;
    EXPECT_TRUE(got.out.empty());
  }
}

// Checks which set a run starts with, given the command line and the name remembered from the last
// run, and then how the first level asked for is held against the number of levels found.
TEST_F(CommandLineSets, TheStartingSetAndItsFirstLevel) {
  const std::string users = Path("");
  GameCommandLine given;
  given.levelSet = Path("one/");
  struct Case {
    const char* name;
    GameCommandLine command;
    std::string remembered;
    StartingSet want;
  };
  // A set named on the command line wins: with "one/" given and "two" remembered, the result is
  // "one/" with the key "one". For a temporary folder /tmp/abc the last remembered name is
  // "../abc", which joined to the users' folder names a folder that does exist, and still it must
  // not be taken.
  const Case cases[] = {
      {"nothing remembered: the game's own", {}, "", {}},
      {"the set chosen last", {}, "two", {Path("two/"), "two"}},
      {"--levels over the one chosen last", given, "two", {Path("one/"), "one"}},
      {"a remembered set that is gone", {}, "gone", {}},
      {"a remembered set without levels", {}, "empty", {}},
      {"a remembered name reaching elsewhere", {}, "../" + fs::path(Path("")).parent_path().filename().string(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StartingSet got = StartingLevelSet(c.command, c.remembered, users);
    EXPECT_EQ(got.dir, c.want.dir);
    EXPECT_EQ(got.key, c.want.key);
  }
  // --first-level against the set found: within it, the command stands; past it, misuse.
  for (int first : {1, 2, 3}) {
    SCOPED_TRACE(first);
    // Made anew in each round, because CheckFirstLevel changes the command in place and an Exit
    // from one round would otherwise carry into the next.
    GameCommandLine command;
    command.firstLevel = first;
    CheckFirstLevel(command, 2);
    EXPECT_EQ(command.outcome, first <= 2 ? GameCommandLine::Play : GameCommandLine::Exit);
  }
  // No levels found at all (the game's data missing): the window still opens and says so.
  GameCommandLine plain;
  CheckFirstLevel(plain, 0);
  EXPECT_EQ(plain.outcome, GameCommandLine::Play);
}

// Fills the user's folder of level sets with two sound sets and a broken one, and the game's
// folder with the sprites needed for a start. ChooseRow works the Level Set dialog from inside its
// modal loop and leaves what it saw in the members below, for the test to check after the dialog
// has closed.
class LevelSetWindow : public WindowTest {
 protected:
  void SetUp() override {
    users = UserSetsDir();
    // Must hold before anything is written or removed: the names are appended straight to this
    // path, so with an empty one "castles" would be a folder in the working directory.
    ASSERT_FALSE(users.empty());
    fs::remove_all(users);
    // The third argument becomes the set's description. Caves gets none, so its row shows the
    // folder's name and no author.
    WriteLevelSet(users + "castles", 2, "name=Castles\nauthor=Ann\ntext=Two towers.\n");
    WriteLevelSet(users + "caves", 1);
    WriteLevelSet(users + "broken", 1);
    // Opening the stream empties the data file that WriteLevelSet just wrote. The set still counts
    // one level, but the check of that level finds a problem.
    std::ofstream(users + "broken/grid1.dat") << "tune.mod\n";
    // Sprites and sounds for a start.
    struct Sprite {
      const char* name;
      int w, h;
    };
    for (const Sprite& s : {Sprite{"mun.bmp", 128, 64}, Sprite{"ghost.bmp", 128, 32}, Sprite{"bghost.bmp", 128, 32},
                            Sprite{"dot.bmp", 24, 24}, Sprite{"pdot.bmp", 24, 24}})
      folder.WritePicture(s.name, s.w, s.h, QColor(200, 200, 0));
    // Clears a choice left by an earlier run, which a ChoiceStore would otherwise hand to the
    // window as the set remembered.
    QFile::remove(OptionsFileName());
  }
  void TearDown() override {
    WindowTest::TearDown();
    // The tests compare the whole list of sets, so a folder left behind here would show as an
    // extra row elsewhere.
    fs::remove_all(users);
    QFile::remove(OptionsFileName());
  }

  // Chooses the row whose set has this name in the dialog and presses OK; notes the rows.
  std::function<void(QWidget*)> ChooseRow(const QString& name) {
    // The name is captured by value, because the function returned is called long after ChooseRow
    // has ended.
    return [this, name](QWidget* w) {
      auto* dialog = qobject_cast<LevelSetDialog*>(w);
      if (!dialog) {
        // Another window, such as an error message, is closed so that its modal loop ends and the
        // test fails on its checks instead of hanging.
        w->close();
        return;
      }
      // The levels are checked off the GUI thread: the verdicts come while the dialog shows.
      EXPECT_TRUE(QTest::qWaitFor([dialog] { return !ShowsChecking(*dialog); }, 10000));
      auto* list = Control<QTreeWidget>(*dialog, "setList");
      rows.clear();
      for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList row;
        for (int c = 0; c < 4; ++c) row << list->topLevelItem(i)->text(c);
        rows.push_back(row);
        // Compares the name shown, so "Castles" and not the folder's "castles". With no match the
        // dialog keeps the row it had chosen itself.
        if (row[0] == name) list->setCurrentItem(list->topLevelItem(i));
      }
      installVisible = Control<QPushButton>(*dialog, "installButton")->isVisibleTo(dialog);
      // Read only after the row is chosen, since the button follows the row: it is off for a set
      // with 0 levels. Clicking a disabled button does nothing, hence the way out through Cancel
      // below.
      okEnabled = Control<QPushButton>(*dialog, "okButton")->isEnabled();
      if (okEnabled)
        Control<QPushButton>(*dialog, "okButton")->click();
      else
        Control<QPushButton>(*dialog, "cancelButton")->click();
    };
  }

  std::string users;
  std::vector<QStringList> rows;
  // Starts as the opposite of what the first test expects, so that test cannot pass on a value the
  // dialog never set.
  bool installVisible = true;
  bool okEnabled = false;
};

// Follows one choice from the dialog into the window, the options file and the game, then opens
// the dialog a second time to see that a set without levels leaves all of it unchanged.
TEST_F(LevelSetWindow, TheDialogListsTheSetsAndTheChoiceIsPlayedAndKept) {
  ChoiceStore choices;
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{&choices, nullptr});
  GameWindowProbe::OpenSound(*window);
  {
    // The catcher has to be in place before the trigger, because the trigger does not return until
    // the dialog has been closed.
    ModalCatcher catcher(ChooseRow("Castles"));
    MenuItem(*window, 0, "Level Set...")->trigger();
    ASSERT_EQ(catcher.seen.size(), 1u);
    EXPECT_EQ(catcher.seen[0].title, "Level Set");
  }
  // The game's own set comes first; the user's sets follow in the order of their folder names:
  // broken, castles, caves.
  const std::vector<QStringList> listed = {
      {"Gulpo", "", "0", "no levels"},
      {"broken", "", "1", "problems"},
      {"Castles", "Ann", "2", "clean"},
      {"caves", "", "1", "clean"},
  };
  EXPECT_EQ(rows, listed);
  EXPECT_FALSE(installVisible) << "no installer given";
  // The key is the folder's name, not the name in the description. It is what the options file
  // keeps and what the high score file of the set is found by.
  EXPECT_EQ(GameWindowProbe::LevelSetKey(*window), "castles");
  EXPECT_EQ(choices.LevelSet(), "castles") << "remembered for the next run";
  // With no game running the choice takes effect at once: folder and level count have changed
  // before Start is pressed.
  EXPECT_EQ(session().folders.LevelsDir, users + "castles/");
  EXPECT_EQ(session().game.LevelCount, 2);

  {
    ModalCatcher errors;
    MenuItem(*window, 0, "Start")->trigger();
    EXPECT_EQ(session().game.State, stPlaying);
    EXPECT_EQ(session().game.Level, 1);
    // The text after << is evaluated only when the check fails, which is when seen has an entry,
    // so seen[0] is there to be read.
    EXPECT_TRUE(errors.seen.empty()) << errors.seen[0].text.toStdString();
  }

  // Cancel keeps the choice; a set without levels cannot be chosen.
  {
    ModalCatcher catcher(ChooseRow("Gulpo"));
    MenuItem(*window, 0, "Level Set...")->trigger();
  }
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(GameWindowProbe::LevelSetKey(*window), "castles");
  EXPECT_EQ(session().game.State, stPlaying) << "the game was held while the dialog showed, then went on";
}

// While a game runs, a choice is only noted: the folder and the level count stay those of caves, 1
// level, and change to those of castles, 2 levels, at the next Start.
TEST_F(LevelSetWindow, ASetChosenDuringAGameIsPlayedFromTheNextStart) {
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{});
  GameWindowProbe::OpenSound(*window);
  // Given without a slash at its end; the folder the session then holds has one.
  window->UseLevelSet(users + "caves", "caves");
  MenuItem(*window, 0, "Start")->trigger();
  ASSERT_EQ(session().game.State, stPlaying);
  {
    ModalCatcher catcher(ChooseRow("Castles"));
    MenuItem(*window, 0, "Level Set...")->trigger();
  }
  EXPECT_EQ(session().folders.LevelsDir, users + "caves/") << "the running game plays on in its set";
  EXPECT_EQ(session().game.LevelCount, 1);
  MenuItem(*window, 0, "Start")->trigger();
  EXPECT_EQ(session().folders.LevelsDir, users + "castles/");
  EXPECT_EQ(session().game.LevelCount, 2);
}

TEST_F(LevelSetWindow, TheInstallButtonRunsTheWorkGivenAndTheListIsReadAgain) {
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{});
  GameWindowProbe::OpenSound(*window);
  int installs = 0;
  // Giving an installer is what makes the button show; the first test, which gives none, finds it
  // hidden. This one writes a three-level set, as a real install would.
  window->SetInstaller([&](QWidget& parent) {
    ++installs;
    EXPECT_NE(qobject_cast<LevelSetDialog*>(&parent), nullptr) << "over the dialog";
    WriteLevelSet(users + "dunes", 3, "name=Dunes\n");
  });
  ModalCatcher catcher([&](QWidget* w) {
    auto* dialog = qobject_cast<LevelSetDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Control<QPushButton>(*dialog, "installButton")->isVisibleTo(dialog));
    // Taken before the click, which returns only after the installer has run and the list has been
    // read again. The new set is the last one because "dunes" sorts after "caves".
    const std::size_t listed = dialog->Sets().size();
    Control<QPushButton>(*dialog, "installButton")->click();
    EXPECT_EQ(dialog->Sets().size(), listed + 1);
    EXPECT_EQ(dialog->Sets().back().description.name, "Dunes");
    EXPECT_EQ(dialog->Sets().back().levels, 3);
    Control<QPushButton>(*dialog, "cancelButton")->click();
  });
  MenuItem(*window, 0, "Level Set...")->trigger();
  EXPECT_EQ(installs, 1);
}

// A score made in a chosen set must go to that set's own file, and the High Scores window must
// show the table of the set in use, under its name.
TEST_F(LevelSetWindow, EachSetKeepsItsOwnHighScoresAndTheTableNamesIt) {
  QTemporaryDir dir;
  HighScoreBook book(dir.path() + "/highscores.txt");
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, &book});
  GameWindowProbe::OpenSound(*window);
  window->UseLevelSet(users + "castles", "castles");
  MenuItem(*window, 0, "Start")->trigger();
  window->RecordScore(700, 2);
  EXPECT_TRUE(book.Table().Entries().empty()) << "the game's own table is left alone";
  // A second book opened on the path derived from the main table's path and the set's key: it sees
  // the score only if the window has already written it to disk.
  HighScoreBook castles(HighScoreBook::PathForSet(book.Path(), "castles"));
  ASSERT_EQ(castles.Table().Entries().size(), 1u);
  EXPECT_EQ(castles.Table().Entries()[0].score, 700);

  // The texts are copied out while the dialog is open, since it is closed before the test compares
  // them.
  struct Shown {
    QString title, label, score;
  };
  std::vector<Shown> shown;
  ModalCatcher catcher([&](QWidget* w) {
    if (auto* d = qobject_cast<HighScoresDialog*>(w))
      shown.push_back({d->windowTitle(), Control<QLabel>(*d, "setLabel")->text(), ShownScoreCell(*d, 1, 2)});
    w->close();
  });
  MenuItem(*window, 0, "High Scores")->trigger();
  // The boxes are waited for here instead of being counted straight after the trigger. The catcher
  // counts both openings, hence the 2 in the second wait.
  ASSERT_TRUE(WaitForBoxes(catcher));
  window->UseLevelSet("", "");
  MenuItem(*window, 0, "High Scores")->trigger();
  ASSERT_TRUE(WaitForBoxes(catcher, 2));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "High Scores: Castles");
  EXPECT_EQ(shown[0].label, "Level set: Castles");
  EXPECT_EQ(shown[0].score, "700");
  EXPECT_EQ(shown[1].title, "High Scores");
  EXPECT_EQ(shown[1].label, "Level set: Gulpo");
  EXPECT_EQ(shown[1].score, "");
}

}  // namespace

namespace {

// Stands in for the check of one level: notes the level and whether the GUI thread checked it,
// holds the check while `held` is set (ten seconds at most), then checks as the game does.
struct CheckWatch {
  // Guards levels and onGuiThread, which the checking thread writes while the test reads. All
  // members are static because the window is handed a plain function, which has no object to keep
  // them in.
  static inline std::mutex mutex;
  static inline std::vector<std::string> levels;  // "folder/N"
  static inline int onGuiThread = 0;
  static inline std::atomic<bool> held{false};
  // Set by Reset on the thread that runs the test, which is the GUI thread; Check compares its own
  // thread with it.
  static inline QThread* gui = nullptr;

  // The statics outlive each test, so without this the counts of one test would run on into the
  // next. It must come before the window opens its dialog.
  static void Reset() {
    const std::lock_guard<std::mutex> lock(mutex);
    levels.clear();
    onGuiThread = 0;
    held = false;
    gui = QThread::currentThread();
  }
  static std::size_t Count() {
    const std::lock_guard<std::mutex> lock(mutex);
    return levels.size();
  }
  static std::string Check(const std::string& dir, int n) {
    // Waits without the lock, so Count can be called while a check is held. The level is noted
    // only after the wait: a held check is not in the count yet.
    for (int i = 0; held && i < 1000; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    {
      const std::lock_guard<std::mutex> lock(mutex);
      // The folder ends in a slash, so parent_path only strips it: for ".../castles/" and level 2
      // the entry is "castles/2".
      levels.push_back(fs::path(dir).parent_path().filename().string() + "/" + std::to_string(n));
      if (QThread::currentThread() == gui) ++onGuiThread;
    }
    return LevelTrouble(dir, n);
  }
};

// Adds to the window fixture a watch on each level check: CheckWatch stands in for the real check,
// so a test can hold the checking thread, let it go, and see which levels it took and in what
// order.
class LevelSetChecks : public LevelSetWindow {
 protected:
  void SetUp() override {
    LevelSetWindow::SetUp();
    CheckWatch::Reset();
  }
  void TearDown() override {
    // Comes first, so that a check still held when a test fails does not sit out its ten seconds
    // while the window and folders are being removed.
    CheckWatch::held = false;
    LevelSetWindow::TearDown();
  }

  // Opens Game > Level Set..., hands the dialog to look, then cancels it.
  void Open(const std::function<void(LevelSetDialog&)>& look) {
    ModalCatcher catcher([&](QWidget* w) {
      auto* dialog = qobject_cast<LevelSetDialog*>(w);
      // An ASSERT that fails inside look returns from look alone, so the close below still runs
      // and the menu's trigger can return.
      if (dialog) look(*dialog);
      w->close();
    });
    MenuItem(*window, 0, "Level Set...")->trigger();
    ASSERT_EQ(catcher.seen.size(), 1u);
  }
  // Copies the four columns as text, so the rows can still be compared after the dialog is gone.
  static std::vector<QStringList> Rows(const LevelSetDialog& dialog) {
    auto* list = Control<QTreeWidget>(dialog, "setList");
    std::vector<QStringList> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      QStringList row;
      for (int c = 0; c < 4; ++c) row << list->topLevelItem(i)->text(c);
      rows.push_back(row);
    }
    return rows;
  }
  static bool WaitForVerdicts(const LevelSetDialog& dialog) {
    return QTest::qWaitFor([&dialog] { return !ShowsChecking(dialog); }, 10000);
  }
  void MakeWindow() {
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{});
    GameWindowProbe::OpenSound(*window);
    // Must follow the window's making and precede the first opening of the dialog, or levels would
    // be checked without being counted.
    GameWindowProbe::UseLevelChecks(*window, {CheckWatch::Check});
  }

  const std::vector<QStringList> checked = {
      {"Gulpo", "", "0", "no levels"},
      {"broken", "", "1", "problems"},
      {"Castles", "Ann", "2", "clean"},
      {"caves", "", "1", "clean"},
  };
};

// Checking a set decodes every level's picture: some tens of milliseconds a level, seconds for a
// large set, minutes for a hostile one. The list shows at once, the levels are checked on
// another thread and the verdicts are filled in as they come.
TEST_F(LevelSetChecks, TheListShowsAtOnceAndNoLevelIsCheckedOnTheGuiThread) {
  MakeWindow();
  // Set before the dialog opens, so that no verdict can arrive ahead of the first comparison.
  CheckWatch::held = true;
  Open([&](LevelSetDialog& dialog) {
    // The set with 0 levels has nothing to check, so its verdict stands from the start.
    const std::vector<QStringList> listed = {
        {"Gulpo", "", "0", "no levels"},
        {"broken", "", "1", "checking..."},
        {"Castles", "Ann", "2", "checking..."},
        {"caves", "", "1", "checking..."},
    };
    EXPECT_EQ(Rows(dialog), listed) << "listed while the first check is held";
    EXPECT_TRUE(ShowsChecking(dialog));
    auto* list = Control<QTreeWidget>(dialog, "setList");
    // Row 1 is the broken set. It is chosen while its verdict is pending, to see that the text
    // below the list is filled in without choosing the row again.
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_EQ(Control<QLabel>(dialog, "setText")->text(), "") << "no verdict yet";
    EXPECT_TRUE(Control<QPushButton>(dialog, "okButton")->isEnabled()) << "a set with levels can be chosen at once";

    CheckWatch::held = false;
    ASSERT_TRUE(WaitForVerdicts(dialog));
    EXPECT_EQ(Rows(dialog), checked);
    // The row chosen shows its verdict when it comes.
    EXPECT_TRUE(Control<QLabel>(dialog, "setText")->text().startsWith("Not clean: level 1: "))
        << Control<QLabel>(dialog, "setText")->text().toStdString();
    EXPECT_TRUE(list->topLevelItem(1)->toolTip(3).contains("level 1: "));
    EXPECT_TRUE(list->topLevelItem(2)->toolTip(3).isEmpty());
    // Sets() is in the order of the rows, so 1 is broken and 2 is Castles.
    EXPECT_FALSE(dialog.Sets()[1].clean);
    EXPECT_TRUE(dialog.Sets()[2].clean);
  });
  // Read without the lock: all verdicts are in by now, so no check is still writing.
  EXPECT_EQ(CheckWatch::onGuiThread, 0);
  EXPECT_EQ(CheckWatch::Count(), 4u) << "broken/1, castles/1 and 2, caves/1";
}

// What was learnt of each level is kept with its files' size and modification time: the list
// opened again checks nothing, and a level whose file changed, in size or only in time, is
// checked again (and only that level).
TEST_F(LevelSetChecks, ALevelIsCheckedAgainOnlyWhenItsFilesChange) {
  MakeWindow();
  Open([&](LevelSetDialog& dialog) { ASSERT_TRUE(WaitForVerdicts(dialog)); });
  ASSERT_EQ(CheckWatch::Count(), 4u);

  // The steps run in order in one window and build on each other: the third mends what the second
  // broke. The levels expected are compared in order too.
  struct Step {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> checkedNow;
    const char* castlesVerdict;
  };
  const Step steps[] = {
      {"nothing changed", [] {}, {}, "clean"},
      {"castles' level 2 data broken",
       [&] { std::ofstream(users + "castles/grid2.dat", std::ios::binary | std::ios::trunc) << "tune.mod\n"; },
       {"castles/2"}, "problems"},
      {"castles' level 2 put right: same size, later time",
       [&] {
         // Writes both levels of the set anew, which is why castles/1 is expected to be checked
         // again beside castles/2.
         WriteLevelSet(users + "castles", 2, "name=Castles\nauthor=Ann\ntext=Two towers.\n");
         // Moves the time on by whole seconds, so that it differs from the old one even where the
         // file system keeps coarse times.
         fs::last_write_time(users + "castles/grid2.jpg",
                             fs::last_write_time(users + "castles/grid2.jpg") + std::chrono::seconds(5));
       },
       {"castles/1", "castles/2"}, "clean"},
      {"caves' picture touched, nothing else", [&] {
         const fs::path picture = users + "caves/grid1.jpg";
         fs::last_write_time(picture, fs::last_write_time(picture) + std::chrono::seconds(7));
       },
       {"caves/1"}, "clean"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    // The entries from this index on are the checks of this opening. The list grows from 4 to 4,
    // 5, 7 and 8 over the four steps.
    const std::size_t before = CheckWatch::Count();
    std::vector<QStringList> rows;
    Open([&](LevelSetDialog& dialog) {
      ASSERT_TRUE(WaitForVerdicts(dialog));
      rows = Rows(dialog);
    });
    std::vector<std::string> now;
    {
      const std::lock_guard<std::mutex> lock(CheckWatch::mutex);
      now.assign(CheckWatch::levels.begin() + static_cast<std::ptrdiff_t>(before), CheckWatch::levels.end());
    }
    EXPECT_EQ(now, step.checkedNow);
    ASSERT_EQ(rows.size(), 4u);
    // Row 2 is Castles, column 3 its verdict.
    EXPECT_EQ(rows[2][3], step.castlesVerdict);
  }
}

// Closing the dialog drops the sets not yet checked; what was learnt is kept for the next
// opening, which finishes the work.
TEST_F(LevelSetChecks, ClosingTheDialogStopsTheChecks) {
  MakeWindow();
  CheckWatch::held = true;
  // Open closes the dialog while the first check is still held, and only then is the hold lifted
  // below.
  Open([](LevelSetDialog& dialog) { EXPECT_TRUE(ShowsChecking(dialog)); });
  CheckWatch::held = false;
  // Handles events for a while, giving a thread that had not stopped the time to take further
  // levels and so fail the next check.
  QTest::qWait(300);
  EXPECT_LE(CheckWatch::Count(), 1u) << "only the level under way when the dialog closed";
  Open([&](LevelSetDialog& dialog) {
    ASSERT_TRUE(WaitForVerdicts(dialog));
    EXPECT_EQ(Rows(dialog), checked);
  });
  // Counts both openings together: a level that finished after the dialog closed is remembered and
  // not checked a second time.
  EXPECT_EQ(CheckWatch::Count(), 4u) << "no level checked twice";
}

// A set's files come from strangers: its name, author and text and its folder's name are shown
// as plain text, word for word, on one line each; nothing in them is taken for markup (a
// heading, a colour, a picture loaded from the disk), and a long text stays within the dialog.
TEST_F(LevelSetChecks, TextFromASetsFilesIsShownAsPlainText) {
  // A real picture on the disk, in a colour the dialog is not expected to use, so that markup
  // taken at its word would leave green pixels to count.
  QImage green(200, 120, QImage::Format_RGB32);
  green.fill(QColor(0, 255, 0));
  const std::string png = users + "green.png";
  ASSERT_TRUE(green.save(QString::fromStdString(png), "PNG"));
  const std::string name = "<h2 style=\"color:#00ff00\">Evil</h2><img src=\"" + png + "\">";
  const std::string text = "<font color=#00ff00>GREEN</font><img src=\"" + png + "\"> & more";
  WriteLevelSet(users + "evil", 1, "name=" + name + "\nauthor=<b>Ann</b>\ntext=" + text + "\n");
  WriteLevelSet(users + "two\nlines", 1);
  // A text of one 3,000-letter word: chosen when the dialog opens, it is what the dialog is
  // sized by.
  WriteLevelSet(users + "long", 1, "name=Long\ntext=" + std::string(3000, 'W') + " " + std::string(900, 'i') + "\n");
  MakeWindow();
  window->UseLevelSet(users + "long", "long");
  Open([&](LevelSetDialog& dialog) {
    ASSERT_TRUE(WaitForVerdicts(dialog));
    EXPECT_LT(dialog.width(), 700) << "the long text widened the dialog";
    EXPECT_LT(dialog.height(), 400) << "the long text pushed the buttons down";
    auto* list = Control<QTreeWidget>(dialog, "setList");
    const std::vector<QStringList> rows = Rows(dialog);
    // The game's own set, three from the fixture and three from this test. The evil set is row 4
    // although its name begins with "<": the order goes by the folder's name.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[4], (QStringList{QString::fromStdString(name), "<b>Ann</b>", "1", "clean"}));
    EXPECT_EQ(rows[6][0], QString("two") + QChar::ReplacementCharacter + "lines");
    list->setCurrentItem(list->topLevelItem(4));
    auto* label = Control<QLabel>(dialog, "setText");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), QString::fromStdString(text));
    // Drawn: no green anywhere, neither the picture nor coloured words.
    dialog.adjustSize();
    const QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int greenPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QRgb p = shot.pixel(x, y);
        // Adds 1 for each strongly green pixel, such as (0, 255, 0). Greys and white do not count,
        // as their red and blue are as high as their green.
        greenPixels += qGreen(p) > 160 && qRed(p) < 90 && qBlue(p) < 90;
      }
    EXPECT_EQ(greenPixels, 0);
    // With the variable set, the picture is also saved for looking at. The folder must exist,
    // since QImage::save does not make one.
    if (const char* shots = std::getenv("MUNCHY_TEST_SHOTS")) shot.save(QString(shots) + "/level_set_plain_text.png");
  });
}

// A bidirectional control in a set's name, author or folder's name would turn the rest of its row
// around: each is shown as the replacement character, as a line break is.
TEST_F(LevelSetChecks, ABidirectionalControlInASetsFilesReversesNothing) {
  WriteLevelSet(users + "rlo", 1, "name=evil\u202Egnp.exe\nauthor=\u2067Ann\u2069\u200F\n");
  WriteLevelSet(users + "folder\u202Edlof", 1);
  MakeWindow();
  Open([&](LevelSetDialog& dialog) {
    ASSERT_TRUE(WaitForVerdicts(dialog));
    const std::vector<QStringList> rows = Rows(dialog);
    ASSERT_EQ(rows.size(), 6u);
    // Goes over every cell of every row, so the fixture's own sets and the verdict column are
    // covered as well.
    for (const QStringList& row : rows)
      for (const QString& cell : row) EXPECT_FALSE(munchy::test::HoldsBidiControl(cell)) << cell.toStdString();
    const QChar mark = QChar::ReplacementCharacter;
    // Looks for the row by its content, not its place. Each control is replaced one for one: the
    // two after "Ann" give two marks.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QStringList& row) {
      return row[0] == QString("evil") + mark + "gnp.exe" && row[1] == mark + QString("Ann") + mark + mark;
    }));
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                            [&](const QStringList& row) { return row[0] == QString("folder") + mark + "dlof"; }));
  });
}

}  // namespace
