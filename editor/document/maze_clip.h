#pragma once
// A block of cells copied from a selection, to be pasted elsewhere: the selection tool's Copy,
// Cut (Copy, then MazeTools::Delete) and Paste, and the mirrors, which paste a mirrored copy
// in place. Used by MazeTools, the editor window and the tests.

#include <string>
#include <vector>

#include "editor/document/maze_grid.h"
#include "level/cells.h"

namespace munchy::editor {

class MazeClip {
 public:
  // Paste's care of the hero's and the ghosts' start cells.
  enum class StartCells {
    Keep,  // a start that worked before the paste works after it (below)
    Move,  // for the mirrors, which move the starts like any cell and keep a passage out of the
           // grid (a fault of the level) where the mirror puts it
  };

  MazeClip() = default;
  // The codes of the rectangle's part inside the grid; empty when no part is.
  static MazeClip Copy(const level::LevelRows& rows, CellRect rect);

  bool Empty() const { return width_ == 0 || height_ == 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The code at (dx, dy) from the block's top-left cell, both from 0.
  char Code(int dx, int dy) const { return codes_[static_cast<size_t>(dy)][static_cast<size_t>(dx)]; }

  // The block seen in a mirror: cells and directions both. A character that is not a cell
  // code moves with its cell as it is.
  MazeClip MirroredLeftRight() const;
  MazeClip MirroredTopBottom() const;

  // The block's columns up to `middle` (leftHalf) or from it, joined with their own mirror
  // image across that column: a block symmetric about its middle column, whose cells open
  // both ways where the column's cell opened either. For symmetric drawing.
  MazeClip JoinedWithMirror(int middle, bool leftHalf) const;

  // The rows with the block's top-left cell put at `at`; the part past the grid's edge is
  // dropped. The block's cells land as they were copied; then each passage across the edge of
  // the landed part is made to agree on both sides: an opening that leads out of the block into
  // a cell that does not open back is closed, and so is a neighbour's opening into the block
  // where the block does not open back (a cell left with no way out becomes "0").
  //
  // With StartCells::Keep, a start that the game could use before the paste still can after
  // it, since a designer pasting a piece of maze means to move maze, not to break the level:
  // when the ghosts' start no longer opens right, its passage to the right is opened on both
  // sides again; when the hero's start is no longer a maze cell, it is joined to each
  // neighbour it opened toward before that is still a maze cell, or else to the first maze
  // neighbour, or else its old passages are opened again.
  level::LevelRows Paste(const level::LevelRows& rows, GridCell at, StartCells starts = StartCells::Keep) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::string> codes_;  // height_ rows of width_ codes
};

}  // namespace munchy::editor
