/*
 * Turns level rows into an editable grid of direction bits and back again. The constructor decodes
 * each character into a Cell. Link, Unlink and Erase keep both sides of a passage in step, while
 * SetValue and Place touch one cell alone and can leave a neighbour disagreeing, which Agrees
 * detects. The written flag tells Rows whether to encode a cell's value or give back its original
 * character. Coordinates start at 1, and edits outside the grid change nothing.
 */
#include "editor/document/maze_grid.h"

#include <algorithm>

using namespace munchy::level;

namespace munchy::editor {

CellRect CellRect::Normalised(GridCell a, GridCell b) {
  return {std::min(a.column, b.column), std::min(a.row, b.row), std::max(a.column, b.column), std::max(a.row, b.row)};
}

CellRect CellRect::ClippedToGrid() const {
  // A rectangle wholly outside the grid comes back Empty: columns 21 to 23 become left 21, right
  // 19.
  return {std::max(left, 1), std::max(top, 1), std::min(right, kGridColumns), std::min(bottom, kGridRows)};
}

int MirroredLeftRight(int dirs) {
  return (dirs & (dirUp | dirDown)) | ((dirs & dirLeft) ? dirRight : 0) | ((dirs & dirRight) ? dirLeft : 0);
}

int MirroredTopBottom(int dirs) {
  return (dirs & (dirLeft | dirRight)) | ((dirs & dirUp) ? dirDown : 0) | ((dirs & dirDown) ? dirUp : 0);
}

MazeGrid::MazeGrid(const LevelRows& rows) {
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c) {
      Cell& cell = At(c, r);
      cell.original = CellAt(rows, c, r);
      cell.value = CellValue(cell.original).value_or(0);
    }
}

int MazeGrid::Value(int column, int row) const { return IsInsideGrid(column, row) ? At(column, row).value : 0; }

void MazeGrid::SetValue(int column, int row, int dirs) {
  if (!IsInsideGrid(column, row)) return;
  Cell& cell = At(column, row);
  // The mask keeps the value within the single hex digit that Rows writes for it.
  cell.value = dirs & 15;
  cell.written = true;
}

void MazeGrid::Place(int column, int row, char code) {
  if (!IsInsideGrid(column, row)) return;
  Cell& cell = At(column, row);
  cell.original = code;
  cell.value = CellValue(code).value_or(0);
  cell.written = false;
}

bool MazeGrid::Link(int column, int row, int dir) {
  const int nc = column + DirDx(dir), nr = row + DirDy(dir);
  if (!IsInsideGrid(column, row) || !IsInsideGrid(nc, nr)) return false;
  SetValue(column, row, Value(column, row) | dir);
  SetValue(nc, nr, Value(nc, nr) | Opposite(dir));
  return true;
}

void MazeGrid::Unlink(int column, int row, int dir) {
  if (!IsInsideGrid(column, row)) return;
  // Only a side that is open gets written, so a character that is not a cell code survives an
  // Unlink.
  if (IsOpen(Value(column, row), dir)) SetValue(column, row, Value(column, row) & ~dir);
  const int nc = column + DirDx(dir), nr = row + DirDy(dir);
  if (IsInsideGrid(nc, nr) && IsOpen(Value(nc, nr), Opposite(dir))) SetValue(nc, nr, Value(nc, nr) & ~Opposite(dir));
}

void MazeGrid::Erase(int column, int row) {
  if (!IsInsideGrid(column, row)) return;
  for (int d : kDirections) Unlink(column, row, d);
  // Needed even after the Unlinks: it marks the cell as written, so a character that is not a cell
  // code becomes "0" too.
  SetValue(column, row, 0);
}

bool MazeGrid::Agrees(int column, int row, int dir) const {
  const bool out = IsOpen(Value(column, row), dir);
  const int nc = column + DirDx(dir), nr = row + DirDy(dir);
  if (!IsInsideGrid(nc, nr)) return !out;
  return out == IsOpen(Value(nc, nr), Opposite(dir));
}

LevelRows MazeGrid::Rows() const {
  LevelRows rows;
  for (int r = 1; r <= kGridRows; ++r) {
    std::string& text = rows[static_cast<size_t>(r - 1)];
    text.assign(kGridColumns, '0');
    for (int c = 1; c <= kGridColumns; ++c) {
      const Cell& cell = At(c, r);
      text[static_cast<size_t>(c - 1)] = cell.written ? HexDigit(cell.value) : cell.original;
    }
  }
  return rows;
}

}  // namespace munchy::editor
