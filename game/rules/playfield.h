#pragma once
// The actors' movement and the playfield's drawing: the sprite sheets and their masks,
// composing sprites and pills into the frame through masks, showing changed rectangles, and
// the window's paint. Called by the rules (game/rules/transitions.h), the game window and tests; it
// calls none of the rules back.

#include <optional>
#include <string>

#include "game/rules/pictures.h"
#include "game/rules/session.h"
#include "platform/bitmap.h"

// A cell of the grid, (column, row) from 1, that holds a pill.
struct PillCell {
  int column;
  int row;
};

// The actors: start places, the hero's and the ghosts' steps, direction requests. A step
// moves and draws the actor and reports what it met; the tick (game/rules/transitions.h) acts on it.
void ResetActors(Session& s);
// The hero's step, and its turn where it stops on a cell: the pill of that cell, if any.
std::optional<PillCell> MovePlayer(Session& s);
// Ghost i's step (i from 1 to 4; any other moves nothing): true when it touches the hero.
[[nodiscard]] bool MoveGhost(Session& s, int i);
// Ghost i's way after its step, drawn at random where it stands on a cell: a corridor keeps
// it, a junction keeps it one time in two, a dead end turns it back.
void ChooseGhostDirection(Session& s, int i);
void RequestDirection(Session& s, int dir);

// The pills of the level: laid on every maze cell, drawn again after a lost life or a paint.
void LayPills(Session& s);
void RedrawPills(Session& s);

// Decodes a JPEG level picture into bitmap, which takes its size. False with error on failure,
// the bitmap untouched.
bool LoadPicture(const std::string& fileName, Bitmap& bitmap, std::string& error);

// Loads the five sprite files on the first game start and makes their masks. False with
// error (naming the file) when a file cannot be loaded; MasksBuilt then stays false.
bool LoadSprites(Session& s, std::string& error);
void MakeMasks(Pictures& pictures);

void DrawGhost(Session& s, int newX, int newY, int oldX, int oldY, int dir);
void DrawPlayer(Session& s, int newX, int newY, int oldX, int oldY);
void DrawPill(Pictures& pictures, int column, int row, bool power);
void ErasePill(Pictures& pictures, int column, int row);

// The window's paint: redraws the pills while playing, then returns the bitmap whose
// (0, 0, 639, 479) the window shows: title, frame (paused) or playfield.
const Bitmap& FormPaint(Session& s);

// The sprite column of a direction (ghost rule; the hero's dirNone keeps its last column).
int SpriteColumn(int dir);
