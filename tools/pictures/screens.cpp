// The title screen and the status bar.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art.h"
#include "pictures.h"
#include "levelart/level_picture.h"

using namespace munchy::level;
using namespace munchy::levelart;

namespace munchy::tools::pictures {

namespace {

// A maze behind the title: "." a corridor, "#" a wall; neighbouring corridors are joined.
const char* const kTitleMap[13] = {
    "...................", ".##.##.#.#.#.##.##.", "...................", ".#.##.##.#.##.##.#.",
    ".#...............#.", ".#.##.##.#.##.##.#.", "...#.....#.....#...", "##.#.##.###.##.#.##",
    "...................", ".#.##.#.#.#.#.##.#.", "......#.....#......", ".####.##.#.##.####.",
    "..................."};

// Turns the drawn map into one hex digit per cell, listing the open sides: 1 up, 2 right, 4 down,
// 8 left. Each map row must hold at least 19 characters, because only the grid bounds are checked.
LevelRows RowsFromMap(const char* const map[13]) {
  auto open = [&](int c, int r) { return r >= 0 && r < 13 && c >= 0 && c < 19 && map[r][c] == '.'; };
  LevelRows rows;
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 19; ++c) {
      int v = 0;
      // Neighbours off the grid count as walls, so no corridor leads out of the picture. The top
      // left cell is open to the right and below, which gives 2 | 4 = 6; a wall cell stays 0.
      if (open(c, r)) v = (open(c, r - 1) ? 1 : 0) | (open(c + 1, r) ? 2 : 0) | (open(c, r + 1) ? 4 : 0) | (open(c - 1, r) ? 8 : 0);
      rows[r] += HexDigit(v);
    }
  return rows;
}

// Builds the outline around the origin and then moves it to centre. Here size is the full length
// from tail to tip: 18 puts both ends 9 from the centre.
QPainterPath ArrowPath(QPointF centre, double size, int dir) {
  // An arrow pointing right, turned to dir.
  QPainterPath path;
  const double s = size / 2;
  path.moveTo(-s, -0.22 * s);
  path.lineTo(0.1 * s, -0.22 * s);
  path.lineTo(0.1 * s, -0.6 * s);
  path.lineTo(s, 0);
  path.lineTo(0.1 * s, 0.6 * s);
  path.lineTo(0.1 * s, 0.22 * s);
  path.lineTo(-s, 0.22 * s);
  path.closeSubpath();
  QTransform turn;
  // Qt applies the later call to the points first, so the arrow turns about its own middle before
  // it is moved; swapping the two would swing it around the picture's corner. With y growing
  // downwards, 90 degrees turns right into down. A dir of 2, or one not listed, leaves it pointing
  // right.
  turn.translate(centre.x(), centre.y());
  turn.rotate(dir == 1 ? -90 : dir == 4 ? 90 : dir == 8 ? 180 : 0);
  return turn.map(path);
}

// Draws the label when arrowDir is 0, otherwise an arrow, and then label is ignored. The caller's
// pen, brush and font are restored at the end.
void DrawKeycap(QPainter& p, QRectF box, const QString& label, int arrowDir) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 22, 40));
  // The dark base goes down first, 3 pixels lower, so the face covers all but a lip along the
  // bottom edge.
  p.drawRoundedRect(box.translated(0, 3), 7, 7);
  QLinearGradient face(box.topLeft(), box.bottomLeft());
  face.setColorAt(0, QColor(250, 250, 255));
  face.setColorAt(1, QColor(175, 182, 205));
  p.setPen(QPen(QColor(60, 64, 90), 1.5));
  p.setBrush(face);
  p.drawRoundedRect(box, 7, 7);
  if (arrowDir != 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 28, 50));
    p.drawPath(ArrowPath(box.center(), box.width() * 0.55, arrowDir));
  } else {
    p.setPen(QColor(25, 28, 50));
    p.setFont(TextFont(int(box.height() * 0.55)));
    p.drawText(box.adjusted(0, -2, 0, -2), Qt::AlignCenter, label);
  }
  p.restore();
}

// Paints from back to front straight onto the rendered maze. Positions are fixed pixels for a
// picture 640 wide.
QImage Title() {
  QImage image = RenderLevelPicture(RowsFromMap(kTitleMap), 0);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Dim the maze so the picture in front reads well.
  QRadialGradient veil(QPointF(320, 200), 420);
  // The veil thickens away from the middle: the top left corner is about 377 of the 420 radius
  // out, so its alpha is about 199. Past the radius it stays at 205.
  veil.setColorAt(0, QColor(0, 0, 10, 150));
  veil.setColorAt(1, QColor(0, 0, 10, 205));
  p.fillRect(image.rect(), veil);

  // These ends are picture coordinates, not offsets into the text box, so moving the title means
  // moving both.
  QLinearGradient gold(0, 28, 0, 150);
  gold.setColorAt(0, QColor(255, 250, 160));
  gold.setColorAt(0.5, QColor(255, 212, 30));
  gold.setColorAt(1, QColor(255, 128, 0));
  DrawGlowText(p, QRectF(0, 18, 640, 135), Qt::AlignHCenter, QStringLiteral("Gulpo"), TitleFont(124), gold,
               QColor(70, 25, 0), QColor(255, 140, 0, 45), 9);
  p.setFont(TitleFont(19));
  p.setPen(QColor(150, 220, 255));
  p.drawText(QRectF(0, 150, 640, 28), Qt::AlignCenter, QStringLiteral("eat every pill  \u2022  dodge the ghosts"));

  // The hero heads for a power pill with the four ghosts close behind.
  const double y = 232;
  // The centres run from 350 to 452 in steps of 34, between the hero at 285 and the power pill at
  // 500.
  for (int i = 0; i < 4; ++i) DrawSmoothPill(p, QPointF(350 + 34 * i, y), 5);
  DrawSmoothPowerPill(p, QPointF(500, y), 12);
  DrawSmoothHero(p, QPointF(285, y), 36, 2, 36);
  const QColor ghosts[4] = {QColor(236, 42, 62), QColor(255, 130, 200), QColor(40, 220, 240), QColor(255, 160, 40)};
  for (int i = 0; i < 4; ++i) DrawSmoothGhost(p, QPointF(200 - 50 * i, y + 2), 22, ghosts[i], 2);
  DrawSmoothScaredGhost(p, QPointF(575, y + 2), 22, 8);

  // Controls.
  const QRectF panel(70, 290, 500, 142);
  p.setPen(QPen(QColor(80, 130, 255), 2));
  p.setBrush(QColor(8, 10, 30, 215));
  p.drawRoundedRect(panel, 14, 14);
  p.setFont(TitleFont(17));
  p.setPen(QColor(255, 220, 80));
  p.drawText(QRectF(panel.left(), panel.top() + 6, panel.width(), 24), Qt::AlignCenter, QStringLiteral("Controls"));
  struct Key {
    const char* label;
    int dir;
    const char* word;
  };
  const Key keys[4] = {{"A", 1, "up"}, {"Z", 4, "down"}, {",", 8, "left"}, {".", 2, "right"}};
  for (int i = 0; i < 4; ++i) {
    // The slots start at 92, 212, 332 and 452. In each, the key takes the first 40 pixels, the
    // arrow spans 46 to 64 and the word begins at 71.
    const double x = panel.left() + 22 + i * 120;
    DrawKeycap(p, QRectF(x, 330, 40, 40), QString::fromLatin1(keys[i].label), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 220, 255));
    p.drawPath(ArrowPath(QPointF(x + 55, 350), 18, keys[i].dir));
    p.setFont(TextFont(16));
    p.setPen(QColor(225, 232, 255));
    p.drawText(QRectF(x + 71, 330, 52, 40), Qt::AlignVCenter | Qt::AlignLeft, QString::fromLatin1(keys[i].word));
  }
  p.setFont(TextFont(15, false));
  p.setPen(QColor(190, 200, 230));
  p.drawText(QRectF(panel.left() + 22, 384, 150, 34), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("or the arrow keys"));
  // Same order as the letter keys above: up, down, left, right.
  const int arrows[4] = {1, 4, 8, 2};
  for (int i = 0; i < 4; ++i) DrawKeycap(p, QRectF(panel.left() + 165 + i * 38, 385, 30, 30), {}, arrows[i]);
  p.setFont(TextFont(15, false));
  // Still uses the pen set before the arrow keys, since DrawKeycap puts the painter back as it
  // found it.
  p.drawText(QRectF(panel.left() + 330, 384, 160, 34), Qt::AlignVCenter | Qt::AlignRight,
             QStringLiteral("Game \u25B8 Start to play"));
  // Painting ends before the image is handed back, so no painter is still active on it.
  p.end();
  return image;
}

// The places of the four status labels, in the bar's own coordinates (the bar's top is 448
// in the window, the labels' top 460).
struct LabelBox {
  int left;
  int width;
  const char* word;
};
// The first box has no word; StatusBar draws a pill to its left instead.
constexpr LabelBox kLabelBoxes[4] = {{48, 97, nullptr}, {232, 22, "Level:"}, {338, 20, "Lives:"}, {440, 193, "Score:"}};
constexpr int kLabelTop = 12;
constexpr int kLabelHeight = 22;

QImage StatusBar() {
  QImage image(640, 43, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient back(0, 0, 0, 43);
  back.setColorAt(0, QColor(22, 26, 58));
  back.setColorAt(1, QColor(6, 7, 18));
  p.fillRect(image.rect(), back);
  p.fillRect(QRect(0, 0, 640, 1), QColor(90, 140, 255));
  p.fillRect(QRect(0, 1, 640, 1), QColor(40, 60, 150));
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawSmoothPill(p, QPointF(26, 23), 8);
  for (const LabelBox& box : kLabelBoxes) {
    // The frame's line runs 3.5 pixels outside the label area. The 4 pixel pen reaches 2 inwards,
    // leaving 1.5 clear along the straight sides.
    const QRectF frame(box.left - 3.5, kLabelTop - 3.5, box.width + 7, kLabelHeight + 7);
    p.setPen(QPen(QColor(30, 50, 140), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 6, 6);
    p.setPen(QPen(QColor(110, 160, 255), 1.6));
    // The black fill hides the inner half of the wide dark line, so about 1.2 pixels of it remain
    // as a rim outside the bright one.
    p.setBrush(QColor(0, 0, 0));
    p.drawRoundedRect(frame, 6, 6);
    if (box.word != nullptr) {
      p.setFont(TitleFont(17));
      p.setPen(QColor(255, 214, 60));
      // The word's area ends 8 pixels before the box, and right alignment keeps that gap whatever
      // the word's length. For the box at 232 it covers 142 to 224.
      p.drawText(QRectF(box.left - 90, kLabelTop - 2, 82, kLabelHeight + 4), Qt::AlignRight | Qt::AlignVCenter,
                 QString::fromLatin1(box.word));
    }
  }
  // The painter must finish before the loops below write pixels directly into the image.
  p.end();
  // The inside of every box is black, whatever the smoothing did at its edge.
  for (const LabelBox& box : kLabelBoxes)
    for (int y = kLabelTop; y < kLabelTop + kLabelHeight; ++y)
      for (int x = box.left; x < box.left + box.width; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
  return image;
}

}  // namespace

// Places 2 * points corners at equal angles, alternating outer and inner radius. The first is an
// outer one, straight up when turnDegrees is 0; positive turns go clockwise on screen. Five points
// give a corner every 36 degrees. With points at 0 the path comes back empty.
QPainterPath StarPath(const QPointF& centre, double outer, double inner, int points, double turnDegrees) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double angle = (turnDegrees - 90 + i * 180.0 / points) * M_PI / 180.0;
    const double r = (i % 2) ? inner : outer;
    const QPointF pt(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    // Without the initial moveTo, the outline would start at the origin, where an empty path
    // begins.
    if (i == 0) path.moveTo(pt); else path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

std::vector<NamedPicture> MakeScreens() {
  std::vector<NamedPicture> out{{QStringLiteral("title.bmp"), Title()}, {QStringLiteral("statbar.bmp"), StatusBar()}};
  // The returned vector lives until the loop ends, so its pictures can be moved out rather than
  // copied.
  for (NamedPicture& dialog : MakeDialogPictures()) out.push_back(std::move(dialog));
  return out;
}

}  // namespace munchy::tools::pictures
