/*
 * Keeps the block's top-left cell, at_, which every move passes through Inside, so Floating and
 * Stroke paste at a place already clamped to the grid.
 */
#include "editor/document/paste_tool.h"

#include <algorithm>

using namespace munchy::level;

namespace munchy::editor {

GridCell PasteTool::Inside(GridCell at) const {
  // A block is never larger than the grid: it was copied from inside it.
  return {std::clamp(at.column, 1, std::max(1, kGridColumns - clip_.Width() + 1)),
          std::clamp(at.row, 1, std::max(1, kGridRows - clip_.Height() + 1))};
}

void PasteTool::Press(GridCell cell, int side) {
  // Carried, the block no longer floats: Floating gives nothing and Cancel returns false.
  armed_ = false;
  carried_ = true;
  Move(cell, side);
}

void PasteTool::Move(GridCell cell, [[maybe_unused]] int side) {
  pointer_ = cell;
  at_ = Inside(cell);
}

std::optional<LevelRows> PasteTool::Floating(const LevelRows& rows) const {
  if (!armed_) return std::nullopt;
  return maze_.Paste(rows, clip_, at_);
}

bool PasteTool::Cancel() {
  const bool was = armed_;
  armed_ = false;
  return was;
}

void PasteTool::Arm(GridCell at) {
  armed_ = true;
  at_ = Inside(at);
}

void PasteTool::MoveTo(GridCell at) {
  if (armed_) at_ = Inside(at);
}

void PasteTool::Nudge(int dc, int dr) {
  if (armed_) at_ = Inside({at_.column + dc, at_.row + dr});
}

}  // namespace munchy::editor
