#pragma once
// A way to draw a level with the drawing tools from an empty grid, found greedily: rooms
// where a block of at least 2 x 2 cells is open throughout, then one Path stroke for each
// straight run of passages the rooms leave. It counts what a designer would do with the tools
// against clicking the level's tiles one by one; bench/editor/stroke_count prints the figures
// and the editor's tool tests (tests/editor/stroke_plan_test.cpp) replay the plan, each compiling
// this file in. Only two-way passages are planned: a one-way opening cannot be drawn with the
// tools.

#include <vector>

#include "editor/document/maze_grid.h"
#include "level/cells.h"

namespace munchy::testing {

class StrokePlan {
 public:
  explicit StrokePlan(const level::LevelRows& rows);

  const std::vector<editor::CellRect>& Rooms() const { return rooms_; }
  // Each a straight run from its first cell to its last, as a two-cell Path stroke.
  const std::vector<std::vector<editor::GridCell>>& Paths() const { return paths_; }
  int Strokes() const { return static_cast<int>(rooms_.size() + paths_.size()); }
  // Strokes with symmetric drawing on: a stroke whose mirror image across the middle column is
  // also in the plan is drawn by that one; -1 when the level is not its own left-right mirror.
  int SymmetricStrokes() const { return symmetricStrokes_; }
  // The clicks of painting tile by tile: one for each maze cell.
  static int TileClicks(const level::LevelRows& rows);

  // The plan drawn onto an empty grid; with symmetric, only the strokes SymmetricStrokes
  // counts, through the symmetric tools.
  level::LevelRows Replay(bool symmetric = false) const;

 private:
  std::vector<editor::CellRect> rooms_;
  std::vector<std::vector<editor::GridCell>> paths_;
  std::vector<bool> symmetricKept_;  // rooms_ then paths_: drawn in the symmetric replay
  int symmetricStrokes_ = -1;
};

}  // namespace munchy::testing
