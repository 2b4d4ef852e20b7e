#pragma once
// A paste of the copied block (MazeClip): armed, it floats over the grid with its top-left cell
// where the pointer or the cursor keys take it, until a press picks it up (it follows the
// pointer until the release puts it down, one undo step "Paste"), Return puts it down where it
// floats, or Escape drops it. Wherever it goes, the whole block stays inside the grid. Put down
// mirrored too with symmetric drawing (MazeTools::Paste). The DrawingSession arms it under the
// Select tool and drives it in that tool's place while it is armed or carried.

#include "editor/document/maze_clip.h"
#include "editor/document/maze_tools.h"
#include "editor/document/tool.h"

namespace munchy::editor {

class PasteTool : public Tool {
 public:
  PasteTool(const MazeTools& maze, const MazeClip& clip) : maze_(maze), clip_(clip) {}

  // The block picked up: its top-left cell follows the pointer's cell.
  void Press(GridCell cell, int side) override;
  void Move(GridCell cell, int side) override;
  void Release() override { carried_ = false; }
  std::optional<GridCell> Reached() const override { return pointer_; }
  level::LevelRows Stroke(const level::LevelRows& base) const override { return maze_.Paste(base, clip_, at_); }
  QString StepName(const level::LevelRows&, const level::LevelRows&) const override {
    return QCoreApplication::translate("DrawingSession", "Paste");
  }
  // Armed, the rows with the block put down where it floats.
  std::optional<level::LevelRows> Floating(const level::LevelRows& rows) const override;
  // Drops a paste armed; false when none was.
  bool Cancel() override;

  // Armed with the block's top-left cell at `at`, or as near it as holds the block inside.
  void Arm(GridCell at);
  bool Armed() const { return armed_; }
  bool Carried() const { return carried_; }
  GridCell At() const { return at_; }
  // The armed block's top-left cell taken to `at`, or moved by a cell at a time.
  void MoveTo(GridCell at);
  void Nudge(int dc, int dr);

 private:
  // The top-left cell nearest `at` that holds the copied block wholly inside the grid.
  GridCell Inside(GridCell at) const;

  const MazeTools& maze_;
  const MazeClip& clip_;
  bool armed_ = false;
  bool carried_ = false;
  GridCell at_{1, 1};  // the block's top-left cell
  GridCell pointer_;   // carried: the pointer's cell
};

}  // namespace munchy::editor
