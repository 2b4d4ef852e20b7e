// Keys steer the hero; the menu's check items follow the handlers; the timers keep their
// periods.

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <chrono>
#include <thread>

#include "game/rules/movement.h"
#include "game/rules/playfield.h"
#include "game/rules/sound.h"
#include "game/rules/transitions.h"
#include "game_window_probe.h"
#include "window_fixture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;
using namespace munchy::game::ui;
using munchy::testing::GameWindowProbe;

namespace {

// Drives the window with made-up key presses, menu clicks and timer events, then reads the
// session, the menu marks and the timers. Game states are set directly instead of being reached by
// play, so each test also sets whatever goes with the state, such as the timer or the pause mark.
// Events are delivered within the call that sends them, and time passes only where a test waits
// for it.
struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  int expected;
};

TEST_F(WindowTest, KeysSteerInEveryStateAndOthersAreIgnored) {
  MakeWindow();
  // Control with A has the same key code as a plain "a" and differs only in modifier and text, yet
  // must not steer. The keypad's full stop must, although it too carries a modifier.
  const KeyCase cases[] = {
      {"a", Qt::Key_A, Qt::NoModifier, "a", dirUp},
      {"A", Qt::Key_A, Qt::ShiftModifier, "A", dirUp},
      {"z", Qt::Key_Z, Qt::NoModifier, "z", dirDown},
      {"Z", Qt::Key_Z, Qt::ShiftModifier, "Z", dirDown},
      {"comma", Qt::Key_Comma, Qt::NoModifier, ",", dirLeft},
      {"full stop", Qt::Key_Period, Qt::NoModifier, ".", dirRight},
      {"keypad full stop", Qt::Key_Period, Qt::KeypadModifier, ".", dirRight},
      {"up arrow", Qt::Key_Up, Qt::NoModifier, "", dirUp},
      {"down arrow", Qt::Key_Down, Qt::NoModifier, "", dirDown},
      {"left arrow", Qt::Key_Left, Qt::NoModifier, "", dirLeft},
      {"right arrow", Qt::Key_Right, Qt::NoModifier, "", dirRight},
      // What the shifted comma and full-stop keys produce.
      {"less than", Qt::Key_Less, Qt::ShiftModifier, "<", dirNone},
      {"greater than", Qt::Key_Greater, Qt::ShiftModifier, ">", dirNone},
      {"q", Qt::Key_Q, Qt::NoModifier, "q", dirNone},
      {"x", Qt::Key_X, Qt::NoModifier, "x", dirNone},
      {"digit", Qt::Key_2, Qt::NoModifier, "2", dirNone},
      {"space", Qt::Key_Space, Qt::NoModifier, " ", dirNone},
      {"control a", Qt::Key_A, Qt::ControlModifier, "\x01", dirNone},
      {"keypad 8", Qt::Key_8, Qt::KeypadModifier, "8", dirNone},
  };
  // Steering is taken in idle and suspended states as well, not only during play.
  for (GameState state : {stIdle, stPlaying, stSuspended}) {
    for (const KeyCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in state " + std::to_string(state));
      session().game.State = state;
      session().game.PlayerDir = dirNone;
      // Cleared for each key, since a way left by the key before would hide one that is wrongly
      // ignored or wrongly taken.
      session().game.WantedDir = dirNone;
      session().game.PlayerStarted = false;
      QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
      // Sent straight to the window, which therefore needs neither to be shown nor to have the
      // focus.
      QApplication::sendEvent(window.get(), &press);
      EXPECT_EQ(session().game.WantedDir, c.expected);
      // Only a key that steers marks the player as started; an ignored one leaves the flag alone.
      EXPECT_EQ(session().game.PlayerStarted, c.expected != dirNone);
    }
  }
}

// One click on Pause: the state and mark before it, and the mark, state and timer expected after
// it. A checkable QAction flips its own mark when triggered, so in the idle row the window has to
// put the mark back.
struct PauseCase {
  GameState state;
  bool checkedBefore;
  bool checkedAfter;
  GameState stateAfter;
  bool timerAfter;
};

TEST_F(WindowTest, PauseItemCheckMarkFollowsTheGame) {
  MakeWindow();
  QAction* pause = MenuItem(*window, 0, "Pause");
  ASSERT_NE(pause, nullptr);
  const PauseCase cases[] = {
      {stIdle, false, false, stIdle, false},
      {stPlaying, false, true, stSuspended, false},
      {stSuspended, true, false, stPlaying, true},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.state);
    session().game.State = c.state;
    GameWindowProbe::SetPauseMark(*window, c.checkedBefore);
    // The timer runs only in the playing row, so the suspended row proves that resuming starts it.
    window->EnableGameTimer(c.state == stPlaying);
    pause->trigger();
    EXPECT_EQ(pause->isChecked(), c.checkedAfter);
    EXPECT_EQ(GameWindowProbe::PauseMark(*window), c.checkedAfter);
    EXPECT_EQ(session().game.State, c.stateAfter);
    EXPECT_EQ(GameWindowProbe::GameTimer(*window).isActive(), c.timerAfter);
  }
}

TEST_F(WindowTest, OptionsItemsSwitchSoundAndMusic) {
  MakeWindow();
  struct Case {
    OptionItem item;
    const char* text;
    bool* flag;
  };
  // The flags are reached by address, so the window and its session must exist before this table
  // is built.
  const Case cases[] = {{SoundFxOption, "Sound FX", &session().sound.SoundFxOn}, {MusicOption, "Music", &session().sound.MusicOn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QAction* a = MenuItem(*window, 1, c.text);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isChecked());
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(*c.flag);
    a->trigger();
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(GameWindowProbe::OptionMark(*window, c.item));
    EXPECT_FALSE(*c.flag);
    // The second click has to bring back both the mark and the flag, which shows that the item
    // toggles and does not merely switch off.
    a->trigger();
    EXPECT_TRUE(a->isChecked());
    EXPECT_TRUE(*c.flag);
  }
}

TEST_F(WindowTest, NoAudioDeviceGreysTheOptions) {
  audio.OpenSucceeds = false;
  // In place before MakeWindow, which opens the sound and so brings up the box about the missing
  // device.
  ModalCatcher catcher;
  MakeWindow();
  ASSERT_EQ(catcher.seen.size(), 1u);
  EXPECT_EQ(catcher.seen[0].text, kSoundDisabledMessage);
  for (const char* text : {"Sound FX", "Music"}) {
    QAction* a = MenuItem(*window, 1, text);
    EXPECT_FALSE(a->isChecked()) << text;
    EXPECT_FALSE(a->isEnabled()) << text;
  }
}

TEST_F(WindowTest, TimersArePreciseWithTheirPeriods) {
  MakeWindow();
  EXPECT_EQ(GameWindowProbe::GameTimer(*window).interval(), 45);
  EXPECT_EQ(GameWindowProbe::PowerTimer(*window).interval(), 1000);
  // Qt's default coarse timer may be off by five per cent, about 2 ms in each 45 ms step; a
  // precise one keeps to the millisecond.
  EXPECT_EQ(GameWindowProbe::GameTimer(*window).timerType(), Qt::PreciseTimer);
  EXPECT_EQ(GameWindowProbe::PowerTimer(*window).timerType(), Qt::PreciseTimer);
  EXPECT_FALSE(GameWindowProbe::GameTimer(*window).isActive());
  EXPECT_FALSE(GameWindowProbe::PowerTimer(*window).isActive());
  window->EnableGameTimer(true);
  EXPECT_TRUE(GameWindowProbe::GameTimer(*window).isActive());
  window->EnableGameTimer(false);
  EXPECT_FALSE(GameWindowProbe::GameTimer(*window).isActive());
}

TEST_F(WindowTest, EnablingARunningPowerTimerKeepsItsPeriod) {
  MakeWindow();
  window->EnablePowerTimer(true);
  // After 400 ms about 600 of the 1000 remain. A restart would put that back to 1000, so the limit
  // of 700 tells the two apart with some room for a slow machine.
  QTest::qWait(400);
  window->EnablePowerTimer(true);
  // Restarting would put the next event a full second away again.
  EXPECT_LE(GameWindowProbe::PowerTimer(*window).remainingTime(), 700);
  // A stopped timer starts afresh.
  window->EnablePowerTimer(false);
  EXPECT_FALSE(GameWindowProbe::PowerTimer(*window).isActive());
  window->EnablePowerTimer(true);
  // Stopping drops the time already waited, so nearly the whole second lies ahead again.
  EXPECT_GT(GameWindowProbe::PowerTimer(*window).remainingTime(), 900);
}

// A late timer event makes the precise timer fire the next one early; the game runs no extra
// step for it, so the actors never jump ahead in a burst.
TEST_F(WindowTest, AnEarlyCatchUpEventRunsNoStep) {
  MakeWindow();
  // No level has been loaded, so the pictures get their bitmaps by hand before any tick runs.
  for (Bitmap* b : {&session().pictures.LevelImage, &session().pictures.PlayfieldImage, &session().pictures.FrameImage}) *b = Bitmap(640, 447);
  ResetActors(session());
  session().game.State = stPlaying;
  // This ghost moves 4 to the right in a step, so its distance from here counts the steps run.
  const int x0 = session().game.Ghosts[1].X;
  // Emits the timer's signal directly, and the window's handler has finished when the call
  // returns. The timer itself is never started, so no other ticks mix in.
  const auto fire = [this] { return QMetaObject::invokeMethod(&GameWindowProbe::GameTimer(*window), "timeout"); };

  const auto first = std::chrono::steady_clock::now();
  ASSERT_TRUE(fire());
  EXPECT_EQ(session().game.Ghosts[1].X, x0 + 4);
  ASSERT_TRUE(fire());
  // If 30 ms or more went by, the second event may rightly count as a new step, and the check
  // after this would prove nothing.
  if (std::chrono::steady_clock::now() - first >= std::chrono::milliseconds(30))
    GTEST_SKIP() << "the machine stalled between two events meant to come at once";
  EXPECT_EQ(session().game.Ghosts[1].X, x0 + 4) << "an event right after a tick ran another step";

  // A full interval later the next event steps again.
  std::this_thread::sleep_for(std::chrono::milliseconds(45));
  ASSERT_TRUE(fire());
  // Three events have come but two steps have run, 4 + 4 = 8: the early event is dropped and not
  // made up for later.
  EXPECT_EQ(session().game.Ghosts[1].X, x0 + 8);
  session().game.State = stIdle;
}

}  // namespace
