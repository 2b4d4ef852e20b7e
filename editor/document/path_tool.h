#pragma once
// The Path tool: a corridor along the drag, each step between two neighbouring cells opened in
// both (the pointer's jumps joined along the row, then the column; a cell outside the grid
// breaks the line), and from the cursor keys the corridor the current cell moves along; each
// mirrored too with symmetric drawing. Driven by the DrawingSession over MazeTools::Path.

#include "editor/document/trail_tool.h"

namespace munchy::editor {

class PathTool : public TrailTool {
 public:
  using TrailTool::TrailTool;
  QString StepName(const level::LevelRows&, const level::LevelRows&) const override {
    return QCoreApplication::translate("DrawingSession", "Path");
  }

 protected:
  level::LevelRows Drawn(const level::LevelRows& rows, const std::vector<GridCell>& trail) const override {
    return Maze().Path(rows, trail);
  }
};

}  // namespace munchy::editor
