// MixerSleep, the mixing thread's sleep while nothing plays, driven by a thread of the test's
// own: when it sleeps, that nothing but a call or a stop wakes it, and that a sound or a call
// counts the silence again from nothing.

#include "platform/mixer_sleep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "tests/support/mixer_sleep_probe.h"

using munchy::platform::MixerSleep;
using munchy::testing::MixerSleepProbe;

namespace {

constexpr long kQuiet = 1000;  // frames of silence before the thread sleeps
constexpr long kPass = 100;    // frames a pass

// The mixing thread's next pass, run on a thread of its own. Slept() says whether it went to
// sleep rather than return; a test that sees it asleep must wake it.
class Pass {
 public:
  Pass(MixerSleep& sleep, long frames, bool silent)
      : sleep_(sleep), done_(std::async(std::launch::async, [&sleep, frames, silent] { sleep.AfterPass(frames, silent); })) {}
  ~Pass() {
    if (done_.valid() && done_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) sleep_.Stop();
  }
  // Waits until the pass has returned (false) or the thread sleeps in it (true).
  bool Slept() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done_.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready) return false;
      if (MixerSleepProbe::Sleeping(sleep_)) return true;
    }
    ADD_FAILURE() << "the pass neither returned nor slept";
    return true;
  }
  // True once the pass has returned, within a few seconds.
  bool Returns() { return done_.wait_for(std::chrono::seconds(10)) == std::future_status::ready; }

 private:
  MixerSleep& sleep_;
  std::future<void> done_;
};

// Passes run one after another on the calling thread: none may sleep.
void Awake(MixerSleep& sleep, int passes, bool silent) {
  for (int i = 0; i < passes; ++i) {
    Pass pass(sleep, kPass, silent);
    ASSERT_FALSE(pass.Slept()) << "slept at pass " << i;
  }
}

TEST(MixerSleep, SleepsOnlyAfterTheQuietTimeWithoutSoundOrCall) {
  enum Step { Silent, Sound, CallBetween, CallUnderWay };
  struct Case {
    const char* name;
    std::vector<Step> before;  // the passes (or calls) before the one watched
    bool sleeps;               // in the pass watched, itself silent
  };
  const int quietPasses = static_cast<int>(kQuiet / kPass);
  const std::vector<Step> justShort(quietPasses - 2, Silent);
  std::vector<Step> full(quietPasses - 1, Silent);
  auto then = [](std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"the first silent pass", {}, false},
      {"silence just short of the quiet time", justShort, false},
      {"silence reaching the quiet time", full, true},
      {"a sound at the last pass counts again", then(justShort, {Sound}), false},
      {"a sound, then the whole quiet time", then({Sound}, full), true},
      {"a call between passes counts again", then(justShort, {CallBetween}), false},
      {"a call under way keeps it awake", then(full, {CallUnderWay}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MixerSleep sleep(kQuiet);
    bool callUnderWay = false;
    std::optional<MixerSleep::Call> held;
    for (Step step : c.before) {
      if (step == CallBetween) {
        const MixerSleep::Call call(sleep);
      } else if (step == CallUnderWay) {
        held.emplace(sleep);
        callUnderWay = true;
      } else {
        Pass pass(sleep, kPass, step == Silent);
        ASSERT_FALSE(pass.Slept()) << "slept before the pass watched";
      }
    }
    if (callUnderWay) Awake(sleep, quietPasses + 2, true);
    Pass watched(sleep, kPass, true);
    EXPECT_EQ(watched.Slept(), c.sleeps);
  }
}

TEST(MixerSleep, ACallWakesTheSleepingThreadAndItSleepsAgainOnlyAfterAWholeQuietTime) {
  MixerSleep sleep(kQuiet);
  Awake(sleep, static_cast<int>(kQuiet / kPass) - 1, true);
  {
    Pass pass(sleep, kPass, true);
    ASSERT_TRUE(pass.Slept());
    // The caller's side: it wakes the thread before it would wait for the mixer's lock.
    const MixerSleep::Call call(sleep);
    EXPECT_TRUE(pass.Returns()) << "a call did not wake the thread";
    EXPECT_FALSE(MixerSleepProbe::Sleeping(sleep));
  }
  // The call started nothing: the thread stays awake for the quiet time after the pass that
  // followed the call (which might have mixed a short sound whole), then sleeps again.
  Awake(sleep, static_cast<int>(kQuiet / kPass), true);
  Pass again(sleep, kPass, true);
  EXPECT_TRUE(again.Slept());
}

TEST(MixerSleep, StopWakesItForGood) {
  MixerSleep sleep(kQuiet);
  Awake(sleep, static_cast<int>(kQuiet / kPass) - 1, true);
  {
    Pass pass(sleep, kPass, true);
    ASSERT_TRUE(pass.Slept());
    sleep.Stop();
    EXPECT_TRUE(pass.Returns()) << "closing would wait for the sleeping thread for ever";
  }
  // Stopped: a long silence passes awake, as closing needs, and so does one after a call.
  Awake(sleep, static_cast<int>(kQuiet / kPass) * 3, true);
  { const MixerSleep::Call call(sleep); }
  Awake(sleep, static_cast<int>(kQuiet / kPass) * 3, true);
}

}  // namespace
