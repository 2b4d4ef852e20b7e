/*
 * Copies a block of maze codes, mirrors it, and pastes it back so that its passages fit the cells
 * around it. A clip holds one string per row; the mirror methods return new clips and Paste
 * returns new rows, leaving their sources unchanged. Paste works in a fixed order: note the start
 * cells, place the block, settle its edges, then repair the starts if asked.
 */
#include "editor/document/maze_clip.h"

#include <algorithm>

using namespace munchy::level;

namespace munchy::editor {

namespace {

// The code of a cell seen through `mirror`; a character that is not a code stays.
char MirroredCode(char code, int (*mirror)(int)) {
  const std::optional<int> value = CellValue(code);
  return value ? HexDigit(mirror(*value)) : code;
}

void KeepGhostStart(MazeGrid& grid) {
  if (!IsOpen(grid.Value(kGhostStartColumn, kGhostStartRow), dirRight))
    grid.Link(kGhostStartColumn, kGhostStartRow, dirRight);
}

// Gives an emptied hero start a passage again, trying the gentlest repair first: its old passages
// that still lead to maze cells, then the first maze neighbour in kDirections order, and last its
// old passages even though no neighbour is a maze cell.
void KeepHeroStart(MazeGrid& grid, int before) {
  const int c = kPlayerStartColumn, r = kPlayerStartRow;
  if (grid.IsMaze(c, r)) return;
  for (int d : kDirections)
    if (IsOpen(before, d) && grid.IsMaze(c + DirDx(d), r + DirDy(d))) grid.Link(c, r, d);
  if (grid.IsMaze(c, r)) return;
  for (int d : kDirections)
    if (grid.IsMaze(c + DirDx(d), r + DirDy(d))) {
      grid.Link(c, r, d);
      return;
    }
  for (int d : kDirections)
    if (IsOpen(before, d)) grid.Link(c, r, d);
}

}  // namespace

MazeClip MazeClip::Copy(const LevelRows& rows, CellRect rect) {
  MazeClip clip;
  // Clipping comes first, so a selection reaching over the border yields a smaller clip, and one
  // wholly outside yields an empty clip.
  rect = rect.ClippedToGrid();
  if (rect.Empty()) return clip;
  clip.width_ = rect.Width();
  clip.height_ = rect.Height();
  for (int r = rect.top; r <= rect.bottom; ++r) {
    std::string line;
    for (int c = rect.left; c <= rect.right; ++c) line += CellAt(rows, c, r);
    clip.codes_.push_back(std::move(line));
  }
  return clip;
}

MazeClip MazeClip::MirroredLeftRight() const {
  MazeClip m = *this;
  for (std::string& line : m.codes_) {
    std::reverse(line.begin(), line.end());
    // The free function needs its full name here, because the member function of the same name
    // hides it.
    for (char& code : line) code = MirroredCode(code, munchy::editor::MirroredLeftRight);
  }
  return m;
}

MazeClip MazeClip::MirroredTopBottom() const {
  MazeClip m = *this;
  std::reverse(m.codes_.begin(), m.codes_.end());
  for (std::string& line : m.codes_)
    for (char& code : line) code = MirroredCode(code, munchy::editor::MirroredTopBottom);
  return m;
}

MazeClip MazeClip::JoinedWithMirror(int middle, bool leftHalf) const {
  MazeClip joined;
  if (Empty() || middle < 0 || middle >= width_) return joined;
  // The result can be wider or narrower than the clip: with width 5 and middle 3, keeping the left
  // half gives half = 3 and 7 columns, while keeping the right half gives half = 1 and 3 columns.
  const int half = leftHalf ? middle : width_ - 1 - middle;  // columns on each side of the middle
  joined.width_ = 2 * half + 1;
  joined.height_ = height_;
  for (const std::string& line : codes_) {
    std::string out(static_cast<size_t>(joined.width_), '0');
    for (int k = 0; k <= half; ++k) {
      // The kept side's cell k columns from the middle, and where it and its mirror land.
      const char kept = line[static_cast<size_t>(leftHalf ? middle - k : middle + k)];
      const char mirrored = MirroredCode(kept, munchy::editor::MirroredLeftRight);
      const size_t own = static_cast<size_t>(leftHalf ? half - k : half + k);
      const size_t other = static_cast<size_t>(leftHalf ? half + k : half - k);
      if (k == 0) {
        const std::optional<int> value = CellValue(kept);
        // The middle column is its own mirror image, so a passage to the kept side must open to
        // the other side too; joining the value with its mirror does that.
        out[own] = value ? HexDigit(*value | munchy::editor::MirroredLeftRight(*value)) : kept;
      } else {
        out[own] = kept;
        out[other] = mirrored;
      }
    }
    joined.codes_.push_back(std::move(out));
  }
  return joined;
}

LevelRows MazeClip::Paste(const LevelRows& rows, GridCell at, StartCells starts) const {
  MazeGrid grid(rows);
  // Nothing lands (and no sum below can overflow) when the block lies wholly off the grid.
  if (Empty() || at.column > kGridColumns || at.row > kGridRows || at.column < 1 - width_ || at.row < 1 - height_)
    return grid.Rows();
  // Read before anything is placed, since the block may overwrite the start cells. A start that
  // did not work beforehand is not repaired afterwards.
  const int heroBefore = grid.Value(kPlayerStartColumn, kPlayerStartRow);
  const bool heroWorked = heroBefore != 0;
  const bool ghostWorked = IsOpen(grid.Value(kGhostStartColumn, kGhostStartRow), dirRight);

  const CellRect landed = CellRect{at.column, at.row, at.column + width_ - 1, at.row + height_ - 1}.ClippedToGrid();
  if (landed.Empty()) return grid.Rows();
  // Clip positions count from the block's own corner, not from the clipped one: a clip 4 wide
  // pasted at column -1 lands its positions 2 and 3 on columns 1 and 2.
  for (int r = landed.top; r <= landed.bottom; ++r)
    for (int c = landed.left; c <= landed.right; ++c) grid.Place(c, r, Code(c - at.column, r - at.row));
  // Runs only once the whole block is in place, so that no cell is compared with a neighbour about
  // to be replaced. Just the sides facing out of the block are settled; a mismatch inside it is
  // pasted as copied.
  for (int r = landed.top; r <= landed.bottom; ++r)
    for (int c = landed.left; c <= landed.right; ++c)
      for (int d : kDirections)
        if (!landed.Contains(c + DirDx(d), r + DirDy(d)) && !grid.Agrees(c, r, d)) {
          // A mirror keeps a passage out of the grid, moved with its cell, for the checker to show.
          if (starts == StartCells::Move && !IsInsideGrid(c + DirDx(d), r + DirDy(d))) continue;
          grid.Unlink(c, r, d);
        }

  // Comes after the edges are settled, which could otherwise close a passage just restored to a
  // start cell.
  if (starts == StartCells::Keep) {
    if (ghostWorked) KeepGhostStart(grid);
    if (heroWorked) KeepHeroStart(grid, heroBefore);
  }
  return grid.Rows();
}

}  // namespace munchy::editor
