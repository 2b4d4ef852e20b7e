#pragma once
// The actors' movement: start places, steps and the ways they take. A step moves and draws the
// actor and reports what it met, for the tick (game/rules/transitions.h) to act on.

#include <optional>

#include "game/rules/session.h"

namespace munchy::game {

// A cell of the grid, (column, row) from 1, that holds a pill.
struct PillCell {
  int column;
  int row;
};

void ResetActors(Session& s);
// The hero's step, and its turn where it stops on a cell: the pill of that cell, if any.
std::optional<PillCell> MovePlayer(Session& s);
// Ghost i's step (i from 1 to 4; any other moves nothing): true when it touches the hero.
[[nodiscard]] bool MoveGhost(Session& s, int i);
// Ghost i's way after its step, drawn at random where it stands on a cell: a corridor keeps
// it, a junction keeps it one time in two, a dead end turns it back.
void ChooseGhostDirection(Session& s, int i);
void RequestDirection(Session& s, int dir);

}  // namespace munchy::game
