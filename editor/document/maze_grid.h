#pragma once
// The level's cells as a maze graph the drawing tools edit: each passage between two
// neighbouring cells is opened or closed on both sides at once, so a tool never makes a one-way
// passage. Also the cell, border and rectangle values the tools take. Used by MazeTools,
// MazeClip and DrawingSession, and by the tests' StrokePlan (tests/support/stroke_plan.h).

#include <array>
#include <vector>

#include "level/cells.h"

namespace munchy::editor {

// A cell of the grid, both from 1.
struct GridCell {
  int column = 0;
  int row = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The border of a cell on one side (one of the four directions): the passage to the neighbour
// that way.
struct CellBorder {
  GridCell cell;
  int dir = level::dirNone;
  friend bool operator==(const CellBorder&, const CellBorder&) = default;
};

// The cells from (left, top) to (right, bottom), both corners inside. Normalised(): the corners
// given in any order.
struct CellRect {
  int left = 1, top = 1, right = 0, bottom = 0;
  static CellRect Normalised(GridCell a, GridCell b);
  static CellRect WholeGrid() { return {1, 1, level::kGridColumns, level::kGridRows}; }
  bool Empty() const { return right < left || bottom < top; }
  bool Contains(int column, int row) const { return column >= left && column <= right && row >= top && row <= bottom; }
  int Width() const { return Empty() ? 0 : right - left + 1; }
  int Height() const { return Empty() ? 0 : bottom - top + 1; }
  // The part inside the grid.
  CellRect ClippedToGrid() const;
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

// A direction seen in a mirror: left and right swap for the left-right mirror, up and down for
// the top-bottom one; the other two stay.
int MirroredLeftRight(int dirs);
int MirroredTopBottom(int dirs);

// The column that mirrors `column` across the middle column (10 of 19).
constexpr int MirrorColumn(int column) { return level::kGridColumns + 1 - column; }

class MazeGrid {
 public:
  // Reads the 19 x 13 cells; a short row reads as "0" past its end. A character that is not a
  // cell code reads as opening nothing, and is kept as it was unless a tool writes that cell.
  explicit MazeGrid(const level::LevelRows& rows);

  // The directions cell (column, row) opens; 0 outside the grid.
  int Value(int column, int row) const;
  bool IsMaze(int column, int row) const { return Value(column, row) != 0; }
  // Replaces the cell's directions as they are, neighbours untouched (a pasted block's cells).
  void SetValue(int column, int row, int dirs);

  // Puts a code in the cell as it is, neighbours untouched (a pasted block's cells): a cell
  // code reads as its directions, any other character as opening nothing and is kept.
  void Place(int column, int row, char code);

  // Opens the passage from the cell toward dir and the neighbour's back toward it; both
  // become maze cells. False, with nothing changed, when the neighbour is outside the grid.
  bool Link(int column, int row, int dir);
  // Closes that passage on both sides. A cell left opening nowhere stops being a maze cell:
  // the level's codes have no maze cell without a way out.
  void Unlink(int column, int row, int dir);
  // The cell becomes "0" and each neighbour stops opening toward it.
  void Erase(int column, int row);
  // True when both sides of the passage agree (both open or both closed); a passage out of the
  // grid agrees when the cell does not open that way.
  bool Agrees(int column, int row, int dir) const;

  // The rows: 19 codes each, upper-case; an unwritten cell keeps its character.
  level::LevelRows Rows() const;

 private:
  struct Cell {
    int value = 0;
    char original = '0';
    bool written = false;
  };
  Cell& At(int column, int row) { return cells_[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)]; }
  const Cell& At(int column, int row) const {
    return cells_[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
  }
  std::array<std::array<Cell, level::kGridColumns>, level::kGridRows> cells_{};
};

}  // namespace munchy::editor
