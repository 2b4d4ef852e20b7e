#include "demo_driver.h"

#include <array>
#include <climits>
#include <queue>

#include "level/cells.h"

using namespace munchy::level;

namespace munchy::tools::demo {

namespace {

struct Cell {
  int column = 0, row = 0;
};

template <class T>
using Grid = std::array<std::array<T, kGridColumns + 1>, kGridRows + 1>;

// A place this few steps from a ghost, along the passages, is one to stay away from.
constexpr int kGhostNear = 2;

// Steps along the passages from the nearest ghost to every cell.
Grid<int> GhostSteps(const game::Game& g) {
  Grid<int> steps;
  for (auto& row : steps) row.fill(INT_MAX);
  std::queue<Cell> queue;
  for (int i = 1; i <= 4; ++i) {
    const Cell c{ColumnAt(g.Ghosts[i].X + kCellSize / 2), RowAt(g.Ghosts[i].Y + kCellSize / 2)};
    if (!IsInsideGrid(c.column, c.row) || steps[c.row][c.column] == 0) continue;
    steps[c.row][c.column] = 0;
    queue.push(c);
  }
  while (!queue.empty()) {
    const Cell c = queue.front();
    queue.pop();
    for (int dir : kDirections) {
      if (!Leads(g.WallRows, c.column, c.row, dir)) continue;
      const Cell n{c.column + DirDx(dir), c.row + DirDy(dir)};
      if (!IsInsideGrid(n.column, n.row) || steps[n.row][n.column] != INT_MAX) continue;
      steps[n.row][n.column] = steps[c.row][c.column] + 1;
      queue.push(n);
    }
  }
  return steps;
}

}  // namespace

int DemoDriver::Choose(const game::Session& s) const {
  const game::Game& g = s.game;
  if (!StandsOnCell(g.PlayerX, g.PlayerY)) return dirNone;
  const Cell from{ColumnAt(g.PlayerX), RowAt(g.PlayerY)};
  if (!IsInsideGrid(from.column, from.row)) return dirNone;
  const bool afraid = !g.PowerMode;
  const Grid<int> ghosts = GhostSteps(g);
  // Breadth first from the hero through the places no ghost is near; each cell keeps the first
  // step that reached it.
  Grid<int> first{};
  Grid<bool> seen{};
  std::queue<Cell> queue;
  seen[from.row][from.column] = true;
  queue.push(from);
  while (!queue.empty()) {
    const Cell c = queue.front();
    queue.pop();
    if ((c.row != from.row || c.column != from.column) && g.PillGrid[c.row][c.column] != ' ') return first[c.row][c.column];
    for (int dir : kDirections) {
      if (!Leads(g.WallRows, c.column, c.row, dir)) continue;
      const Cell n{c.column + DirDx(dir), c.row + DirDy(dir)};
      if (!IsInsideGrid(n.column, n.row) || seen[n.row][n.column]) continue;
      if (afraid && ghosts[n.row][n.column] <= kGhostNear) continue;
      seen[n.row][n.column] = true;
      first[n.row][n.column] = (c.row == from.row && c.column == from.column) ? dir : first[c.row][c.column];
      queue.push(n);
    }
  }
  // No pill to reach safely: the way furthest from the ghosts.
  int best = dirNone, bestSteps = -1;
  for (int dir : kDirections) {
    if (!Leads(g.WallRows, from.column, from.row, dir)) continue;
    const Cell n{from.column + DirDx(dir), from.row + DirDy(dir)};
    if (!IsInsideGrid(n.column, n.row)) continue;
    const int steps = ghosts[n.row][n.column];
    if (steps > bestSteps) {
      bestSteps = steps;
      best = dir;
    }
  }
  return best;
}

}  // namespace munchy::tools::demo
