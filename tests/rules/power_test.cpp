// Power mode: the countdown from 10, its end at the eleventh second, a restart that keeps
// the running second, and a pause that freezes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/session.h"
#include "game/rules/transitions.h"
#include "game_fixture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

// Pause and Resume are separate names for the same command, so that a script reads clearly.
enum Action { Start, Tick, Pause, Resume };

// An action and the state expected right after it. A paused step has on true and timer false:
// power mode lasts while its clock stands still.
struct Step {
  Action action;
  const char* label;  // the countdown's text after the step
  bool on;            // power mode, and the countdown visible
  bool timer;         // the power timer runs
  int starts;         // how many fresh periods the power timer has begun
};

struct Script {
  const char* name;
  std::vector<Step> steps;
};

// PauseCommand toggles, so whether it pauses or resumes depends on the game's state and not on the
// action's name. A script must therefore put Pause before Resume.
void Perform(Session& session, Action a) {
  switch (a) {
    case Start: StartPowerMode(session); break;
    case Tick: PowerTick(session); break;
    case Pause: PauseCommand(session); break;
    case Resume: PauseCommand(session); break;
  }
}

using Power = GameFixture;

TEST_F(Power, CountdownRestartAndPause) {
  // The start shows 10 and tick n shows 10 - n, so the tenth tick shows 0 with power still on and
  // the eleventh reaches -1 and ends it. A second Start resets the figure but leaves starts at 1,
  // because the timer keeps running; only a resume after a pause raises it to 2.
  const Script scripts[] = {
      {"ten seconds, then hidden at the eleventh",
       {{Start, "10", true, true, 1}, {Tick, "9", true, true, 1}, {Tick, "8", true, true, 1},
        {Tick, "7", true, true, 1}, {Tick, "6", true, true, 1}, {Tick, "5", true, true, 1},
        {Tick, "4", true, true, 1}, {Tick, "3", true, true, 1}, {Tick, "2", true, true, 1},
        {Tick, "1", true, true, 1}, {Tick, "0", true, true, 1}, {Tick, "-1", false, false, 1}}},
      {"a second power pill counts from 10 again in the running second",
       {{Start, "10", true, true, 1}, {Tick, "9", true, true, 1}, {Tick, "8", true, true, 1},
        {Start, "10", true, true, 1}, {Tick, "9", true, true, 1}}},
      {"a pause freezes the count; the resume starts a fresh second",
       {{Start, "10", true, true, 1}, {Tick, "9", true, true, 1}, {Tick, "8", true, true, 1},
        {Pause, "8", true, false, 1}, {Resume, "8", true, true, 2}, {Tick, "7", true, true, 2}}},
      {"restarted power lasts eleven more seconds",
       {{Start, "10", true, true, 1}, {Tick, "9", true, true, 1}, {Start, "10", true, true, 1},
        {Tick, "9", true, true, 1}, {Tick, "8", true, true, 1}, {Tick, "7", true, true, 1},
        {Tick, "6", true, true, 1}, {Tick, "5", true, true, 1}, {Tick, "4", true, true, 1},
        {Tick, "3", true, true, 1}, {Tick, "2", true, true, 1}, {Tick, "1", true, true, 1},
        {Tick, "0", true, true, 1}, {Tick, "-1", false, false, 1}}},
  };
  for (const auto& s : scripts) {
    SCOPED_TRACE(s.name);
    StartPlaying();
    // Cleared after StartPlaying, so that starts counts from the script's first step and nothing
    // carries over from the script before.
    host.PowerTimerStarts = 0;
    int n = 0;
    for (const auto& step : s.steps) {
      // Steps are numbered from 0 in a failure's trace, so "step 3" is the fourth entry of the
      // script.
      SCOPED_TRACE("step " + std::to_string(n++));
      Perform(session, step.action);
      EXPECT_EQ(host.Labels[PowerLabel], step.label);
      EXPECT_EQ(game.PowerMode, step.on);
      EXPECT_EQ(host.PowerVisible, step.on);
      // The timer is checked on both sides, the host's real one and the game's own flag, since the
      // two must agree after every step.
      EXPECT_EQ(host.PowerTimerOn, step.timer);
      EXPECT_EQ(game.PowerTimerEnabled, step.timer);
      EXPECT_EQ(host.PowerTimerStarts, step.starts);
    }
    // Holds for the first and last scripts, which run the count out; the other two stop with power
    // mode still on.
    if (!game.PowerMode) {
      // The eleventh second writes its figure, then the label goes.
      EXPECT_TRUE(InOrder(host.Log, {LabelLine(PowerLabel, "-1"), "PowerTimer off", "PowerLabel hidden"}));
      EXPECT_EQ(game.PowerSecondsPassed, 0);
    }
  }
}

// Log.front() is the very first line, so this also needs the log to be empty when StartPowerMode
// is called. Only the order of the later lines is checked by InOrder.
TEST_F(Power, StartShowsTheLabelBeforeWritingIt) {
  StartPlaying();
  StartPowerMode(session);
  EXPECT_EQ(host.Log.front(), "PowerLabel shown");
  EXPECT_TRUE(InOrder(host.Log, {"PowerLabel shown", LabelLine(PowerLabel, "10"), "PowerTimer on"}));
}

}  // namespace
