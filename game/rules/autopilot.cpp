#include "game/rules/autopilot.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <deque>

#include "game/rules/session.h"
#include "level/cells.h"

using namespace munchy::level;

namespace munchy::game {

namespace {

struct Cell {
  int column = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

Cell Step(const Cell& c, int dir) { return {c.column + DirDx(dir), c.row + DirDy(dir)}; }

// One flag a cell of the grid, by [row][column] from 1.
using CellFlags = std::array<std::array<bool, kGridColumns + 2>, kGridRows + 2>;

bool& At(CellFlags& flags, const Cell& c) {
  return flags[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)];
}
bool At(const CellFlags& flags, const Cell& c) {
  return flags[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)];
}

bool HasPill(const Game& g, const Cell& c) {
  if (!IsInsideGrid(c.column, c.row)) return false;
  const char pill = g.PillGrid[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)];
  return pill == '*' || pill == '#';
}

// The way out of from and the number of steps to the nearest pill other than from's own, by
// breadth first search over the maze's passages (Leads, the step rule movement takes), never
// entering a blocked cell. Steps -1: no pill can be reached.
struct Route {
  int steps = -1;
  int firstDir = dirNone;
};

Route NearestPill(const Game& g, const Cell& from, const CellFlags& blocked) {
  CellFlags seen{};
  std::array<std::array<int, kGridColumns + 2>, kGridRows + 2> firstDir{};
  std::array<std::array<int, kGridColumns + 2>, kGridRows + 2> steps{};
  std::deque<Cell> queue{from};
  At(seen, from) = true;
  while (!queue.empty()) {
    const Cell c = queue.front();
    queue.pop_front();
    const auto r = static_cast<std::size_t>(c.row);
    const auto k = static_cast<std::size_t>(c.column);
    if (!(c == from) && HasPill(g, c)) return {steps[r][k], firstDir[r][k]};
    for (int dir : kDirections) {
      if (!Leads(g.WallRows, c.column, c.row, dir)) continue;
      const Cell next = Step(c, dir);
      if (At(seen, next) || At(blocked, next)) continue;
      At(seen, next) = true;
      const auto nr = static_cast<std::size_t>(next.row);
      const auto nk = static_cast<std::size_t>(next.column);
      steps[nr][nk] = steps[r][k] + 1;
      firstDir[nr][nk] = c == from ? dir : firstDir[r][k];
      queue.push_back(next);
    }
  }
  return {};
}

// How many cells ahead of a ghost along its way count as near it.
constexpr int kGhostReach = 2;
// How many cells from the hero, across and down, a ghost is next to it.
constexpr int kGhostNear = 3;

// The cells a ghost stands on or is about to enter: where touching it is near.
CellFlags GhostCells(const Game& g) {
  CellFlags danger{};
  if (g.PowerMode) return danger;
  const Cell hero{ColumnAt(g.PlayerX), RowAt(g.PlayerY)};
  const auto mark = [&danger](const Cell& c) {
    if (IsInsideGrid(c.column, c.row)) At(danger, c) = true;
  };
  for (std::size_t i = 1; i < g.Ghosts.size(); ++i) {
    const Ghost& ghost = g.Ghosts[i];
    Cell at{ColumnAt(ghost.X), RowAt(ghost.Y)};
    // Only a ghost next to the hero: one further off is walked round when it comes near.
    if (std::abs(at.column - hero.column) + std::abs(at.row - hero.row) > kGhostNear) continue;
    mark(at);
    if (!StandsOnCell(ghost.X, ghost.Y)) {
      // Between two cells: the floor one and its neighbour to the right or below.
      const Cell other = Step(at, (ghost.X - 16) % kCellSize != 0 ? dirRight : dirDown);
      mark(other);
      if (ghost.Dir == dirRight || ghost.Dir == dirDown) at = other;
    }
    // And the cells it runs into next, as far as its corridor goes on.
    for (int k = 0; k < kGhostReach && IsDirection(ghost.Dir) && Leads(g.WallRows, at.column, at.row, ghost.Dir); ++k) {
      at = Step(at, ghost.Dir);
      mark(at);
    }
  }
  return danger;
}

// A way the hero can take now: the cell it reaches next, the way to ask for now, and what it
// costs in cells to the nearest pill.
struct Choice {
  int dir = dirNone;
  int cost = -1;
  Cell next;
};

// Reaching target and going on from there to the nearest pill: the way to ask for is ask, or
// the way out of target when ask is dirNone.
Choice Through(const Game& g, const Cell& target, int ask, int extra, const CellFlags& blocked) {
  if (!IsInsideGrid(target.column, target.row) || At(blocked, target)) return {};
  const Route on = NearestPill(g, target, blocked);
  Choice choice;
  choice.next = target;
  choice.dir = ask != dirNone ? ask : on.firstDir;
  if (HasPill(g, target))
    choice.cost = extra;
  else if (on.steps >= 0)
    choice.cost = extra + on.steps;
  return choice;
}

// The cheaper of the hero's ways through the maze, with blocked cells never entered.
Choice Best(const Game& g, const CellFlags& blocked) {
  const Cell floor{ColumnAt(g.PlayerX), RowAt(g.PlayerY)};
  const bool onCell = StandsOnCell(g.PlayerX, g.PlayerY);
  const int d = g.PlayerDir;
  std::array<Choice, 2> choices{};
  if (!IsDirection(d)) {
    // Standing still: whatever way is asked for is taken at the next tick.
    const Route out = NearestPill(g, floor, blocked);
    choices[0] = {out.firstDir, out.steps, IsDirection(out.firstDir) ? Step(floor, out.firstDir) : floor};
  } else {
    // Moving on: the way out of the cell ahead is what to ask for, taken when the hero gets
    // there. Turning back is asked for now; it costs the cell walked back over.
    Cell behind = floor;
    Cell ahead = Step(floor, d);
    if (!onCell) {
      // Between two cells: the one at or above-left of the hero, and its neighbour along the way.
      const Cell other = Step(floor, d == dirLeft || d == dirRight ? dirRight : dirDown);
      behind = d == dirRight || d == dirDown ? floor : other;
      ahead = d == dirRight || d == dirDown ? other : floor;
    }
    choices[0] = Through(g, ahead, dirNone, 1, blocked);
    // A way that leads on past the cell ahead and straight back walks that stretch twice.
    if (choices[0].cost >= 0 && AreOpposite(choices[0].dir, d) && !HasPill(g, ahead)) choices[0].cost += 2;
    // Turning back asked for now would turn the hero at once, and the last pill ahead leaves no
    // way out to ask for: both go on as the hero goes.
    if (AreOpposite(choices[0].dir, d) || choices[0].dir == dirNone) choices[0].dir = d;
    const int back = Opposite(d);
    if (!onCell)
      choices[1] = Through(g, behind, back, 2, blocked);
    else if (Leads(g.WallRows, floor.column, floor.row, back))
      choices[1] = Through(g, Step(floor, back), back, 2, blocked);
  }
  Choice best;
  for (const Choice& c : choices)
    if (c.cost >= 0 && IsDirection(c.dir) && (best.cost < 0 || c.cost < best.cost)) best = c;
  return best;
}

}  // namespace

std::optional<Command> Autopilot::Next(const Session& s) const {
  const Game& g = s.game;
  if (g.State != stPlaying) return std::nullopt;
  const CellFlags ghosts = GhostCells(g);
  const Choice through = Best(g, CellFlags{});
  const Choice around = Best(g, ghosts);
  // Round the ghost when that is cheap, or when the way through walks into it next.
  Choice chosen = through;
  if (around.cost >= 0 && (through.cost < 0 || around.cost <= through.cost + kDetourCells || At(ghosts, through.next)))
    chosen = around;
  if (!IsDirection(chosen.dir)) return std::nullopt;
  // The same way asked for again changes nothing, unless it turns the hero back.
  if (chosen.dir == g.WantedDir && !AreOpposite(chosen.dir, g.PlayerDir)) return std::nullopt;
  return Command{Command::Direction, chosen.dir};
}

}  // namespace munchy::game
