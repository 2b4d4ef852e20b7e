#pragma once
// MixerSleepProbe: whether the mixing thread sleeps in a MixerSleep, for its tests
// (tests/platform/mixer_sleep_test.cpp), which run the mixing thread's passes on threads of their
// own; read through MixerSleep's one friend line.

#include <mutex>

#include "platform/mixer_sleep.h"

namespace munchy::testing {

class MixerSleepProbe {
 public:
  // True while the mixing thread sleeps in AfterPass.
  static bool Sleeping(const platform::MixerSleep& sleep) {
    const std::lock_guard lock(sleep.mutex_);
    return sleep.sleeping_;
  }
};

}  // namespace munchy::testing
