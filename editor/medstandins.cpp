/*
 * Copies bitmap areas with one colour swapped, and paints a level's grid as a themed picture. The
 * painter takes its colours from a fixed table and walks the grid twice, laying narrower path
 * shapes over wider wall shapes. Rectangles are clipped to both bitmaps, and a theme index is held
 * within the table.
 */
#include "editor/medstandins.h"

#include <algorithm>

void BrushCopyStandIn(Bitmap& target, const Rect& dst, const Bitmap& src, const Rect& srcRect, Pixel oldColour,
                      Pixel brush) {
  // Nothing is scaled: the smallest limit wins, so a 32-wide dst at Left 90 of a 100-wide target
  // copies at most 10 columns. A negative result runs no loop.
  const int w = std::min({dst.Width(), srcRect.Width(), target.Width() - dst.Left, src.Width() - srcRect.Left});
  const int h = std::min({dst.Height(), srcRect.Height(), target.Height() - dst.Top, src.Height() - srcRect.Top});
  for (int y = 0; y < h; ++y) {
    // The limits above cover only the right and bottom edges; negative positions are skipped here,
    // which keeps the remaining pixels aligned.
    if (dst.Top + y < 0 || srcRect.Top + y < 0) continue;
    for (int x = 0; x < w; ++x) {
      if (dst.Left + x < 0 || srcRect.Left + x < 0) continue;
      const Pixel p = src.GetPixel(srcRect.Left + x, srcRect.Top + y);
      target.SetPixel(dst.Left + x, dst.Top + y, p == oldColour ? brush : p);
    }
  }
}

#include <QPainter>

#include "level/cells.h"

namespace {

struct Theme {
  const char* name;
  QColor ground, wall, path;
};
const Theme kThemes[] = {
    {"Night", QColor(10, 10, 40), QColor(40, 60, 200), QColor(0, 0, 0)},
    {"Forest", QColor(10, 40, 10), QColor(60, 160, 60), QColor(20, 20, 10)},
    {"Desert", QColor(90, 60, 20), QColor(220, 170, 90), QColor(40, 25, 10)},
};

}  // namespace

int LevelThemeCountStandIn() { return static_cast<int>(std::size(kThemes)); }

QString LevelThemeNameStandIn(int theme) {
  return theme >= 0 && theme < LevelThemeCountStandIn() ? kThemes[theme].name : QString();
}

QImage RenderLevelPictureStandIn(const LevelRows& rows, int theme) {
  // An index out of range takes the nearest theme, so -1 paints as Night, though its name is a
  // null string.
  const Theme& t = kThemes[std::clamp(theme, 0, LevelThemeCountStandIn() - 1)];
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  image.fill(t.ground);
  QPainter painter(&image);
  // Each open side gets a strip from the inset middle to the cell's edge. With inset 5 the middle
  // is 22 pixels wide and each strip 5 deep.
  auto corridor = [&](int c, int r, int value, int inset, const QColor& colour) {
    const int x = CellLeft(c), y = CellTop(r);
    painter.fillRect(x + inset, y + inset, 32 - 2 * inset, 32 - 2 * inset, colour);
    if (IsOpen(value, dirUp)) painter.fillRect(x + inset, y, 32 - 2 * inset, inset, colour);
    if (IsOpen(value, dirDown)) painter.fillRect(x + inset, y + 32 - inset, 32 - 2 * inset, inset, colour);
    if (IsOpen(value, dirLeft)) painter.fillRect(x, y + inset, inset, 32 - 2 * inset, colour);
    if (IsOpen(value, dirRight)) painter.fillRect(x + 32 - inset, y + inset, inset, 32 - 2 * inset, colour);
  };
  // Walls use inset 2 and paths inset 5, leaving a 3-pixel band of wall colour along closed sides.
  for (int pass = 0; pass < 2; ++pass)
    for (int r = 1; r <= kGridRows; ++r)
      for (int c = 1; c <= kGridColumns; ++c) {
        // A cell with no value, or with 0, keeps the ground colour.
        std::optional<int> value = CellValue(CellAt(rows, c, r));
        if (value && *value != 0) corridor(c, r, *value, pass == 0 ? 2 : 5, pass == 0 ? t.wall : t.path);
      }
  return image;
}
