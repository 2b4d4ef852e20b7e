#pragma once
// The actors' movement and the playfield's drawing: the sprite sheets and their masks, composing sprites and pills into
// the frame through masks, showing changed rectangles, and the window's paint.

#include <string>

#include "platform/i_bitmap.h"

// The actors: start places, the hero's and the ghosts' steps, direction requests.
void ResetActors();
void MovePlayer();
void MoveGhost(int i);  // i from 1 to 4
void RequestDirection(int dir);

// The pills of the level: laid on every maze cell, drawn again after a lost life or a paint.
void LayPills();
void RedrawPills();

// Decodes a JPEG level picture into bitmap, which takes its size. False with error on failure,
// the bitmap untouched.
bool LoadPicture(const std::string& fileName, Bitmap& bitmap, std::string& error);

// Loads the five sprite files on the first game start and makes their masks. False with
// error (naming the file) when a file cannot be loaded; MasksBuilt then stays false.
bool LoadSprites(std::string& error);
void MakeMasks();

void DrawGhost(int newX, int newY, int oldX, int oldY, int dir);
void DrawPlayer(int newX, int newY, int oldX, int oldY);
void DrawPill(int column, int row, bool power);
void ErasePill(int column, int row);

// The window's paint: redraws the pills while playing, then returns the bitmap whose
// (0, 0, 639, 479) the window shows: title, frame (paused) or playfield.
const Bitmap& FormPaint();

// The sprite column of a direction (ghost rule; the hero's dirNone keeps its last column).
int SpriteColumn(int dir);
