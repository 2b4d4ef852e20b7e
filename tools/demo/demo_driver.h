#pragma once
// DemoDriver, the simple player of the title's demo: at each cell it heads for the nearest pill
// along the maze's passages that keeps two steps from every ghost (unless power mode is on), or,
// with none, the way furthest from them. Used by gen_demo only.

#include "game/rules/session.h"

namespace munchy::tools::demo {

class DemoDriver {
 public:
  // The way to ask for before the next tick, or level::dirNone to ask for nothing.
  int Choose(const game::Session& s) const;
};

}  // namespace munchy::tools::demo
