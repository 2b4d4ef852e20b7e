#pragma once
// The playfield's drawing: sprite sheets and masks, sprites and pills into the frame, changed
// rectangles shown, and the window's picture. Called by the rules, the window and tests.

#include <string>

#include "game/rules/pictures.h"
#include "game/rules/session.h"
#include "platform/bitmap.h"
#include "platform/file_io.h"

namespace munchy::game {

// The pills of the level: laid on every maze cell, drawn again after a lost life or a paint.
void LayPills(Session& s);
void RedrawPills(Session& s);

// Decodes a JPEG level picture into bitmap, which takes its size. False with error on failure,
// the bitmap untouched. A picture in a set's folder is read with Links::NotFollowed.
bool LoadPicture(const std::string& fileName, platform::Bitmap& bitmap, std::string& error,
                 platform::Links links = platform::Links::Follow);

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
const platform::Bitmap& WindowPicture(Session& s);

// The sprite column of a direction (ghost rule; the hero's dirNone keeps its last column).
int SpriteColumn(int dir);

}  // namespace munchy::game
