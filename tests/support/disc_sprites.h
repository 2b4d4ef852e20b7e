#pragma once
// Stand-in sprite sheets: discs on the colour key, laid out as the real sprite pictures are. The
// soak, the tick fuzz target and the tick benchmark play with them instead of reading pictures.

#include "game/rules/pictures.h"
#include "platform/bitmap.h"

namespace munchy::testing {

inline platform::Bitmap DiscSheet(int w, int h, platform::Pixel colour) {
  platform::Bitmap b(w, h, platform::kColourKey);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cx = x % 32 - 15, cy = y % 32 - 15;
      if (cx * cx + cy * cy < 150) b.SetPixel(x, y, colour ^ static_cast<platform::Pixel>(x * 3 + y));
    }
  return b;
}

// The five sprite pictures, without their masks (MakeMasks makes those).
inline void InstallDiscSprites(game::Pictures& pictures) {
  pictures.PlayerSheet = DiscSheet(128, 64, 0xFFE000);
  pictures.GhostSheet = DiscSheet(128, 32, 0xE02020);
  pictures.ScaredGhostSheet = DiscSheet(128, 32, 0x2020E0);
  pictures.PillSprite = DiscSheet(24, 24, 0xFFFFFF);
  pictures.PowerPillSprite = DiscSheet(24, 24, 0xFFC0C0);
}

}  // namespace munchy::testing
