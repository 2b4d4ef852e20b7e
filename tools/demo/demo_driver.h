#pragma once
// DemoDriver, the simple player of the title's demo: at each cell it heads for the nearest pill
// along the maze's passages, away from a ghost close by unless power mode is on. Used by
// gen_demo only.

#include "game/rules/session.h"

namespace munchy::tools::demo {

class DemoDriver {
 public:
  // The way to ask for before the next tick, or level::dirNone to ask for nothing.
  int Choose(const game::Session& s) const;
};

}  // namespace munchy::tools::demo
