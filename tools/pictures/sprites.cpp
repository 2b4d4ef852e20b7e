// The sprite sheets: the hero in four directions and two mouth frames, the ghosts and the
// scared ghosts in four directions sharing one outline, and the two pills.

#include "art.h"
#include "pictures.h"

using namespace munchy::platform;

namespace munchy::tools::pictures {

namespace {

// Sheet columns: right, left, down, up.
constexpr int kColumnDirs[4] = {2, 8, 4, 1};
constexpr double kSpriteCentre = 15.5;  // the middle of the 31 x 31 drawn square

QImage Sheet(int width, int height) {
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(ToQRgb(kColourKey));
  return sheet;
}

template <typename Draw>
QImage SpriteCell(Draw draw) {
  QImage art = NewCanvas(31, 31);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p, QPointF(kSpriteCentre, kSpriteCentre));
  p.end();
  return FlattenToKey(art);
}

QImage HeroSheet() {
  QImage sheet = Sheet(128, 64);
  const double mouths[2] = {38.0, 9.0};  // row 0 open, row 1 nearly shut
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col)
      Blit(sheet,
           SpriteCell([&](QPainter& p, QPointF c) { DrawSmoothHero(p, c, 14.4, kColumnDirs[col], mouths[row]); }),
           32 * col, 32 * row);
  KeyCellEdges(sheet);
  return sheet;
}

QImage GhostSheet(bool scared) {
  QImage sheet = Sheet(128, 32);
  for (int col = 0; col < 4; ++col)
    Blit(sheet, SpriteCell([&](QPainter& p, QPointF c) {
           if (scared)
             DrawSmoothScaredGhost(p, c, 13.8, kColumnDirs[col]);
           else
             DrawSmoothGhost(p, c, 13.8, QColor(236, 42, 62), kColumnDirs[col]);
         }),
         32 * col, 0);
  KeyCellEdges(sheet);
  return sheet;
}

QImage PillPicture(bool power) {
  QImage art = NewCanvas(24, 24);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  // Centred where a sprite standing on the cell is centred, so the pill sits in the corridor.
  if (power)
    DrawSmoothPowerPill(p, QPointF(kSpriteCentre, kSpriteCentre), 7.2);
  else
    DrawSmoothPill(p, QPointF(kSpriteCentre, kSpriteCentre), 3.7);
  p.end();
  return FlattenToKey(art);
}

}  // namespace

std::vector<NamedPicture> MakeSprites() {
  return {{QStringLiteral("mun.bmp"), HeroSheet()},
          {QStringLiteral("ghost.bmp"), GhostSheet(false)},
          {QStringLiteral("bghost.bmp"), GhostSheet(true)},
          {QStringLiteral("dot.bmp"), PillPicture(false)},
          {QStringLiteral("pdot.bmp"), PillPicture(true)}};
}

}  // namespace munchy::tools::pictures
