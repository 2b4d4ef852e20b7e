#include "tests/support/stroke_plan.h"

#include <algorithm>

#include "editor/document/maze_tools.h"

using namespace munchy::level;
using namespace munchy::editor;

namespace munchy::testing {

namespace {

// Passage marks: right[r][c] is the passage from (c, r) to (c + 1, r), down[r][c] to (c, r + 1).
using Marks = std::array<std::array<bool, kGridColumns + 2>, kGridRows + 2>;

struct Passages {
  Marks right{}, down{};
};

Passages TwoWayPassages(const MazeGrid& grid) {
  Passages p;
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c) {
      p.right[r][c] = c < kGridColumns && IsOpen(grid.Value(c, r), dirRight) && IsOpen(grid.Value(c + 1, r), dirLeft);
      p.down[r][c] = r < kGridRows && IsOpen(grid.Value(c, r), dirDown) && IsOpen(grid.Value(c, r + 1), dirUp);
    }
  return p;
}

bool RoomFits(const Passages& open, const CellRect& rect) {
  for (int r = rect.top; r <= rect.bottom; ++r)
    for (int c = rect.left; c <= rect.right; ++c) {
      if (c < rect.right && !open.right[r][c]) return false;
      if (r < rect.bottom && !open.down[r][c]) return false;
    }
  return true;
}

int Uncovered(const Passages& covered, const CellRect& rect) {
  int n = 0;
  for (int r = rect.top; r <= rect.bottom; ++r)
    for (int c = rect.left; c <= rect.right; ++c) {
      if (c < rect.right && !covered.right[r][c]) ++n;
      if (r < rect.bottom && !covered.down[r][c]) ++n;
    }
  return n;
}

// The same stroke seen in the middle column's mirror, in a form that compares equal
// whichever end it was drawn from.
std::vector<GridCell> Normal(std::vector<GridCell> path) {
  if (path.size() == 2 && (path[1].row < path[0].row || (path[1].row == path[0].row && path[1].column < path[0].column)))
    std::swap(path[0], path[1]);
  return path;
}

}  // namespace

StrokePlan::StrokePlan(const LevelRows& rows) {
  const MazeGrid grid(rows);
  const Passages open = TwoWayPassages(grid);
  Passages covered;

  // Rooms: the fitting rectangle that covers most passages not yet covered, while one covers
  // at least four (a 2 x 2 room's worth).
  for (;;) {
    CellRect best{};
    int bestCount = 0;
    for (int top = 1; top < kGridRows; ++top)
      for (int left = 1; left < kGridColumns; ++left)
        for (int bottom = top + 1; bottom <= kGridRows; ++bottom) {
          if (!RoomFits(open, {left, top, left + 1, bottom})) break;
          for (int right = left + 1; right <= kGridColumns; ++right) {
            const CellRect rect{left, top, right, bottom};
            if (!RoomFits(open, rect)) break;
            const int n = Uncovered(covered, rect);
            if (n > bestCount) {
              bestCount = n;
              best = rect;
            }
          }
        }
    if (bestCount < 4) break;
    rooms_.push_back(best);
    for (int r = best.top; r <= best.bottom; ++r)
      for (int c = best.left; c <= best.right; ++c) {
        if (c < best.right) covered.right[r][c] = true;
        if (r < best.bottom) covered.down[r][c] = true;
      }
  }

  // Straight runs: each longest run of open passages along a row or a column, its covered ends
  // trimmed, is one stroke when anything of it is left.
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c < kGridColumns;) {
      if (!open.right[r][c]) {
        ++c;
        continue;
      }
      int end = c;
      while (end < kGridColumns && open.right[r][end]) ++end;  // cells c..end
      int a = c, b = end;
      while (a < b && covered.right[r][a]) ++a;
      while (b > a && covered.right[r][b - 1]) --b;
      if (a < b) paths_.push_back({{a, r}, {b, r}});
      c = end;
    }
  for (int c = 1; c <= kGridColumns; ++c)
    for (int r = 1; r < kGridRows;) {
      if (!open.down[r][c]) {
        ++r;
        continue;
      }
      int end = r;
      while (end < kGridRows && open.down[end][c]) ++end;
      int a = r, b = end;
      while (a < b && covered.down[a][c]) ++a;
      while (b > a && covered.down[b - 1][c]) --b;
      if (a < b) paths_.push_back({{c, a}, {c, b}});
      r = end;
    }

  // Symmetric drawing: a stroke is left out when its mirror image is an earlier stroke kept.
  symmetricKept_.assign(rooms_.size() + paths_.size(), true);
  if (MazeTools::MirrorLeftRight(rows, CellRect::WholeGrid()) != MazeGrid(rows).Rows()) return;
  symmetricStrokes_ = 0;
  for (size_t i = 0; i < rooms_.size(); ++i) {
    const CellRect m = MazeTools::Mirrored(rooms_[i]);
    const auto kept = std::find(rooms_.begin(), rooms_.begin() + static_cast<long>(i), m);
    symmetricKept_[i] = kept == rooms_.begin() + static_cast<long>(i) || !symmetricKept_[static_cast<size_t>(kept - rooms_.begin())];
    if (symmetricKept_[i]) ++symmetricStrokes_;
  }
  for (size_t i = 0; i < paths_.size(); ++i) {
    const std::vector<GridCell> m = Normal({MazeTools::Mirrored(paths_[i][0]), MazeTools::Mirrored(paths_[i][1])});
    bool drawnByMirror = false;
    for (size_t j = 0; j < i && !drawnByMirror; ++j)
      drawnByMirror = symmetricKept_[rooms_.size() + j] && Normal(paths_[j]) == m;
    symmetricKept_[rooms_.size() + i] = !drawnByMirror;
    if (!drawnByMirror) ++symmetricStrokes_;
  }
}

int StrokePlan::TileClicks(const LevelRows& rows) {
  int clicks = 0;
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c)
      if (IsMazeCell(CellAt(rows, c, r))) ++clicks;
  return clicks;
}

LevelRows StrokePlan::Replay(bool symmetric) const {
  const MazeTools tools(symmetric);
  LevelRows rows;
  rows.fill(std::string(kGridColumns, '0'));
  for (size_t i = 0; i < rooms_.size(); ++i)
    if (!symmetric || symmetricKept_[i]) rows = tools.Room(rows, rooms_[i]);
  for (size_t i = 0; i < paths_.size(); ++i)
    if (!symmetric || symmetricKept_[rooms_.size() + i]) rows = tools.Path(rows, paths_[i]);
  return rows;
}

}  // namespace munchy::testing
