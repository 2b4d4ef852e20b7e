// The editor's tool icons: one 16 x 16 picture for each drawing tool's button in the menu bar's
// corner (Path, Wall, Erase, Room, Select, Paint Tiles and Symmetric Drawing), drawn pixel by
// pixel on a see-through ground so that the editor can grow them by whole pixels at each zoom.

#include <algorithm>

#include "art.h"
#include "pictures.h"

namespace munchy::tools::pictures {

namespace {

constexpr int kIcon = 16;
const QColor kInk(28, 36, 96);     // dark blue: lines and shapes
const QColor kPill(250, 206, 40);  // the pills along a corridor
const QColor kBrick(184, 72, 48);
const QColor kMortar(236, 222, 204);
const QColor kFloor(250, 236, 170);  // a room's floor
const QColor kGrey(128, 128, 140);

QImage Canvas() {
  QImage image(kIcon, kIcon, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

// Sets the pixels of the rectangle (x, y, w, h).
void Fill(QImage& image, int x, int y, int w, int h, const QColor& colour) {
  for (int dy = 0; dy < h; ++dy)
    for (int dx = 0; dx < w; ++dx) image.setPixelColor(x + dx, y + dy, colour);
}

// A corridor bent round a corner, pills along it: the Path tool draws corridors.
QImage PathIcon() {
  QImage image = Canvas();
  Fill(image, 1, 1, 5, 14, kInk);   // down the left
  Fill(image, 1, 10, 14, 5, kInk);  // along the bottom
  for (const QPoint& pill : {QPoint(3, 3), QPoint(3, 7), QPoint(7, 12), QPoint(11, 12)})
    Fill(image, pill.x() - 1, pill.y() - 1, 2, 2, kPill);
  Fill(image, 2, 11, 2, 2, kPill);
  return image;
}

// Bricks in three courses, each course's joints half a brick along.
QImage WallIcon() {
  QImage image = Canvas();
  Fill(image, 0, 2, 16, 13, kMortar);
  for (int course = 0; course < 3; ++course) {
    const int top = 3 + 4 * course;
    const int shift = course % 2 == 0 ? 0 : 4;
    for (int left = -8 + shift; left < 16; left += 8) {
      const int from = std::max(left + 1, 1), to = std::min(left + 8, 15);
      if (to > from) Fill(image, from, top, to - from, 3, kBrick);
    }
  }
  return image;
}

// The palette's eraser, small: a block lying aslant, its pink end down.
QImage EraseIcon() {
  QImage image = Canvas();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(8, 8);
  p.rotate(-40);
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(QColor(235, 90, 130));
  p.drawRect(QRectF(-7.5, -3.5, 5, 7));
  p.setBrush(QColor(110, 150, 235));
  p.drawRect(QRectF(-2.5, -3.5, 10, 7));
  p.end();
  return image;
}

// A walled rectangle round a floor.
QImage RoomIcon() {
  QImage image = Canvas();
  Fill(image, 1, 2, 14, 12, kInk);
  Fill(image, 3, 4, 10, 8, kFloor);
  return image;
}

// A marquee: a dashed outline, two pixels dark and two light all round.
QImage SelectIcon() {
  QImage image = Canvas();
  const QRect box(1, 2, 14, 12);
  int step = 0;
  auto dash = [&](int x, int y) { image.setPixelColor(x, y, (step++ / 2) % 2 == 0 ? kInk : QColor(Qt::white)); };
  for (int x = box.left(); x < box.right(); ++x) dash(x, box.top());
  for (int y = box.top(); y < box.bottom(); ++y) dash(box.right(), y);
  for (int x = box.right(); x > box.left(); --x) dash(x, box.bottom());
  for (int y = box.bottom(); y > box.top(); --y) dash(box.left(), y);
  return image;
}

// A brush, its tip wet with the arrows' black, over one of the palette's silver tiles.
QImage PaintIcon() {
  QImage image = Canvas();
  Fill(image, 0, 6, 10, 10, kGrey);
  Fill(image, 1, 7, 8, 8, QColor(200, 200, 204));
  for (int i = 0; i < 6; ++i) Fill(image, 10 + i, 5 - i, 1, 3, QColor(150, 92, 40));  // the handle, aslant
  Fill(image, 9, 6, 1, 3, QColor(150, 92, 40));
  Fill(image, 7, 6, 2, 3, QColor(120, 120, 132));  // the ferrule
  Fill(image, 6, 7, 3, 2, QColor(120, 120, 132));
  Fill(image, 4, 8, 3, 3, Qt::black);  // the bristles, coming to a point
  Fill(image, 3, 10, 2, 2, Qt::black);
  image.setPixelColor(2, 12, Qt::black);
  return image;
}

// Two arrows pointing at each other across a dashed middle line: each stroke mirrored.
QImage SymmetricIcon() {
  QImage image = Canvas();
  for (int y = 1; y < 15; y += 3) Fill(image, 7, y, 2, 2, kGrey);
  // Column by column, each a pixel shorter at both ends than the one before: triangles.
  for (int i = 0; i < 6; ++i) {
    Fill(image, 1 + i, 2 + i, 1, 12 - 2 * i, kInk);
    Fill(image, 14 - i, 2 + i, 1, 12 - 2 * i, kInk);
  }
  return image;
}

}  // namespace

std::vector<NamedPicture> MakeToolIcons() {
  return {
      {QStringLiteral("toolicons/path.png"), PathIcon()},          {QStringLiteral("toolicons/wall.png"), WallIcon()},
      {QStringLiteral("toolicons/erase.png"), EraseIcon()},        {QStringLiteral("toolicons/room.png"), RoomIcon()},
      {QStringLiteral("toolicons/select.png"), SelectIcon()},      {QStringLiteral("toolicons/paint.png"), PaintIcon()},
      {QStringLiteral("toolicons/symmetric.png"), SymmetricIcon()}};
}

}  // namespace munchy::tools::pictures
