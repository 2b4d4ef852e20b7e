#pragma once
// The cells a drag crossed between two reports of the pointer: a fast hand's pointer reports a
// position every few milliseconds and may jump several cells at once, and a tool that draws
// every cell the pointer passed (PaintTool) draws those between too. Pure; used by PaintTool and
// the tests.

#include <vector>

#include "editor/document/maze_grid.h"

namespace munchy::editor {

// The cells on the straight way from `from` to `to`, as the pointer crossed them: the cells
// after `from`, `to` last; none when the two are one cell. The way goes as many steps as the
// longer of the two distances, each step one cell along it and, rounded to the nearer cell
// (half a cell away from `from`), along the other; so a diagonal goes corner to corner.
std::vector<GridCell> CellsCrossed(GridCell from, GridCell to);

}  // namespace munchy::editor
