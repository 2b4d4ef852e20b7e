#pragma once
// What the Path and Erase tools share: a stroke that is the trail of cells the pointer was in,
// in order, each cell once for each time the pointer came to it from another, and from a plain
// cursor key the two-cell trail from the current cell to the next. PathTool and EraseTool say
// what a trail draws.

#include <vector>

#include "editor/document/maze_tools.h"
#include "editor/document/tool.h"

namespace munchy::editor {

class TrailTool : public Tool {
 public:
  explicit TrailTool(const MazeTools& maze) : maze_(maze) {}

  void Press(GridCell cell, int side) override {
    trail_.clear();
    Move(cell, side);
  }
  void Move(GridCell cell, [[maybe_unused]] int side) override {
    if (trail_.empty() || !(trail_.back() == cell)) trail_.push_back(cell);
  }
  void Release() override { trail_.clear(); }
  std::optional<GridCell> Reached() const override {
    return trail_.empty() ? std::nullopt : std::optional<GridCell>(trail_.back());
  }
  level::LevelRows Stroke(const level::LevelRows& base) const override { return Drawn(base, trail_); }
  // A plain key from a cell of the grid draws the trail from `from` to `to`; Shift draws nothing.
  std::optional<level::LevelRows> KeyStep(const level::LevelRows& rows, GridCell from, GridCell to,
                                          bool shift) override {
    if (shift || !level::IsInsideGrid(from.column, from.row)) return std::nullopt;
    return Drawn(rows, {from, to});
  }

 protected:
  // What `trail` draws over `rows`, through MazeTools (symmetric drawing with it).
  virtual level::LevelRows Drawn(const level::LevelRows& rows, const std::vector<GridCell>& trail) const = 0;
  const MazeTools& Maze() const { return maze_; }

 private:
  const MazeTools& maze_;
  std::vector<GridCell> trail_;
};

}  // namespace munchy::editor
