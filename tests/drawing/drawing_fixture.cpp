/*
 * Makes the inputs the drawing tests share: bitmaps with computed pixels, levels of row strings
 * and a full set of pictures. Fixtures that draw call UsePatternPictures from their SetUp. It
 * gives each bitmap its own seed, 1 to 14, so a pixel copied from the wrong picture shows up in a
 * comparison.
 */
#include "drawing_fixture.h"

#include <cstddef>

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

Bitmap PatternBitmap(int w, int h, Pixel seed) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.SetPixel(x, y, ((seed * 0x9E3779B1u) ^ static_cast<Pixel>((y * 1031 + x) * 0x85EBCA6Bu)) & 0x00FFFFFFu);
  return b;
}

LevelRows LevelFrom(std::initializer_list<const char*> rows) {
  LevelRows level;
  std::size_t i = 0;
  // Rows keep the length they are written with, so a short string stays short. The list may not
  // hold more rows than LevelRows.
  for (const char* row : rows) level[i++] = row;
  return level;
}

LevelRows LevelFilledWith(char code) {
  LevelRows level;
  level.fill(std::string(kGridColumns, code));
  return level;
}

void DrawingTest::UsePatternPictures() {
  pictures.LevelImage = PatternBitmap(kPictureWidth, kPictureHeight, 1);
  pictures.PlayfieldImage = PatternBitmap(kPictureWidth, kPictureHeight, 2);
  pictures.FrameImage = PatternBitmap(kPictureWidth, kPictureHeight, 3);
  pictures.TitleImage = PatternBitmap(kPictureWidth, kPictureHeight, 4);
  pictures.PlayerSheet = PatternBitmap(128, 64, 5);
  pictures.PlayerMask = PatternBitmap(128, 64, 6);
  pictures.GhostSheet = PatternBitmap(128, 32, 7);
  pictures.GhostMask = PatternBitmap(128, 32, 8);
  pictures.ScaredGhostSheet = PatternBitmap(128, 32, 9);
  pictures.ScaredGhostMask = PatternBitmap(128, 32, 10);
  pictures.PillSprite = PatternBitmap(24, 24, 11);
  pictures.PillMask = PatternBitmap(24, 24, 12);
  pictures.PowerPillSprite = PatternBitmap(24, 24, 13);
  pictures.PowerPillMask = PatternBitmap(24, 24, 14);
  // With this set, MakeMasks leaves the pattern masks as they are.
  pictures.MasksBuilt = true;
}
