#include "game/rules/movement.h"

#include <cstdlib>

#include "game/rules/playfield.h"
#include "game/rules/session.h"
#include "level/cells.h"
#include "level/random_draw.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game {

namespace {

constexpr int kStep = 4;           // pixels per tick, for the hero and the ghosts alike
constexpr int kContactReach = 30;  // squares 31 wide share a pixel when positions differ by 30 at most

bool InContact(Session& s, int ghostX, int ghostY) {
  return std::abs(ghostX - s.game.PlayerX) <= kContactReach && std::abs(ghostY - s.game.PlayerY) <= kContactReach;
}

// Where no acceptable direction is left (a dead end or a broken level) the ghost turns back;
// if even that leads out of the grid, it takes the first direction that stays inside it.
int FallbackDirection(int column, int row, int dir) {
  const int back = Opposite(dir);
  if (IsDirection(back) && IsInsideGrid(column + DirDx(back), row + DirDy(back))) return back;
  for (int d : kDirections)
    if (IsInsideGrid(column + DirDx(d), row + DirDy(d))) return d;
  return dirRight;
}

}  // namespace

void ResetActors(Session& s) {
  // The hero and the ghosts at their start places; the mouth's clock starts now.
  static_cast<Actors&>(s.game) = Actors{};
  s.game.LastMouthTick = s.ticksApplied;
}

void RequestDirection(Session& s, int dir) {
  if (!IsDirection(dir)) return;
  if (AreOpposite(s.game.PlayerDir, dir)) {
    // Between two cells the hero turns back at once; standing on a cell it turns back only
    // where that cell opens the way.
    const bool onCell = StandsOnCell(s.game.PlayerX, s.game.PlayerY);
    if (!onCell || Leads(s.game.WallRows, ColumnAt(s.game.PlayerX), RowAt(s.game.PlayerY), dir)) s.game.PlayerDir = dir;
  }
  s.game.WantedDir = dir;
  s.game.PlayerStarted = true;
}

std::optional<PillCell> MovePlayer(Session& s) {
  const int oldX = s.game.PlayerX;
  const int oldY = s.game.PlayerY;
  s.game.PlayerX += kStep * DirDx(s.game.PlayerDir);
  s.game.PlayerY += kStep * DirDy(s.game.PlayerDir);
  DrawPlayer(s, s.game.PlayerX, s.game.PlayerY, oldX, oldY);
  if (!StandsOnCell(s.game.PlayerX, s.game.PlayerY)) return std::nullopt;
  const int column = ColumnAt(s.game.PlayerX);
  const int row = RowAt(s.game.PlayerY);
  if (!IsInsideGrid(column, row)) return std::nullopt;
  if (Leads(s.game.WallRows, column, row, s.game.WantedDir))
    s.game.PlayerDir = s.game.WantedDir;
  else if (!Leads(s.game.WallRows, column, row, s.game.PlayerDir))
    s.game.PlayerDir = dirNone;
  const char pill = s.game.PillGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  if (pill == '*' || pill == '#') return PillCell{column, row};
  return std::nullopt;
}

bool MoveGhost(Session& s, int i) {
  if (i < 1 || i > 4) return false;
  Ghost& g = s.game.Ghosts[static_cast<std::size_t>(i)];
  const int oldX = g.X;
  const int oldY = g.Y;
  g.X += kStep * DirDx(g.Dir);
  g.Y += kStep * DirDy(g.Dir);
  DrawGhost(s, g.X, g.Y, oldX, oldY, g.Dir);
  return InContact(s, g.X, g.Y);
}

void ChooseGhostDirection(Session& s, int i) {
  if (i < 1 || i > 4) return;
  Ghost& g = s.game.Ghosts[static_cast<std::size_t>(i)];
  if (!StandsOnCell(g.X, g.Y)) return;
  const int column = ColumnAt(g.X);
  const int row = RowAt(g.Y);
  if (Leads(s.game.WallRows, column, row, g.Dir)) {
    if (RandomBelow(s.random, 10) >= 5) return;
  }
  const auto acceptable = [&](int d) { return Leads(s.game.WallRows, column, row, d) && !AreOpposite(d, g.Dir); };
  bool any = false;
  for (int d : kDirections) any = any || acceptable(d);
  if (!any) {
    g.Dir = FallbackDirection(column, row, g.Dir);
    return;
  }
  for (;;) {
    const int candidate = kDirections[static_cast<std::size_t>(RandomBelow(s.random, 4))];
    if (acceptable(candidate)) {
      g.Dir = candidate;
      return;
    }
  }
}

}  // namespace munchy::game
