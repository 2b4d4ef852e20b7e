// The title screen and the status bar, their words in the language of a PictureWords.

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art.h"
#include "levelart/level_picture.h"
#include "pictures.h"
#include "placed_text.h"

using namespace munchy::level;
using namespace munchy::levelart;

namespace munchy::tools::pictures {

namespace {

// A maze behind the title: "." a corridor, "#" a wall; neighbouring corridors are joined.
const char* const kTitleMap[13] = {
    "...................", ".##.##.#.#.#.##.##.", "...................", ".#.##.##.#.##.##.#.", ".#...............#.",
    ".#.##.##.#.##.##.#.", "...#.....#.....#...", "##.#.##.###.##.#.##", "...................", ".#.##.#.#.#.#.##.#.",
    "......#.....#......", ".####.##.#.##.####.", "..................."};

LevelRows RowsFromMap(const char* const map[13]) {
  auto open = [&](int c, int r) { return r >= 0 && r < 13 && c >= 0 && c < 19 && map[r][c] == '.'; };
  LevelRows rows;
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 19; ++c) {
      int v = 0;
      if (open(c, r))
        v = (open(c, r - 1) ? 1 : 0) | (open(c + 1, r) ? 2 : 0) | (open(c, r + 1) ? 4 : 0) | (open(c - 1, r) ? 8 : 0);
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

// The controls panel, and the left of each of its four keys.
const QRectF kPanel(70, 290, 500, 142);
double KeyLeft(int i) { return kPanel.left() + 22 + i * 120; }

struct Key {
  const char* label;
  int dir;
  const char* word;
};
const Key kKeys[4] = {
    //: The title picture's controls: the key that steers up, a short word beside its arrow (a long
    //: one is drawn smaller).
    {"A", 1, QT_TRANSLATE_NOOP("Pictures", "up")},
    //: The title picture's controls: the key that steers down.
    {"Z", 4, QT_TRANSLATE_NOOP("Pictures", "down")},
    //: The title picture's controls: the key that steers left.
    {",", 8, QT_TRANSLATE_NOOP("Pictures", "left")},
    //: The title picture's controls: the key that steers right.
    {".", 2, QT_TRANSLATE_NOOP("Pictures", "right")}};

// The title's words, each in its box.
struct TitleWords {
  PlacedText tagline, controls, keys[4], arrowKeys, startToPlay;
};

TitleWords PlaceTitleWords(const PictureWords& w) {
  //: The title picture's line under the game's name, across the picture: what a game is about.
  const char* const tagline = QT_TRANSLATE_NOOP("Pictures", "eat every pill  •  dodge the ghosts");
  //: The heading of the title picture's panel of keys.
  const char* const controls = QT_TRANSLATE_NOOP("Pictures", "Controls");
  //: In the title picture's panel, before the pictures of the four arrow keys, which steer too.
  const char* const arrowKeys = QT_TRANSLATE_NOOP("Pictures", "or the arrow keys");
  //: The title picture's last line: how a game starts. %1 is the game window's menu (Game), %2
  //: its item (Start), both as the menus show them in this language; the arrow points from the
  //: menu to its item (use U+25C2 ◂ in a language written right to left).
  const char* const startToPlay = QT_TRANSLATE_NOOP("Pictures", "%1 ▸ %2 to play");
  const char* const gameMenu = QT_TRANSLATE_NOOP("munchy::game::ui::GameWindow", "&Game");
  const char* const startItem = QT_TRANSLATE_NOOP("munchy::game::ui::GameWindow", "&Start");

  const QString picture = QStringLiteral("title.bmp");
  TitleWords out;
  out.tagline = PlaceText(w, picture, w.Text(tagline), {QRectF(20, 150, 600, 28), Qt::AlignCenter, Face::Title, 19});
  out.controls = PlaceText(
      w, picture, w.Text(controls),
      {QRectF(kPanel.left() + 20, kPanel.top() + 6, kPanel.width() - 40, 24), Qt::AlignCenter, Face::Title, 17});
  // A key's word reaches to 3 pixels before the next key, the last one's to 3 before the panel's edge.
  for (int i = 0; i < 4; ++i)
    out.keys[i] = PlaceText(
        w, picture, w.Text(kKeys[i].word),
        {QRectF(KeyLeft(i) + 71, 330, i < 3 ? 46 : 44, 40), Qt::AlignVCenter | Qt::AlignLeft, Face::Text, 16});
  out.arrowKeys = PlaceText(
      w, picture, w.Text(arrowKeys),
      {QRectF(kPanel.left() + 22, 384, 138, 34), Qt::AlignVCenter | Qt::AlignLeft, Face::Text, 15, false});
  out.startToPlay = PlaceText(
      w, picture, w.Text(startToPlay).arg(w.MenuWords(gameMenu), w.MenuWords(startItem)),
      {QRectF(kPanel.left() + 317, 384, 173, 34), Qt::AlignVCenter | Qt::AlignRight, Face::Text, 15, false});
  return out;
}

QImage Title(const PictureWords& words) {
  const TitleWords placed = PlaceTitleWords(words);
  QImage image = RenderLevelPicture(RowsFromMap(kTitleMap), 0);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Dim the maze so the picture in front reads well.
  QRadialGradient veil(QPointF(320, 200), 420);
  veil.setColorAt(0, QColor(0, 0, 10, 150));
  veil.setColorAt(1, QColor(0, 0, 10, 205));
  p.fillRect(image.rect(), veil);

  QLinearGradient gold(0, 28, 0, 150);
  gold.setColorAt(0, QColor(255, 250, 160));
  gold.setColorAt(0.5, QColor(255, 212, 30));
  gold.setColorAt(1, QColor(255, 128, 0));
  DrawGlowText(p, QRectF(0, 18, 640, 135), Qt::AlignHCenter, QStringLiteral("Gulpo"), TitleFont(124), gold,
               QColor(70, 25, 0), QColor(255, 140, 0, 45), 9);
  p.setPen(QColor(150, 220, 255));
  DrawPlacedText(p, placed.tagline);

  // The hero heads for a power pill with the four ghosts close behind.
  const double y = 232;
  for (int i = 0; i < 4; ++i) DrawSmoothPill(p, QPointF(350 + 34 * i, y), 5);
  DrawSmoothPowerPill(p, QPointF(500, y), 12);
  DrawSmoothHero(p, QPointF(285, y), 36, 2, 36);
  const QColor ghosts[4] = {QColor(236, 42, 62), QColor(255, 130, 200), QColor(40, 220, 240), QColor(255, 160, 40)};
  for (int i = 0; i < 4; ++i) DrawSmoothGhost(p, QPointF(200 - 50 * i, y + 2), 22, ghosts[i], 2);
  DrawSmoothScaredGhost(p, QPointF(575, y + 2), 22, 8);

  // Controls.
  p.setPen(QPen(QColor(80, 130, 255), 2));
  p.setBrush(QColor(8, 10, 30, 215));
  p.drawRoundedRect(kPanel, 14, 14);
  p.setPen(QColor(255, 220, 80));
  DrawPlacedText(p, placed.controls);
  for (int i = 0; i < 4; ++i) {
    const double x = KeyLeft(i);
    DrawKeycap(p, QRectF(x, 330, 40, 40), QString::fromLatin1(kKeys[i].label), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 220, 255));
    p.drawPath(ArrowPath(QPointF(x + 55, 350), 18, kKeys[i].dir));
    p.setPen(QColor(225, 232, 255));
    DrawPlacedText(p, placed.keys[i]);
  }
  p.setPen(QColor(190, 200, 230));
  DrawPlacedText(p, placed.arrowKeys);
  const int arrows[4] = {1, 4, 8, 2};
  for (int i = 0; i < 4; ++i) DrawKeycap(p, QRectF(kPanel.left() + 165 + i * 38, 385, 30, 30), {}, arrows[i]);
  DrawPlacedText(p, placed.startToPlay);
  p.end();
  return image;
}

// The places of the four status labels, in the bar's own coordinates (the bar's top is 448
// in the window, the labels' top 460), and the words before them, right-aligned from
// wordLeft to 8 pixels before the box (clear of the frame of the box before).
struct LabelBox {
  int left;
  int width;
  const char* word;
  int wordLeft;
};
constexpr LabelBox kLabelBoxes[4] = {
    {48, 97, nullptr, 0},
    //: The status bar: the word before the number of the level being played (a long word is drawn smaller).
    {232, 22, QT_TRANSLATE_NOOP("Pictures", "Level:"), 150},
    //: The status bar: the word before the number of lives left.
    {338, 20, QT_TRANSLATE_NOOP("Pictures", "Lives:"), 262},
    //: The status bar: the word before the score.
    {440, 193, QT_TRANSLATE_NOOP("Pictures", "Score:"), 366}};
constexpr int kLabelTop = 12;
constexpr int kLabelHeight = 22;

PlacedText PlaceLabelWord(const PictureWords& w, const LabelBox& box) {
  return PlaceText(w, QStringLiteral("statbar.bmp"), w.Text(box.word),
                   {QRectF(box.wordLeft, kLabelTop - 2, box.left - 8 - box.wordLeft, kLabelHeight + 4),
                    Qt::AlignRight | Qt::AlignVCenter, Face::Title, 17});
}

QImage StatusBar(const PictureWords& words) {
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
    const QRectF frame(box.left - 3.5, kLabelTop - 3.5, box.width + 7, kLabelHeight + 7);
    p.setPen(QPen(QColor(30, 50, 140), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 6, 6);
    p.setPen(QPen(QColor(110, 160, 255), 1.6));
    p.setBrush(QColor(0, 0, 0));
    p.drawRoundedRect(frame, 6, 6);
    if (box.word != nullptr) {
      p.setPen(QColor(255, 214, 60));
      DrawPlacedText(p, PlaceLabelWord(words, box));
    }
  }
  p.end();
  // The inside of every box is black, whatever the smoothing did at its edge.
  for (const LabelBox& box : kLabelBoxes)
    for (int y = kLabelTop; y < kLabelTop + kLabelHeight; ++y)
      for (int x = box.left; x < box.left + box.width; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
  return image;
}

}  // namespace

QPainterPath StarPath(const QPointF& centre, double outer, double inner, int points, double turnDegrees) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double angle = (turnDegrees - 90 + i * 180.0 / points) * M_PI / 180.0;
    const double r = (i % 2) ? inner : outer;
    const QPointF pt(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

std::vector<NamedPicture> MakeScreens(const PictureWords& words) {
  std::vector<NamedPicture> out{{QStringLiteral("title.bmp"), Title(words)},
                                {QStringLiteral("statbar.bmp"), StatusBar(words)}};
  for (NamedPicture& dialog : MakeDialogPictures(words)) out.push_back(std::move(dialog));
  return out;
}

std::vector<PlacedText> ScreenTexts(const PictureWords& words) {
  const TitleWords title = PlaceTitleWords(words);
  std::vector<PlacedText> out{title.tagline, title.controls};
  out.insert(out.end(), std::begin(title.keys), std::end(title.keys));
  out.push_back(title.arrowKeys);
  out.push_back(title.startToPlay);
  for (const LabelBox& box : kLabelBoxes)
    if (box.word != nullptr) out.push_back(PlaceLabelWord(words, box));
  for (PlacedText& text : DialogTexts(words)) out.push_back(std::move(text));
  return out;
}

}  // namespace munchy::tools::pictures
