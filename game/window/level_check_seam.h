#pragma once
// Test seam: the check of one level behind the Level Set dialog's verdicts, in one table.
// Defined in game/window/level_set_verdicts.cpp with the real check, which the programs never
// change; the tests put another in place through tests/support/level_check_calls.h to see which
// thread checks, count the levels checked and hold a check up. No product header includes this
// one.

#include <string>

namespace munchy::game::ui {

struct LevelCheckCalls {
  std::string (*check)(const std::string& dir, int n);
};
extern LevelCheckCalls gLevelCheckCalls;

}  // namespace munchy::game::ui
