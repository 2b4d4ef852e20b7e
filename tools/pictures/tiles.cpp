// The editor's pictures: a tile for each of the fifteen cell codes, showing its open directions
// as black arrows on a silver ground; the eraser's glyph; the start marker on teal.

#include <functional>

#include "art.h"
#include "level/cells.h"
#include "pictures.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::tools::pictures {

namespace {

constexpr QRgb kArrow = 0xFF000000u;       // black: the colour the editor recolours
constexpr QRgb kHalo = 0xFFFFFFFFu;        // keeps the arrows readable on a dark level picture
constexpr QRgb kTileGround = 0xFFC0C0C0u;  // silver, the tiles' transparent colour
constexpr int kSize = 32;

// Pixels of an arrow pointing right, drawn around the middle of the square (15.5, 15.5):
// a shaft from `from` to `to` (x) four pixels thick, then a head whose tip is at x = tip.
bool RightArrowPixel(int x, int y, int from, int headStart, int tip) {
  if (x >= from && x < headStart && y >= 14 && y <= 17) return true;
  if (x >= headStart && x <= tip) {
    const int half = tip - x + 1;  // rows either side of the middle line
    return y >= 16 - half && y <= 15 + half;
  }
  return false;
}

// The same arrow turned to dir: 2 right, 8 left, 4 down, 1 up.
bool ArrowPixel(int dir, int x, int y, int from, int headStart, int tip) {
  switch (dir) {
    case 2: return RightArrowPixel(x, y, from, headStart, tip);
    case 8: return RightArrowPixel(kSize - 1 - x, y, from, headStart, tip);
    case 4: return RightArrowPixel(y, x, from, headStart, tip);
    case 1: return RightArrowPixel(kSize - 1 - y, x, from, headStart, tip);
    default: return false;
  }
}

QImage Glyph(QRgb ground, const std::function<bool(int, int)>& ink) {
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(ground);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (ink(x, y)) image.setPixel(x, y, kArrow);
  // A one-pixel white rim around the ink.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (image.pixel(x, y) == kArrow) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < kSize && ny < kSize && image.pixel(nx, ny) == kArrow;
        }
      if (near) image.setPixel(x, y, kHalo);
    }
  return image;
}

QImage Tile(int code) {
  return Glyph(kTileGround, [code](int x, int y) {
    if (x >= 13 && x <= 18 && y >= 13 && y <= 18) return true;  // the hub
    for (int dir : {1, 2, 4, 8})
      if ((code & dir) && ArrowPixel(dir, x, y, 16, 23, 29)) return true;
    return false;
  });
}

QImage StartMarker() {
  // Four arrows pointing in at the hero's start, and a dot where they meet.
  return Glyph(ToQRgb(kMarkerKey), [](int x, int y) {
    if (x >= 14 && x <= 17 && y >= 14 && y <= 17) return true;
    for (int dir : {1, 2, 4, 8})
      if (ArrowPixel(dir, x, y, 1, 6, 11)) return true;
    return false;
  });
}

QImage Eraser() {
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(kTileGround);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.translate(16, 16);
  p.rotate(-35);
  p.setPen(QPen(QColor(30, 30, 50), 1));
  p.setBrush(QColor(235, 90, 130));
  p.drawRect(QRect(-13, -6, 12, 12));
  p.setBrush(QColor(110, 150, 235));
  p.drawRect(QRect(-1, -6, 14, 12));
  p.setPen(QPen(QColor(255, 255, 255), 1));
  p.drawLine(1, -4, 11, -4);
  p.end();
  return image;
}

}  // namespace

std::vector<NamedPicture> MakeEditorPictures() {
  std::vector<NamedPicture> out{{QStringLiteral("start.bmp"), StartMarker()}, {QStringLiteral("0.bmp"), Eraser()}};
  for (int code = 1; code <= 15; ++code)
    out.push_back({QStringLiteral("%1.bmp").arg(QChar(HexDigit(code))), Tile(code)});
  return out;
}

}  // namespace munchy::tools::pictures
