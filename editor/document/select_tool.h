#pragma once
// The Select tool: the rectangle from the press to the pointer, or the one Shift and the cursor
// keys stretch, becomes the selection (inside the grid) that Copy, Cut, Delete and the mirrors
// act on; its drag writes no cell. Escape drops the selection. Driven by the DrawingSession,
// which arms a paste (PasteTool) under this tool.

#include "editor/document/rectangle_tool.h"

namespace munchy::editor {

class SelectTool : public RectangleTool {
 public:
  void Press(GridCell cell, int side) override {
    RectangleTool::Press(cell, side);
    selection_ = Dragged().ClippedToGrid();
  }
  void Move(GridCell cell, int side) override {
    RectangleTool::Move(cell, side);
    selection_ = Dragged().ClippedToGrid();
  }
  bool WritesCells() const override { return false; }
  level::LevelRows Stroke(const level::LevelRows& base) const override { return base; }
  QString StepName(const level::LevelRows&, const level::LevelRows&) const override {
    return QCoreApplication::translate("DrawingSession", "Select");
  }
  bool KeyExtend(GridCell from, GridCell to) override {
    RectangleTool::KeyExtend(from, to);
    selection_ = Stretched()->ClippedToGrid();
    return true;
  }
  bool Cancel() override {
    EndKeys();
    const bool had = !selection_.Empty();
    selection_ = {};
    return had;
  }

  // Empty until a drag or the keys made one.
  CellRect Selection() const { return selection_; }

 private:
  CellRect selection_{};
};

}  // namespace munchy::editor
