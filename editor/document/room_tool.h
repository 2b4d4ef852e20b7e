#pragma once
// The Room tool: every cell of the rectangle from the press to the pointer opened to its
// neighbours inside it, a passage out of it kept only where both sides opened it; from the
// keys, the rectangle Shift and the cursor keys stretch floats over the grid until Return puts
// it down or Escape drops it. Mirrored too with symmetric drawing. Driven by the DrawingSession
// over MazeTools::Room.

#include "editor/document/maze_tools.h"
#include "editor/document/rectangle_tool.h"

namespace munchy::editor {

class RoomTool : public RectangleTool {
 public:
  explicit RoomTool(const MazeTools& maze) : maze_(maze) {}

  level::LevelRows Stroke(const level::LevelRows& base) const override { return maze_.Room(base, Dragged()); }
  QString StepName(const level::LevelRows&, const level::LevelRows&) const override {
    return QCoreApplication::translate("DrawingSession", "Room");
  }
  std::optional<level::LevelRows> Floating(const level::LevelRows& rows) const override {
    const std::optional<CellRect> rect = Stretched();
    return rect ? std::optional<level::LevelRows>(maze_.Room(rows, *rect)) : std::nullopt;
  }
  bool Cancel() override {
    const bool floating = Stretched().has_value();
    EndKeys();
    return floating;
  }

 private:
  const MazeTools& maze_;
};

}  // namespace munchy::editor
