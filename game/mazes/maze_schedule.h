#pragma once
// The schedule of the random mazes: the generator's seed and options for level n of a game's
// seed. Used by RandomMazeLevels and the maze tests; level N of seed S comes out the same on
// every machine and build.

#include <cstdint>

#include "maze/maze_generator.h"

namespace munchy::game::mazes {

// The generator's seed for level n of a game of seed: the two mixed by fixed 32-bit integer
// arithmetic (no std::hash, no floating point).
std::uint32_t LevelSeed(std::uint32_t seed, int n);

// The generator's options for level n: corridors straighter and loops fewer level by level.
// Straightness 30 at level 1, 5 more a level, held at 100 from level 15; loops 12 at level 1,
// one fewer a level, none from level 13. Never symmetric. Always within the generator's ranges.
maze::MazeOptions LevelOptions(int n);

}  // namespace munchy::game::mazes
