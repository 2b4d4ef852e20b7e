#pragma once
// The maze generator: the 13 rows of codes of a sound level drawn at random from a seed, with
// as many loops, as long corridors and as much left-right symmetry as asked. Every maze it
// returns passes the level checker with no error and no warning. Used by MunED's --generate
// and --generate-set, and by the maze tests and benchmark.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level/cells.h"

namespace munchy::maze {

inline constexpr int kMaxLoops = 50;
inline constexpr int kMaxStraightness = 100;
// The fewest edges between crossings a maze keeps closed of those the generator decides (all of
// them, or in a symmetric maze those of the left half and those across the middle): the loops
// asked for stop there, so that every seed's maze is its own up to kMaxLoops. The lattice holds
// 123 such edges (65 decided in a symmetric maze) and a tree over its 70 crossings opens 69.
inline constexpr int kClosedEdgesKept = 8;

struct MazeOptions {
  // Openings added at random once no corridor ends in a dead end, each closing one more loop:
  // 0 to kMaxLoops, as many as leave kClosedEdgesKept edges closed. In a symmetric maze an
  // opening on one side is made on the other as well.
  int loops = 6;
  // How often, in percent, a corridor that can run on in the same direction does: 0 to
  // kMaxStraightness. Higher gives longer straight corridors.
  int straightness = 50;
  // The right half the mirror of the left, across the middle column (10).
  bool symmetric = false;
};

// "" when the options are in range, else what is wrong in plain words ("loops must be from 0
// to 50, not 51").
std::string DescribeBadOptions(const MazeOptions& options);

// The maze of this seed and these options: the same rows with every compiler and standard
// library (std::mt19937 under level::RandomBelow, no floating point). Each row holds 19
// upper-case codes. Nothing when the options are out of range (DescribeBadOptions says why).
//
// The maze is a lattice of corridor crossings at the odd columns and rows, joined through the
// cells between them; the cells at even columns and even rows are always wall. A tree over the
// crossings (grown depth first from a crossing drawn at random) reaches
// every one; the ghosts' and the player's ways out are opened where the tree left them closed;
// each crossing left with one way out then opens one more, and the loops asked for are opened
// last, so that a maze with more loops holds every opening of one with fewer.
std::optional<level::LevelRows> GenerateMaze(std::uint32_t seed, const MazeOptions& options);

// A set's worth of mazes, no two alike: the mazes of seed, seed + 1, ... (round past 2^32 - 1),
// a seed whose maze repeats an earlier one passed over. Fewer than count only when the options
// are out of range (none) or 100 seeds a maze give no more different ones.
std::vector<level::LevelRows> GenerateMazeSeries(std::uint32_t seed, const MazeOptions& options, int count);

}  // namespace munchy::maze
