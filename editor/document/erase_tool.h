#pragma once
// The Erase tool: every cell the drag passes (the pointer's jumps joined along the row, then
// the column) becomes "0" and its neighbours stop opening toward it; from the cursor keys, the
// cell the current cell leaves and the one it reaches. Mirrored too with symmetric drawing.
// Driven by the DrawingSession over MazeTools::Erase.

#include "editor/document/trail_tool.h"

namespace munchy::editor {

class EraseTool : public TrailTool {
 public:
  using TrailTool::TrailTool;
  QString StepName(const level::LevelRows&, const level::LevelRows&) const override {
    return QCoreApplication::translate("DrawingSession", "Erase");
  }

 protected:
  level::LevelRows Drawn(const level::LevelRows& rows, const std::vector<GridCell>& trail) const override {
    return Maze().Erase(rows, MazeTools::Joined(trail));
  }
};

}  // namespace munchy::editor
