/*
 * Draws a level as a small image from its codes alone, one 4 x 4 block per cell, with the start
 * cells painted last so that they show over the corridors.
 */
#include "editor/document/level_thumbnail.h"

namespace munchy::editor {

QImage LevelThumbnail(const level::LevelRows& rows) {
  using namespace level;
  constexpr int k = kThumbnailCell;
  QImage image((kGridColumns + 2) * k, (kGridRows + 2) * k, QImage::Format_RGB32);
  image.fill(QColor(16, 18, 48));
  const QRgb corridor = qRgb(96, 200, 230);
  const QRgb broken = qRgb(230, 40, 200);
  auto fill = [&](int x, int y, int w, int h, QRgb colour) {
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx) image.setPixel(x + dx, y + dy, colour);
  };
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c) {
      const char code = CellAt(rows, c, r);
      if (!IsMazeCell(code)) continue;
      const int x = c * k, y = r * k;
      const std::optional<int> value = CellValue(code);
      // A character without a value has no known passages, so it gets only a centre square in its
      // own colour.
      if (!value) {
        fill(x + 1, y + 1, 2, 2, broken);
        continue;
      }
      // The centre is 2 x 2 and each open side adds a strip out to the block's edge. Strips of two
      // neighbours open to each other touch, giving an unbroken corridor; a passage open on one
      // side only stops at the edge.
      fill(x + 1, y + 1, 2, 2, corridor);
      if (IsOpen(*value, dirUp)) fill(x + 1, y, 2, 1, corridor);
      if (IsOpen(*value, dirDown)) fill(x + 1, y + 3, 2, 1, corridor);
      if (IsOpen(*value, dirLeft)) fill(x, y + 1, 1, 2, corridor);
      if (IsOpen(*value, dirRight)) fill(x + 3, y + 1, 1, 2, corridor);
    }
  fill(kPlayerStartColumn * k + 1, kPlayerStartRow * k + 1, 2, 2, qRgb(255, 220, 0));
  fill(kGhostStartColumn * k + 1, kGhostStartRow * k + 1, 2, 2, qRgb(240, 40, 40));
  return image;
}

}  // namespace munchy::editor
