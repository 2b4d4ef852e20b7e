#pragma once
// The Wall tool: the borders the drag passes closed, each the side of its cell the pointer is
// nearest (DrawingSession::BorderAt), and from Shift and a cursor key the side of the current
// cell facing that way; each mirrored too with symmetric drawing. Driven by the DrawingSession
// over MazeTools::Wall.

#include <vector>

#include "editor/document/maze_tools.h"
#include "editor/document/tool.h"

namespace munchy::editor {

class WallTool : public Tool {
 public:
  explicit WallTool(const MazeTools& maze) : maze_(maze) {}

  void Press(GridCell cell, int side) override;
  void Move(GridCell cell, int side) override;
  void Release() override;
  std::optional<GridCell> Reached() const override { return reached_; }
  level::LevelRows Stroke(const level::LevelRows& base) const override { return maze_.Wall(base, borders_); }
  QString StepName(const level::LevelRows&, const level::LevelRows&) const override {
    return QCoreApplication::translate("DrawingSession", "Wall");
  }
  std::optional<level::LevelRows> KeyBorder(const level::LevelRows& rows, CellBorder border) const override;

 private:
  const MazeTools& maze_;
  std::vector<CellBorder> borders_;  // each once, in the order the pointer came to them
  std::optional<GridCell> reached_;
};

}  // namespace munchy::editor
