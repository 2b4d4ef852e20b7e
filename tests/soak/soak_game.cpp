/*
 * Drives headless play with generated levels and scripted keys, and judges the game after each
 * tick. The level makers draw from the caller's generator, so the order of the draws decides what
 * a seed yields. In play, the hero searches the grid for a pill and sends a direction, the power
 * clock turns ticks into power timer events, and the watch compares the game with what it
 * remembers from its last check. The host links them: its count of timer starts resets the clock,
 * and its dialog fault is reported first.
 */
#include "soak_game.h"

#include <array>
#include <cstdlib>
#include <queue>
#include <vector>

#include "game/rules/command.h"
#include "game/rules/playfield.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"
#include "level/cells.h"
#include "level/checker.h"
#include "level/random_draw.h"
#include "tests/support/disc_sprites.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

bool HasPill(const Game& game, int column, int row) {
  const char p = game.PillGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  return p == '*' || p == '#';
}

// True when a ghost stands on the cell or is on its way into or out of it.
bool NearGhost(const Game& game, int column, int row) {
  for (int i = 1; i <= 4; ++i) {
    const Ghost& g = game.Ghosts[static_cast<std::size_t>(i)];
    if (std::abs(CellLeft(column) - g.X) < kCellSize && std::abs(CellTop(row) - g.Y) < kCellSize) return true;
  }
  return false;
}

// The first step of a shortest way from (column, row) to a cell with a pill; dirNone if none.
// Cells near a ghost are kept out of the way unless no other way is left.
int WayToNearestPill(const Game& game, int column, int row, bool avoidGhosts) {
  // Breadth-first search: cells leave the queue in order of distance, so the first pill met is a
  // nearest one. A cell near a ghost is marked seen but not queued, which also shuts off what lies
  // only behind it. The start itself is not tested, so a pill there alone gives dirNone.
  std::array<std::array<int, kGridColumns + 1>, kGridRows + 1> first{};
  std::array<std::array<bool, kGridColumns + 1>, kGridRows + 1> seen{};
  std::queue<std::pair<int, int>> todo;
  seen[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = true;
  todo.push({column, row});
  while (!todo.empty()) {
    const auto [c, r] = todo.front();
    todo.pop();
    for (int d : kDirections) {
      if (!Leads(game.WallRows, c, r, d)) continue;
      const int nc = c + DirDx(d), nr = r + DirDy(d);
      auto& s = seen[static_cast<std::size_t>(nr)][static_cast<std::size_t>(nc)];
      if (s) continue;
      s = true;
      if (avoidGhosts && NearGhost(game, nc, nr) && !game.PowerMode) continue;
      // From a start at (5, 5), a step right to (6, 5) stores right; the step from there to (6, 6)
      // copies that right, not its own direction.
      const int way = (c == column && r == row) ? d : first[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      first[static_cast<std::size_t>(nr)][static_cast<std::size_t>(nc)] = way;
      if (HasPill(game, nc, nr)) return way;
      todo.push({nc, nr});
    }
  }
  return dirNone;
}

// The cell the hero reaches next: the one it stands on when still, else the one it heads for.
std::pair<int, int> CellAhead(const Game& game) {
  const int dx = DirDx(game.PlayerDir), dy = DirDy(game.PlayerDir);
  int column = ColumnAt(game.PlayerX), row = RowAt(game.PlayerY);
  if (StandsOnCell(game.PlayerX, game.PlayerY)) {
    if (IsInsideGrid(column + dx, row + dy)) return {column + dx, row + dy};
    return {column, row};
  }
  // Relies on ColumnAt and RowAt giving the left or upper of the two cells it is between, so only
  // a move right or down needs one more.
  if (dx > 0) ++column;
  if (dy > 0) ++row;
  return {column, row};
}

}  // namespace

// Checks, as a dialog opens, that the game already stands still: Idle for mkGameComplete,
// Suspended for other kinds, with both timer flags off. Only the first fault is kept, and the
// answer is true either way. Without a Watched game only the counting is done.
bool SoakHost::ShowMessageDialog(MessageKind kind) {
  if (kind >= mkLifeLost && kind <= mkGameComplete) ++Dialogs[kind];
  const GameState wanted = kind == mkGameComplete ? stIdle : stSuspended;
  if (!Watched) return true;
  const Game& game = *Watched;
  if (DialogFault.empty() && (game.State != wanted || game.GameTimerEnabled || game.PowerTimerEnabled))
    DialogFault = "dialog " + std::to_string(kind) + " shown in state " + std::to_string(game.State) +
                  (game.GameTimerEnabled ? " with the game timer on" : "") +
                  (game.PowerTimerEnabled ? " with the power timer on" : "");
  return true;
}

void InstallSoakSprites(Pictures& pictures) {
  munchy::testing::InstallDiscSprites(pictures);
  MakeMasks(pictures);
}

LevelRows ConsistentLevel(std::mt19937& gen) {
  std::array<std::array<bool, kGridColumns + 2>, kGridRows + 2> maze{};
  auto inMaze = [&](int c, int r) { return IsInsideGrid(c, r) && maze[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
  // Marks the outline of a rectangle. Callers keep it at least two cells wide and high, so each
  // cell has two neighbours and no dead end arises. With needJoin, an outline that shares no cell
  // with the maze is dropped, which keeps the maze in one piece.
  auto ring = [&](int c1, int r1, int c2, int r2, bool needJoin) {
    bool joins = !needJoin;
    for (int c = c1; c <= c2; ++c)
      for (int r = r1; r <= r2; ++r)
        if ((c == c1 || c == c2 || r == r1 || r == r2) && inMaze(c, r)) joins = true;
    if (!joins) return;
    for (int c = c1; c <= c2; ++c)
      for (int r = r1; r <= r2; ++r)
        if (c == c1 || c == c2 || r == r1 || r == r2) maze[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = true;
  };
  auto pick = [&](int lo, int hi) { return lo + RandomBelow(gen, hi - lo + 1); };
  // The ghosts' start is a corner of the first ring, so it opens right and down.
  ring(1, 1, pick(2, kGridColumns), pick(2, kGridRows), false);
  const int rings = pick(1, 8);
  // Goes on past the wanted number of rings until the hero's start is covered, but stops after 400
  // tries. Only a ring whose top left corner is new counts as added, though others that join are
  // drawn too.
  for (int tries = 0, added = 0; tries < 400 && (added < rings || !inMaze(kPlayerStartColumn, kPlayerStartRow)); ++tries) {
    const int c1 = pick(1, kGridColumns - 1), r1 = pick(1, kGridRows - 1);
    const int c2 = pick(c1 + 1, kGridColumns), r2 = pick(r1 + 1, kGridRows);
    const bool before = inMaze(c1, r1);
    ring(c1, r1, c2, r2, true);
    if (inMaze(c1, r1) && !before) ++added;
  }
  // Last resort: this ring has the hero's start as a corner and shares cell (1, 1) with the first
  // ring, so it needs no join test.
  if (!inMaze(kPlayerStartColumn, kPlayerStartRow)) ring(1, 1, kPlayerStartColumn, kPlayerStartRow, false);

  LevelRows rows;
  for (int r = 1; r <= kGridRows; ++r) {
    std::string& row = rows[static_cast<std::size_t>(r - 1)];
    row.assign(kGridColumns, '0');
    for (int c = 1; c <= kGridColumns; ++c) {
      if (!inMaze(c, r)) continue;
      // Each direction sets its own bit when the neighbour there is a maze cell. Neighbours test
      // each other alike, so an open side is open from both, even between rings that merely lie
      // side by side.
      int value = 0;
      for (int d : kDirections)
        if (inMaze(c + DirDx(d), r + DirDy(d))) value |= d;
      row[static_cast<std::size_t>(c - 1)] = HexDigit(value);
    }
  }
  return rows;
}

LevelRows BrokenLevel(std::mt19937& gen) {
  static const char kCodes[] = "0000000123456789ABCDEFFFFFabcdefG z\x01\x7f\xff";
  static const std::string codes(kCodes, sizeof kCodes - 1);
  LevelRows rows;
  if (gen() % 4 == 0) {
    // Noise: any code anywhere, rows of any length.
    for (std::string& row : rows) {
      const int length = static_cast<int>(gen() % 4 == 0 ? gen() % 26 : kGridColumns);
      row.assign(static_cast<std::size_t>(length), '0');
      for (char& ch : row) ch = codes[gen() % codes.size()];
    }
    return rows;
  }
  // A good maze with a few cells damaged and now and then a row cut short or run long.
  rows = ConsistentLevel(gen);
  const int damaged = 1 + static_cast<int>(gen() % 8);
  for (int i = 0; i < damaged; ++i)
    rows[gen() % rows.size()][gen() % kGridColumns] = codes[gen() % codes.size()];
  // Must come after the damage, which writes at any of the kGridColumns places and needs full
  // rows. The new length is 0 to 25.
  if (gen() % 3 == 0) rows[gen() % rows.size()].resize(gen() % 26, 'F');
  return rows;
}

std::string DataFileBytes(const std::string& music, const LevelRows& rows) {
  std::string bytes = music + "\r\n";
  for (const std::string& row : rows) bytes += row + "\r\n";
  return bytes;
}

bool IsConsistent(const LevelRows& rows) { return IsPlayable(CheckLevel(rows)); }

void ScriptedHero::Steer(Session& session) {
  const Game& game = session.game;
  if (game.State != stPlaying) return;
  // With a greed of 60, draws 0 to 59 seek a pill; the rest pick a random way about one time in
  // twelve.
  if (static_cast<int>(gen_() % 100) < greed_) {
    // Only a decision about the next cell matters; asking again each tick changes nothing.
    const auto [column, row] = CellAhead(game);
    int way = WayToNearestPill(game, column, row, true);
    if (way == dirNone) way = WayToNearestPill(game, column, row, false);
    if (way != dirNone && way != game.WantedDir) Apply(session, {Command::Direction, way});
    return;
  }
  if (gen_() % 12 == 0) Apply(session, {Command::Direction, kDirections[gen_() % 4]});
}

void PowerClock::Tick(Session& session, const SoakHost& host) {
  if (!session.game.PowerTimerEnabled) return;
  if (host.PowerTimerStarts != starts_) {
    starts_ = host.PowerTimerStarts;
    ms_ = 0;
  }
  ms_ += kGameTickMs;
  if (ms_ >= kPowerTickMs) {
    // Carries the rest over: 23 ticks of 45 ms make 1035, which passes 1000 and leaves 35, so the
    // next event comes after 22 ticks. Starting from zero would make every second 23 ticks long.
    ms_ -= kPowerTickMs;
    Apply(session, {Command::PowerTimer});
  }
}

std::string InvariantWatch::Check(const Game& game, const SoakHost& host) {
  // An announcement covers one check only. It is cleared, and the state remembered, before any
  // return, so that a reported fault does not distort the next comparison.
  const bool commanded = commanded_;
  commanded_ = false;
  const int before = state_;
  state_ = game.State;
  if (!host.DialogFault.empty()) return host.DialogFault;

  // Between ticks no dialog is open: Idle, Playing, or Suspended by Pause only.
  if (!first_) {
    // Suspended to Idle is legal because a command can lift the pause and the tick after it can
    // end the game before this check. Playing to Idle needs no command.
    const bool legal = before == game.State || (before == stPlaying && game.State == stIdle) ||
                       (commanded && ((before == stIdle && game.State == stPlaying) ||
                                      (before == stSuspended && game.State == stIdle) ||
                                      (before == stPlaying && game.State == stSuspended) ||
                                      (before == stSuspended && game.State == stPlaying)));
    if (!legal) return "state went from " + std::to_string(before) + " to " + std::to_string(game.State);
    if (game.State == stSuspended && !host.Paused) return "suspended without the Pause mark";
  }
  first_ = false;

  if (game.Score < score_ && !commanded) return "score fell from " + std::to_string(score_) + " to " + std::to_string(game.Score);
  score_ = game.Score;
  if (game.Lives < 0 || game.Lives > 3) return "lives " + std::to_string(game.Lives);
  if (game.Lives == 0 && game.State != stIdle) return "no lives left, yet the game goes on";
  if (game.PillsEaten < 0 || game.PillsEaten > game.PillsTotal)
    return "pills eaten " + std::to_string(game.PillsEaten) + " of " + std::to_string(game.PillsTotal);
  if (game.PowerSecondsPassed < 0 || game.PowerSecondsPassed > 10) return "power countdown at " + std::to_string(game.PowerSecondsPassed);
  if (!game.PowerMode && game.PowerSecondsPassed != 0) return "power countdown runs outside power mode";
  if ((game.State == stPlaying) != game.GameTimerEnabled || game.GameTimerEnabled != host.GameTimerOn)
    return "game timer " + std::string(game.GameTimerEnabled ? "on" : "off") + " in state " + std::to_string(game.State);
  if (game.State == stPlaying && game.PowerMode != game.PowerTimerEnabled) return "power timer and power mode disagree";
  if (game.Level < 1 || game.Level > std::max(game.LevelCount, 1)) return "level " + std::to_string(game.Level);

  if (game.State != stIdle) {
    // Recounts the grid to catch a pill removed without being counted: with 150 in total and 20
    // eaten, 130 must be left.
    int left = 0;
    for (int r = 1; r <= kGridRows; ++r)
      for (int c = 1; c <= kGridColumns; ++c) {
        const bool maze = IsMazeCell(CellAt(game.WallRows, c, r));
        if (HasPill(game, c, r)) {
          if (!maze) return "a pill on a cell outside the maze";
          ++left;
        }
      }
    if (left != game.PillsTotal - game.PillsEaten)
      return std::to_string(left) + " pills left, but " + std::to_string(game.PillsTotal - game.PillsEaten) + " counted";
  }

  // Offsets from 16 must be multiples of 4, and at most one axis may lie between cells; x = 22
  // fails, as 6 leaves 2. The bounds come first, so the cell looked up last is inside the grid.
  // Leaving the maze is a fault only on consistent levels.
  auto sprite = [&](const char* who, int x, int y) -> std::string {
    if (x < CellLeft(1) || x > CellLeft(kGridColumns) || y < CellTop(1) || y > CellTop(kGridRows))
      return std::string(who) + " outside the grid at " + std::to_string(x) + "," + std::to_string(y);
    if ((x - 16) % 4 != 0 || (y - 16) % 4 != 0 || ((x - 16) % kCellSize != 0 && (y - 16) % kCellSize != 0))
      return std::string(who) + " off its row and column at " + std::to_string(x) + "," + std::to_string(y);
    if (consistent_ && StandsOnCell(x, y) && !IsMazeCell(CellAt(game.WallRows, ColumnAt(x), RowAt(y))))
      return std::string(who) + " on a cell outside the maze at " + std::to_string(x) + "," + std::to_string(y);
    return "";
  };
  if (std::string s = sprite("hero", game.PlayerX, game.PlayerY); !s.empty()) return s;
  for (int i = 1; i <= 4; ++i) {
    const Ghost& g = game.Ghosts[static_cast<std::size_t>(i)];
    if (std::string s = sprite(("ghost " + std::to_string(i)).c_str(), g.X, g.Y); !s.empty()) return s;
  }
  return "";
}
