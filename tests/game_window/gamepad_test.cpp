// The game controllers through SDL's own code, with SDL's virtual joysticks plugged in and out:
// the d-pad and the stick steer, Start starts and pauses, the south button answers the message
// dialog, pulling a controller out pauses a game, a press stops a watched replay, and every one of
// them is a recorded command.

#include "platform/gamepad.h"

#include <SDL.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "game/keep/high_score_book.h"
#include "game/replay/level_set_hash.h"
#include "game/replay/replay_file.h"
#include "game/rules/movement.h"
#include "game/rules/transitions.h"
#include "game/window/gamepad_input.h"
#include "game_window_probe.h"
#include "window_fixture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;
using namespace munchy::game::ui;
using namespace munchy::game::replay;
using munchy::testing::GameWindowProbe;

namespace {

class GamepadTest : public WindowTest {
 protected:
  void SetUp() override {
    // The controllers' own subsystem, so that a joystick can be plugged in before the window
    // looks for any.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override {
    Unplug();
    WindowTest::TearDown();
    pads.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  void StartWindow(munchy::game::keep::HighScoreBook* scores = nullptr) {
    if (scores) {
      window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, scores});
      GameWindowProbe::OpenSound(*window);
      dialog = std::make_unique<MessageDialog>();
      about = std::make_unique<AboutBox>();
      window->UseDialogs(*dialog, *about);
    } else {
      MakeWindow();
    }
    session().recording = &recorded;
    pads = MakeSdlGamepads();
    window->UseGamepads(*pads);
    ASSERT_NE(GameWindowProbe::Gamepad(*window), nullptr);
    // The pads act for the application that has the focus.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  void Plug() {
    SDL_VirtualJoystickDesc d;
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "test pad";
    device = SDL_JoystickAttachVirtualEx(&d);
    ASSERT_GE(device, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
  }
  void Unplug() {
    if (!joystick) return;
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(device);
  }

  void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0); }
  void Axis(SDL_GameControllerAxis a, int value) { SDL_JoystickSetVirtualAxis(joystick, a, static_cast<Sint16>(value)); }
  void Poll() { GameWindowProbe::Gamepad(*window)->Poll(); }
  // The pad at rest, read, and the record cleared.
  void Rest() {
    for (auto b : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                   SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_START})
      Button(b, false);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Poll();
    recorded.clear();
  }
  std::vector<Command> Sent() const {
    std::vector<Command> out;
    for (const RecordedCommand& r : recorded) out.push_back(r.command);
    return out;
  }

  std::unique_ptr<Gamepads> pads;
  std::vector<RecordedCommand> recorded;
  SDL_Joystick* joystick = nullptr;
  int device = -1;
};

struct Input {
  enum Kind { Press, Release, Stick } kind;
  SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
  int x = 0, y = 0;
};

struct SteerCase {
  const char* name;
  std::vector<Input> inputs;  // read together by one poll
  std::vector<int> ways;      // the Direction commands sent, in order
};

Input Pressed(SDL_GameControllerButton b) { return {Input::Press, b}; }
Input Stick(int x, int y) { return {Input::Stick, SDL_CONTROLLER_BUTTON_INVALID, x, y}; }

TEST_F(GamepadTest, TheDpadAndTheStickSteerPastTheDeadZoneByTheStrongerAxis) {
  Plug();
  StartWindow();
  const SteerCase cases[] = {
      {"d-pad up", {Pressed(SDL_CONTROLLER_BUTTON_DPAD_UP)}, {dirUp}},
      {"d-pad down", {Pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN)}, {dirDown}},
      {"d-pad left", {Pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT)}, {dirLeft}},
      {"d-pad right", {Pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)}, {dirRight}},
      {"stick right", {Stick(30000, 0)}, {dirRight}},
      {"stick up", {Stick(0, -30000)}, {dirUp}},
      {"stick inside the dead zone", {Stick(kStickDeadZone - 200, -(kStickDeadZone - 200))}, {}},
      {"stick just past the dead zone", {Stick(0, kStickDeadZone + 200)}, {dirDown}},
      {"x stronger", {Stick(-20000, 15000)}, {dirLeft}},
      {"y stronger", {Stick(-15000, 20000)}, {dirDown}},
      {"the d-pad over a leaning stick", {Stick(30000, 0), Pressed(SDL_CONTROLLER_BUTTON_DPAD_UP)}, {dirUp}},
      {"other buttons", {Pressed(SDL_CONTROLLER_BUTTON_B), Pressed(SDL_CONTROLLER_BUTTON_X)}, {}},
  };
  for (const SteerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rest();
    session().game.WantedDir = dirNone;
    for (const Input& in : c.inputs) {
      if (in.kind == Input::Stick) {
        Axis(SDL_CONTROLLER_AXIS_LEFTX, in.x);
        Axis(SDL_CONTROLLER_AXIS_LEFTY, in.y);
      } else {
        Button(in.button, in.kind == Input::Press);
      }
    }
    Poll();
    std::vector<Command> expected;
    for (int way : c.ways) expected.push_back({Command::Direction, way});
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(session().game.WantedDir, c.ways.empty() ? dirNone : c.ways.back());
    // Held, the way is not asked for again; back at rest asks for nothing.
    recorded.clear();
    Poll();
    EXPECT_TRUE(Sent().empty());
  }
  Rest();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GamepadTest, StartStartsAGameWhenIdleAndPausesAndResumesOne) {
  StartWindow();
  Plug();  // after the window: plugged in while it runs
  Rest();
  // No levels in the test's folder: the start says so in a box.
  ModalCatcher catcher;
  Button(SDL_CONTROLLER_BUTTON_START, true);
  Poll();
  ASSERT_FALSE(recorded.empty());
  EXPECT_EQ(recorded.front().command, Command{Command::Start});
  ASSERT_TRUE(WaitForBoxes(catcher));
  EndGame(session());
  Rest();

  session().game.State = stPlaying;
  window->EnableGameTimer(true);
  for (GameState after : {stSuspended, stPlaying}) {
    SCOPED_TRACE(after);
    Button(SDL_CONTROLLER_BUTTON_START, true);
    Poll();
    Button(SDL_CONTROLLER_BUTTON_START, false);
    Poll();
    EXPECT_EQ(Sent(), std::vector<Command>{Command{Command::Pause}});
    EXPECT_EQ(session().game.State, after);
    EXPECT_EQ(GameWindowProbe::PauseMark(*window), after == stSuspended);
    EXPECT_EQ(GameWindowProbe::GameTimer(*window).isActive(), after == stPlaying);
    recorded.clear();
  }
  window->EnableGameTimer(false);
  session().game.State = stIdle;
}

// Start on a pad is Game > Start: the set given on the command line (or remembered), or chosen
// during a game, is the one played and the one whose table the score goes to.
TEST_F(GamepadTest, StartPlaysTheChosenSetAndScoresInItsTable) {
  using munchy::game::keep::HighScoreBook;
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const std::string sets = data.path().toStdString() + "/sets/";
  WriteLevelSet(sets + "castles", 2);
  WriteLevelSet(sets + "caves", 1);
  folder.WriteSprites();
  HighScoreBook gulpo(data.path() + "/highscores.txt");
  StartWindow(&gulpo);
  Plug();
  Rest();
  struct Case {
    const char* name;
    bool choseDuringAGame;  // else chosen while idle, as --levels and the remembered set are
    std::string key;
    int levels;
    int score;
  };
  const Case cases[] = {
      {"a set given at the start", false, "castles", 2, 700},
      {"a set chosen while a game runs", true, "caves", 1, 800},
      {"the game's own set chosen back while a game runs", true, "", 0, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = c.key.empty() ? std::string() : sets + c.key;
    if (c.choseDuringAGame) {
      // A game of another set runs while the set is chosen: it plays on in its own.
      window->UseLevelSet(sets + "castles", "castles");
      session().game.State = stIdle;
      Button(SDL_CONTROLLER_BUTTON_START, true);
      Poll();
      Button(SDL_CONTROLLER_BUTTON_START, false);
      Poll();
      ASSERT_EQ(session().game.State, stPlaying);
      window->UseLevelSet(dir, c.key);
      EXPECT_EQ(session().folders.LevelsDir, sets + "castles/");
      EndGame(session());
    } else {
      window->UseLevelSet(dir, c.key);
    }
    ASSERT_EQ(session().game.State, stIdle);
    {
      // The game's own set has no levels in the test's folder: its start says so in a box.
      ModalCatcher boxes;
      Button(SDL_CONTROLLER_BUTTON_START, true);
      Poll();
      Button(SDL_CONTROLLER_BUTTON_START, false);
      Poll();
      if (c.levels > 0) {
        EXPECT_TRUE(boxes.seen.empty());
      }
    }
    EXPECT_EQ(session().folders.LevelsDir, c.key.empty() ? folder.Folder() + "levels/" : dir + "/");
    EXPECT_EQ(session().game.LevelCount, c.levels);
    if (c.levels > 0) {
      EXPECT_EQ(session().game.State, stPlaying);
    }
    window->RecordScore(c.score, 1);
    EndGame(session());
    HighScoreBook table(HighScoreBook::PathForSet(gulpo.Path(), c.key));
    ASSERT_FALSE(table.Table().Entries().empty());
    EXPECT_EQ(table.Table().Entries().front().score, c.score) << "scored in the table of " << c.key;
    if (!c.key.empty()) {
      HighScoreBook own(gulpo.Path());
      EXPECT_TRUE(own.Table().Entries().empty()) << "the game's own table is left alone";
    }
    Rest();
  }
}

TEST_F(GamepadTest, TheSouthButtonAnswersTheMessageDialogAndNothingElseDoes) {
  Plug();
  StartWindow();
  Rest();
  session().game.State = stSuspended;
  bool fellBack = false;
  int stillOpen = 0;
  // The other buttons first, each read by the idle poll; then A. Should A fail, OK is clicked.
  QTimer::singleShot(100, [&] {
    Button(SDL_CONTROLLER_BUTTON_START, true);
    Button(SDL_CONTROLLER_BUTTON_B, true);
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  });
  QTimer::singleShot(400, [&] {
    stillOpen += dialog->isVisible();
    Button(SDL_CONTROLLER_BUTTON_A, true);
  });
  QTimer::singleShot(5000, [&] {
    if (!dialog->isVisible()) return;
    fellBack = true;
    AnswerOk(dialog.get());
  });
  window->show();
  EXPECT_TRUE(window->ShowMessageDialog(mkLifeLost));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 6000));
  EXPECT_EQ(stillOpen, 1) << "Start, B or the d-pad closed the dialog";
  EXPECT_FALSE(fellBack) << "A did not close the dialog";
  EXPECT_FALSE(GameWindowProbe::PauseMark(*window)) << "Start under the dialog paused";
  EXPECT_EQ(session().game.WantedDir, dirNone) << "the d-pad under the dialog steered";
  session().game.State = stIdle;
}

TEST_F(GamepadTest, AControllerStartsTheTitlesWaitForTheDemoAgain) {
  Plug();
  StartWindow();
  Rest();
  qputenv("MUNCHY_DEMO_IDLE_MS", "5000");
  window->UseDemo(folder.Folder() + "demo.replay");
  qunsetenv("MUNCHY_DEMO_IDLE_MS");
  struct Touch {
    const char* name;
    std::function<void()> act;
  };
  for (const Touch& t : {Touch{"a button", [&] { Button(SDL_CONTROLLER_BUTTON_B, true); }},
                         Touch{"the stick", [&] { Axis(SDL_CONTROLLER_AXIS_LEFTX, 20000); }}}) {
    SCOPED_TRACE(t.name);
    QTest::qWait(800);
    const int before = GameWindowProbe::DemoIdleTimer(*window).remainingTime();
    ASSERT_GT(before, 0);
    ASSERT_LT(before, 4700);
    t.act();
    Poll();
    EXPECT_GT(GameWindowProbe::DemoIdleTimer(*window).remainingTime(), before + 500);
    Rest();
  }
}

// A watched replay is stopped by a press on a controller, as by a key, and the press does no
// more: Start starts no game, the south button answers nothing. The stick neither stops it nor
// steers the game it plays. The window's own poll reads the pad, as it does on the title.
TEST_F(GamepadTest, APressStopsAWatchedReplayAndDoesNothingMore) {
  WriteLevelSet(folder.Folder() + "levels", 1);
  folder.WriteSprites();
  Replay r;
  r.program = "0.1";
  r.recordedAt = "2027-01-01T00:00:00Z";
  r.levels.setName = "Ring";
  r.levels.setHash =
      munchy::game::replay::HashLevelFiles(munchy::game::replay::LevelFilesOf(folder.Folder() + "levels/", 1)).hash;
  r.randomSeed = 1;
  r.commands.push_back({0, {Command::Start}});
  // Far longer than the test: 20 s at 1x.
  for (int t = 0; t < 450; ++t) r.commands.push_back({t, {Command::GameTimer}});
  r.outcome = {0, 1, 3, 450};
  const std::string path = folder.Folder() + "long.replay";
  std::ofstream(path, std::ios::binary) << FormatReplay(r);

  Plug();
  StartWindow();
  Rest();
  struct Case {
    const char* name;
    SDL_GameControllerButton button;
  };
  for (const Case& c : {Case{"Start", SDL_CONTROLLER_BUTTON_START}, Case{"the south button", SDL_CONTROLLER_BUTTON_A},
                        Case{"the d-pad", SDL_CONTROLLER_BUTTON_DPAD_UP}, Case{"another button", SDL_CONTROLLER_BUTTON_Y}}) {
    SCOPED_TRACE(c.name);
    window->WatchReplay(path);
    ASSERT_NE(window->Watch(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session().ticksApplied > 2; }, 3000));
    const int way = session().game.WantedDir;
    Axis(SDL_CONTROLLER_AXIS_LEFTX, way == dirRight ? -30000 : 30000);
    QTest::qWait(200);
    EXPECT_NE(window->Watch(), nullptr) << "the stick stopped the watch";
    EXPECT_EQ(session().game.WantedDir, way) << "the stick steered the watched game";

    Button(c.button, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Watch() == nullptr; }, 2000)) << "the press did not stop it";
    QTest::qWait(100);
    EXPECT_EQ(session().game.State, stIdle);
    EXPECT_TRUE(Sent().empty()) << "the press that stopped the watch did more";
    Button(c.button, false);
    Rest();
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(GamepadTest, PullingAControllerOutPausesARunningGameOnly) {
  struct Case {
    GameState state;
    GameState after;
  };
  StartWindow();
  for (const Case& c : {Case{stIdle, stIdle}, Case{stPlaying, stSuspended}}) {
    SCOPED_TRACE(c.state);
    Plug();
    Rest();
    session().game.State = c.state;
    GameWindowProbe::SetPauseMark(*window, false);
    Unplug();
    Poll();
    EXPECT_EQ(Sent(), std::vector<Command>{Command{Command::Leave}});
    EXPECT_EQ(session().game.State, c.after);
    EXPECT_EQ(GameWindowProbe::PauseMark(*window), c.after == stSuspended);
  }
  session().game.State = stIdle;
}

// The way asked for reaches the hero's very next step: the tick polls the controllers first.
TEST_F(GamepadTest, AWayAskedForIsTakenByTheNextTick) {
  Plug();
  StartWindow();
  Rest();
  for (Bitmap* b : {&session().pictures.LevelImage, &session().pictures.PlayfieldImage, &session().pictures.FrameImage})
    *b = Bitmap(640, 447);
  ResetActors(session());
  session().game.State = stPlaying;
  // The timer runs as in a game; the one event comes here, before the loop is back.
  window->EnableGameTimer(true);
  GameWindowProbe::Gamepad(*window)->IdlePoll().stop();
  Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  ASSERT_TRUE(QMetaObject::invokeMethod(&GameWindowProbe::GameTimer(*window), "timeout"));
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recorded[0].command, (Command{Command::Direction, dirLeft}));
  EXPECT_EQ(recorded[1].command, Command{Command::GameTimer});
  EXPECT_EQ(recorded[0].tick, recorded[1].tick) << "the way came in before the step";
  window->EnableGameTimer(false);
  session().game.State = stIdle;
}

TEST_F(GamepadTest, NoControllerChangesNothingAndShowsNothing) {
  ModalCatcher catcher;
  StartWindow();
  Poll();
  QTest::qWait(120);
  EXPECT_TRUE(recorded.empty());
  EXPECT_TRUE(catcher.seen.empty());
  EXPECT_EQ(session().game.State, stIdle);
}

// With no controller the idle poll only looks for one plugged in, once a second, and finds it
// by itself; with one plugged in it reads it every 40 ms, and pulled out it looks slowly again.
TEST_F(GamepadTest, TheIdlePollLooksOnceASecondWithNoControllerAndReadsOneEvery40Ms) {
  StartWindow();
  QTimer& poll = GameWindowProbe::Gamepad(*window)->IdlePoll();
  enum Change { Nothing, PlugIn, PullOut };
  struct Step {
    const char* name;
    Change change;
    int interval;
  };
  const Step steps[] = {
      {"none plugged in at the start", Nothing, 1000},
      {"one plugged in while the window runs", PlugIn, 40},
      {"pulled out again", PullOut, 1000},
      {"plugged in once more", PlugIn, 40},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.change == PlugIn) Plug();
    if (step.change == PullOut) Unplug();
    // Only the timer polls here: the slow poll must find the controller on its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return poll.interval() == step.interval; }, 5000))
        << "the idle poll runs every " << poll.interval() << " ms";
    EXPECT_TRUE(poll.isActive());
  }
}

}  // namespace
