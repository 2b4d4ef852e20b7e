#pragma once
// What the Room and Select tools share: the rectangle from the press to the pointer, and the
// rectangle Shift and the cursor keys stretch from the cell the first such key left to the
// current cell, until a plain key, a press, Return or another tool ends it. RoomTool and
// SelectTool say what the rectangles make.

#include "editor/document/tool.h"

namespace munchy::editor {

class RectangleTool : public Tool {
 public:
  void Press(GridCell cell, [[maybe_unused]] int side) override {
    EndKeys();
    anchor_ = corner_ = cell;
  }
  void Move(GridCell cell, [[maybe_unused]] int side) override { corner_ = cell; }
  std::optional<GridCell> Reached() const override { return corner_; }
  // Shift stretches the keys' rectangle from a cell of the grid; a plain key ends it.
  std::optional<level::LevelRows> KeyStep(const level::LevelRows&, GridCell from, GridCell to, bool shift) override {
    if (!shift)
      EndKeys();
    else if (level::IsInsideGrid(from.column, from.row))
      KeyExtend(from, to);
    return std::nullopt;
  }
  bool KeyExtend(GridCell from, GridCell to) override {
    if (!keyRect_) keyAnchor_ = from;
    keyRect_ = true;
    keyCorner_ = to;
    return true;
  }
  void EndKeys() override { keyRect_ = false; }

 protected:
  // The rectangle from the press to the pointer.
  CellRect Dragged() const { return CellRect::Normalised(anchor_, corner_); }
  // The keys' rectangle; nothing when the keys stretch none.
  std::optional<CellRect> Stretched() const {
    return keyRect_ ? std::optional<CellRect>(CellRect::Normalised(keyAnchor_, keyCorner_)) : std::nullopt;
  }

 private:
  GridCell anchor_, corner_;
  bool keyRect_ = false;
  GridCell keyAnchor_, keyCorner_;
};

}  // namespace munchy::editor
