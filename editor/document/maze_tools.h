#pragma once
// The level editor's drawing tools over the level's rows: Path, Wall, Erase, Room, Delete,
// Paste and Mirror, each taking the rows before one stroke and giving the rows after it, so the window
// applies a whole stroke as one undo step (EditorActions::ApplyRows). With symmetric drawing
// on, every stroke is also made mirrored across the middle column. Every passage a tool opens
// or closes changes on both sides at once. Used by the editor window and the tests.

#include <vector>

#include "editor/document/maze_clip.h"
#include "editor/document/maze_grid.h"
#include "level/cells.h"

namespace munchy::editor {

class MazeTools {
 public:
  explicit MazeTools(bool symmetric = false) : symmetric_(symmetric) {}
  bool Symmetric() const { return symmetric_; }
  void SetSymmetric(bool on) { symmetric_ = on; }

  // The cells a drag went through, in order. Two cells in a row that are not neighbours (a
  // fast drag) are joined by the cells of an L: along the row first, then along the column.
  // A cell outside the grid breaks the stroke: the cells before and after it are not joined.
  // Every step from one cell to the next opens that way in both cells; a cell on its own
  // (a click) opens nothing and stays as it was.
  level::LevelRows Path(const level::LevelRows& rows, const std::vector<GridCell>& stroke) const;

  // The cells of a drag with each gap filled as Path fills it (an L, along the row first); a
  // cell outside the grid is dropped and nothing is joined across it.
  static std::vector<GridCell> Joined(const std::vector<GridCell>& stroke);

  // Closes each border's passage on both sides. A cell left with no way out becomes "0".
  level::LevelRows Wall(const level::LevelRows& rows, const std::vector<CellBorder>& borders) const;

  // Each cell becomes "0"; its neighbours stop opening toward it.
  level::LevelRows Erase(const level::LevelRows& rows, const std::vector<GridCell>& cells) const;

  // Every cell of the rectangle (its part inside the grid) becomes a maze cell open to each
  // neighbour inside it. A passage across the rectangle's edge is kept where it was open on
  // both sides before, and closed on both sides where only one side opened it.
  level::LevelRows Room(const level::LevelRows& rows, CellRect rect) const;

  // Delete of a selection: as Erase of every cell of the rectangle.
  level::LevelRows Delete(const level::LevelRows& rows, CellRect rect) const;

  // Paste of a selection copied before (MazeClip::Paste, the starts kept); with symmetric
  // drawing the mirrored block is also pasted at the mirrored place. A block that covers the
  // middle column would meet its own mirror there: the half holding more of it is pasted with
  // its mirror image as one block, the middle column's cells open both ways where the block's
  // opened either. Keeping a start working comes before the symmetry: the starts are not
  // symmetric places.
  level::LevelRows Paste(const level::LevelRows& rows, const MazeClip& clip, GridCell at) const;

  // Mirrors the rectangle's cells left-right (top-bottom) with their directions, so a sound
  // maze stays sound. For the whole grid, mirroring twice gives back the rows. For a smaller
  // rectangle, the passages across its edge are made to agree as a paste makes them
  // (MazeClip::Paste), and a cell at its edge turned to face the grid's edge opens no passage out
  // of the grid where it opened into the grid before (a passage out that the level already had
  // moves with its cell, for the checker to show). The start cells are not kept: mirroring moves
  // them like any cell, and the checker tells where a start no longer works. Symmetric drawing
  // does not apply.
  static level::LevelRows MirrorLeftRight(const level::LevelRows& rows, CellRect rect);
  static level::LevelRows MirrorTopBottom(const level::LevelRows& rows, CellRect rect);

  // The mirror images across the middle column, for symmetric drawing.
  // A cell or border outside the grid mirrors to the cell (0, 0), outside it too; a
  // rectangle's part outside the grid is dropped.
  static GridCell Mirrored(GridCell cell);
  static CellBorder Mirrored(CellBorder border);
  static CellRect Mirrored(CellRect rect);

 private:
  static void DrawPath(MazeGrid& grid, const std::vector<GridCell>& stroke);
  static void DrawRoom(MazeGrid& grid, CellRect rect);
  bool symmetric_;
};

}  // namespace munchy::editor
