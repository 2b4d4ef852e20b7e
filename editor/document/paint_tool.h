#pragma once
// The Paint tool (the menu's "Paint Tiles"): the palette's tile, the document's CurrentTool code,
// written into each cell the pointer is in while the button is held, the cells a fast pointer
// jumped over too (CellsCrossed), and into the cell each cursor key moves to. A border cell
// refuses the tile. Its undo step is "Paint Cell", or "Paint N Cells". Driven by the
// DrawingSession; EditorActions::PaintCell paints a cell with its Painted and StepNameFor.

#include <utility>
#include <vector>

#include "editor/document/editor_document.h"
#include "editor/document/tool.h"

namespace munchy::editor {

class PaintTool : public Tool {
 public:
  explicit PaintTool(const EditorDocument& doc) : doc_(doc) {}

  void Press(GridCell cell, int side) override;
  void Move(GridCell cell, int side) override;
  // The next cell the pointer enters starts afresh: the way between is not known.
  void Leave() override { last_.reset(); }
  void Release() override;
  // A press on a line paints nothing: only the cells the pointer is in are painted.
  bool NeedsFirstCell() const override { return false; }
  // The cell painted last: the current cell stays where it was while the pointer is on a
  // border cell.
  std::optional<GridCell> Reached() const override { return reached_; }
  level::LevelRows Stroke(const level::LevelRows& base) const override;
  QString StepName(const level::LevelRows& before, const level::LevelRows& after) const override {
    return StepNameFor(before, after);
  }
  // The cell the key moves to painted, Shift or not.
  std::optional<level::LevelRows> KeyStep(const level::LevelRows& rows, GridCell from, GridCell to,
                                          bool shift) override;

  // `rows` with `code` in `cell`, a cell outside the grid left.
  static level::LevelRows Painted(level::LevelRows rows, GridCell cell, char code);
  // "Paint Cell" for one cell changed, else "Paint N Cells".
  static QString StepNameFor(const level::LevelRows& before, const level::LevelRows& after);

 private:
  void Paint(GridCell cell);

  const EditorDocument& doc_;
  // Each cell painted with the code chosen when the pointer reached it, in order.
  std::vector<std::pair<GridCell, char>> painted_;
  std::optional<GridCell> last_;  // the pointer's last cell, the cells crossed counted from it
  std::optional<GridCell> reached_;
};

}  // namespace munchy::editor
