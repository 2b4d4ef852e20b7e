#pragma once
// The check of one level behind the Level Set dialog's verdicts (the table is declared in
// game/window/level_check_seam.h and defined in game/window/level_set_verdicts.cpp), for the tests that see which thread checks, count the
// levels checked and hold a check up.

#include "game/window/level_check_seam.h"

namespace munchy::game::ui {

// Puts another check in place while it lives; the real one comes back when it goes.
class ScopedLevelCheckCalls {
 public:
  explicit ScopedLevelCheckCalls(const LevelCheckCalls& calls) : saved_(gLevelCheckCalls) { gLevelCheckCalls = calls; }
  ScopedLevelCheckCalls(const ScopedLevelCheckCalls&) = delete;
  ScopedLevelCheckCalls& operator=(const ScopedLevelCheckCalls&) = delete;
  ~ScopedLevelCheckCalls() { gLevelCheckCalls = saved_; }

 private:
  LevelCheckCalls saved_;
};

}  // namespace munchy::game::ui
