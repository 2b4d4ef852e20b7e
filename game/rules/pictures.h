#pragma once
// The pictures a game draws with: the title, the level's three playfield bitmaps, the sprite
// sheets and their masks. Not part of the game's state value; held by the session
// (game/rules/session.h) beside it, filled by the window and the rules, drawn by the rules.

#include "platform/bitmap.h"

struct Pictures {
  Bitmap TitleImage;
  // The level's picture as loaded; the picture with the pills left on it; and the frame the
  // sprites are drawn on, which the window shows.
  Bitmap LevelImage, PlayfieldImage, FrameImage;
  Bitmap PlayerSheet, GhostSheet, ScaredGhostSheet, PillSprite, PowerPillSprite;
  Bitmap PlayerMask, GhostMask, ScaredGhostMask, PillMask, PowerPillMask;
  // The sheets are loaded and their masks made: done once, on the first game start.
  bool MasksBuilt = false;
};
