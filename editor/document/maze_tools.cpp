#include "editor/document/maze_tools.h"

#include <cstdlib>

using namespace munchy::level;

namespace munchy::editor {

namespace {

// The direction of the step from a to its neighbour b.
int StepDir(GridCell a, GridCell b) {
  // The two cells must be neighbours: whatever matches none of these tests counts as up.
  if (b.column == a.column + 1) return dirRight;
  if (b.column == a.column - 1) return dirLeft;
  if (b.row == a.row + 1) return dirDown;
  return dirUp;
}

int Sign(int n) { return n > 0 ? 1 : (n < 0 ? -1 : 0); }

// The rectangle's cells mirrored in place (MazeClip::Paste, the starts moved like any cell). A
// passage out of the grid that a cell had before moves with it, for the checker to show; one the
// mirror would open out of the grid from a passage that led into it (a cell at the rectangle's
// edge turned to face the grid's edge) is closed.
LevelRows MirroredInPlace(const LevelRows& rows, CellRect rect, bool leftRight) {
  rect = rect.ClippedToGrid();
  if (rect.Empty()) return MazeGrid(rows).Rows();
  const MazeClip block = MazeClip::Copy(rows, rect);
  MazeGrid grid((leftRight ? block.MirroredLeftRight() : block.MirroredTopBottom())
                    .Paste(rows, {rect.left, rect.top}, MazeClip::StartCells::Move));
  for (int r = rect.top; r <= rect.bottom; ++r)
    for (int c = rect.left; c <= rect.right; ++c)
      for (int d : kDirections) {
        if (!IsOpen(grid.Value(c, r), d) || IsInsideGrid(c + DirDx(d), r + DirDy(d))) continue;
        // The cell and the way it opened before the mirror.
        const int from = leftRight ? rect.left + rect.right - c : c,
                  fromRow = leftRight ? r : rect.top + rect.bottom - r;
        const int way = leftRight ? MirroredLeftRight(d) : MirroredTopBottom(d);
        if (IsInsideGrid(from + DirDx(way), fromRow + DirDy(way))) grid.Unlink(c, r, d);
      }
  return grid.Rows();
}

}  // namespace

CellBorder MazeTools::Mirrored(CellBorder border) { return {Mirrored(border.cell), MirroredLeftRight(border.dir)}; }

GridCell MazeTools::Mirrored(GridCell cell) {
  if (!IsInsideGrid(cell.column, cell.row)) return {0, 0};
  return {MirrorColumn(cell.column), cell.row};
}

CellRect MazeTools::Mirrored(CellRect rect) {
  rect = rect.ClippedToGrid();
  if (rect.Empty()) return {1, 1, 0, 0};
  // The edges trade places so that left stays the smaller one: columns 2 to 5 become 15 to 18.
  return {MirrorColumn(rect.right), rect.top, MirrorColumn(rect.left), rect.bottom};
}

std::vector<GridCell> MazeTools::Joined(const std::vector<GridCell>& stroke) {
  std::vector<GridCell> cells;
  bool have = false;
  GridCell at{};
  for (const GridCell& next : stroke) {
    if (!IsInsideGrid(next.column, next.row)) {
      have = false;
      continue;
    }
    if (!have) {
      at = next;
      have = true;
      cells.push_back(at);
      continue;
    }
    // Along the row first, then along the column, one neighbour at a time.
    while (!(at == next)) {
      // From (2, 2) to (4, 3) this adds (3, 2), (4, 2) and (4, 3).
      if (at.column != next.column)
        at.column += Sign(next.column - at.column);
      else
        at.row += Sign(next.row - at.row);
      cells.push_back(at);
    }
  }
  return cells;
}

void MazeTools::DrawPath(MazeGrid& grid, const std::vector<GridCell>& stroke) {
  bool have = false;
  GridCell at{};
  for (const GridCell& next : stroke) {
    if (!IsInsideGrid(next.column, next.row)) {
      have = false;
      continue;
    }
    if (have) {
      for (const GridCell& step : Joined({at, next})) {
        // Joined gives back its starting cell first, and that is no step; a cell repeated in the
        // stroke links nothing either.
        if (!(step == at)) grid.Link(at.column, at.row, StepDir(at, step));
        at = step;
      }
    }
    at = next;
    have = true;
  }
}

LevelRows MazeTools::Path(const LevelRows& rows, const std::vector<GridCell>& stroke) const {
  MazeGrid grid(rows);
  DrawPath(grid, stroke);
  if (symmetric_) {
    std::vector<GridCell> mirrored;
    mirrored.reserve(stroke.size());
    // Cells outside the grid are passed on as (0, 0) rather than skipped, so the mirrored stroke
    // breaks where the drawn one does.
    for (const GridCell& cell : stroke) mirrored.push_back(Mirrored(cell));
    DrawPath(grid, mirrored);
  }
  return grid.Rows();
}

LevelRows MazeTools::Wall(const LevelRows& rows, const std::vector<CellBorder>& borders) const {
  MazeGrid grid(rows);
  for (const CellBorder& b : borders) {
    if (!IsDirection(b.dir)) continue;
    grid.Unlink(b.cell.column, b.cell.row, b.dir);
    if (symmetric_) {
      const CellBorder m = Mirrored(b);
      grid.Unlink(m.cell.column, m.cell.row, m.dir);
    }
  }
  return grid.Rows();
}

LevelRows MazeTools::Erase(const LevelRows& rows, const std::vector<GridCell>& cells) const {
  MazeGrid grid(rows);
  for (const GridCell& c : cells) {
    grid.Erase(c.column, c.row);
    // A column outside the grid stays outside when mirrored (0 becomes 20), and the grid's Erase
    // ignores it.
    if (symmetric_) grid.Erase(MirrorColumn(c.column), c.row);
  }
  return grid.Rows();
}

void MazeTools::DrawRoom(MazeGrid& grid, CellRect rect) {
  rect = rect.ClippedToGrid();
  if (rect.Empty()) return;
  // The edge first: a passage out of the room stays only where both sides opened it.
  for (int r = rect.top; r <= rect.bottom; ++r)
    for (int c = rect.left; c <= rect.right; ++c)
      for (int d : kDirections) {
        if (rect.Contains(c + DirDx(d), r + DirDy(d))) continue;
        // Unlink closes whichever side was open, including an opening that leads out of the grid.
        if (!grid.Agrees(c, r, d)) grid.Unlink(c, r, d);
      }
  for (int r = rect.top; r <= rect.bottom; ++r)
    for (int c = rect.left; c <= rect.right; ++c) {
      if (c < rect.right) grid.Link(c, r, dirRight);
      if (r < rect.bottom) grid.Link(c, r, dirDown);
    }
}

LevelRows MazeTools::Room(const LevelRows& rows, CellRect rect) const {
  MazeGrid grid(rows);
  DrawRoom(grid, rect);
  if (symmetric_) DrawRoom(grid, Mirrored(rect));
  return grid.Rows();
}

LevelRows MazeTools::Delete(const LevelRows& rows, CellRect rect) const {
  std::vector<GridCell> cells;
  const CellRect inside = rect.ClippedToGrid();
  for (int r = inside.top; r <= inside.bottom; ++r)
    for (int c = inside.left; c <= inside.right; ++c) cells.push_back({c, r});
  return Erase(rows, cells);
}

LevelRows MazeTools::Paste(const LevelRows& rows, const MazeClip& clip, GridCell at) const {
  if (!symmetric_ || clip.Empty()) return clip.Paste(rows, at);
  constexpr int kMiddle = (kGridColumns + 1) / 2;
  // Wider than int, since a far-off column plus the block's width could overflow.
  const long long first = at.column;
  const long long last = first + clip.Width() - 1;
  if (last < 1 || first > kGridColumns) return clip.Paste(rows, at);
  if (last < kMiddle || first > kMiddle) {
    const LevelRows after = clip.Paste(rows, at);
    // Pasted onto the result of the first paste, so that both changes are kept. A block 4 wide at
    // column 3 ends at column 6, and its mirror starts at 14.
    return clip.MirroredLeftRight().Paste(after, {MirrorColumn(static_cast<int>(last)), at.row});
  }
  const int middle = kMiddle - at.column;  // the block's column over the middle one
  // The middle column counts in both halves, and a tie takes the left. A block 4 wide at column 8
  // gives middle 2: 3 columns against 2, so the left half is joined into a block 5 wide, which
  // lands at column 8.
  const bool leftHalf = middle + 1 >= clip.Width() - middle;
  const MazeClip joined = clip.JoinedWithMirror(middle, leftHalf);
  return joined.Paste(rows, {kMiddle - (joined.Width() - 1) / 2, at.row});
}

LevelRows MazeTools::MirrorLeftRight(const LevelRows& rows, CellRect rect) { return MirroredInPlace(rows, rect, true); }

LevelRows MazeTools::MirrorTopBottom(const LevelRows& rows, CellRect rect) {
  return MirroredInPlace(rows, rect, false);
}

}  // namespace munchy::editor
