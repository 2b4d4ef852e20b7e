#include "demo_driver.h"

#include <array>
#include <cstdlib>
#include <queue>

#include "level/cells.h"

using namespace munchy::level;

namespace munchy::tools::demo {

namespace {

struct Cell {
  int column = 0, row = 0;
};

// A ghost within this many cells of a place makes it one to stay away from.
constexpr int kGhostNear = 2;

bool GhostNear(const game::Game& g, int column, int row) {
  for (int i = 1; i <= 4; ++i) {
    const int gc = ColumnAt(g.Ghosts[i].X + kCellSize / 2);
    const int gr = RowAt(g.Ghosts[i].Y + kCellSize / 2);
    if (std::abs(gc - column) + std::abs(gr - row) <= kGhostNear) return true;
  }
  return false;
}

}  // namespace

int DemoDriver::Choose(const game::Session& s) const {
  const game::Game& g = s.game;
  if (!StandsOnCell(g.PlayerX, g.PlayerY)) return dirNone;
  const Cell from{ColumnAt(g.PlayerX), RowAt(g.PlayerY)};
  // Breadth first from the hero; each cell keeps the first step that reached it.
  std::array<std::array<int, kGridColumns + 1>, kGridRows + 1> first{};
  std::array<std::array<bool, kGridColumns + 1>, kGridRows + 1> seen{};
  std::queue<Cell> queue;
  seen[from.row][from.column] = true;
  queue.push(from);
  const bool afraid = !g.PowerMode;
  int fallback = dirNone;
  while (!queue.empty()) {
    const Cell c = queue.front();
    queue.pop();
    if ((c.row != from.row || c.column != from.column) && g.PillGrid[c.row][c.column] != ' ') return first[c.row][c.column];
    for (int dir : kDirections) {
      if (!Leads(g.WallRows, c.column, c.row, dir)) continue;
      const Cell n{c.column + DirDx(dir), c.row + DirDy(dir)};
      if (!IsInsideGrid(n.column, n.row) || seen[n.row][n.column]) continue;
      const int step = (c.row == from.row && c.column == from.column) ? dir : first[c.row][c.column];
      if (fallback == dirNone) fallback = step;
      // A way through a ghost's reach is left out while the ghosts bite.
      if (afraid && GhostNear(g, n.column, n.row)) continue;
      seen[n.row][n.column] = true;
      first[n.row][n.column] = step;
      queue.push(n);
    }
  }
  return fallback;
}

}  // namespace munchy::tools::demo
