#pragma once
// Pictures, what a game draws with: title, playfield bitmaps, sprite sheets and masks. Held by
// the session beside the state value; filled by the window and the rules, drawn by the rules.

#include "platform/bitmap.h"

namespace munchy::game {

struct Pictures {
  platform::Bitmap TitleImage;
  // The level's picture as loaded; the picture with the pills left on it; and the frame the
  // sprites are drawn on, which the window shows.
  platform::Bitmap LevelImage, PlayfieldImage, FrameImage;
  platform::Bitmap PlayerSheet, GhostSheet, ScaredGhostSheet, PillSprite, PowerPillSprite;
  platform::Bitmap PlayerMask, GhostMask, ScaredGhostMask, PillMask, PowerPillMask;
  // The sheets are loaded and their masks made: done once, on the first game start.
  bool MasksBuilt = false;
};

}  // namespace munchy::game
