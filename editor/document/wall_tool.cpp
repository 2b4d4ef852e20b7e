/*
 * Collects the cell sides a drag passes; the walls are worked out from the whole list each time.
 */
#include "editor/document/wall_tool.h"

#include <algorithm>

using namespace munchy::level;

namespace munchy::editor {

void WallTool::Press(GridCell cell, int side) {
  Release();
  Move(cell, side);
}

void WallTool::Move(GridCell cell, int side) {
  reached_ = cell;
  const CellBorder border{cell, side};
  // With no side near, the cell still counts as reached but adds no border; a side passed twice is
  // kept once.
  if (IsDirection(side) && std::find(borders_.begin(), borders_.end(), border) == borders_.end())
    borders_.push_back(border);
}

void WallTool::Release() {
  borders_.clear();
  reached_.reset();
}

std::optional<LevelRows> WallTool::KeyBorder(const LevelRows& rows, CellBorder border) const {
  if (!IsDirection(border.dir)) return std::nullopt;
  return maze_.Wall(rows, {border});
}

}  // namespace munchy::editor
