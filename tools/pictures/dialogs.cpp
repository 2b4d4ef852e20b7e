// The pictures of the four messages: a life lost, the game over, a level and the game complete,
// their words in the language of a PictureWords.

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

#include "art.h"
#include "pictures.h"
#include "placed_text.h"

namespace munchy::tools::pictures {

namespace {

// The scenes below place their figures at fixed pixel positions around x = 128, and only the
// backdrop and caption follow these constants, so a change of size means laying out each scene
// again.
constexpr int kWidth = 257;
constexpr int kHeight = 249;
const QPointF kMiddle(kWidth / 2.0, kHeight / 2.0);

// A small fixed pseudo-random sequence, so that the confetti falls the same way every build.
struct Dice {
  // The seed, given by the caller; equal seeds give equal sequences.
  std::uint32_t state;
  // Steps the state modulo 2^32 and returns a number from 0 up to but not including 1. The low 8
  // bits are dropped because they repeat soonest in this kind of generator. Seed 7 gives state
  // 1025555898, then 4006077 / 2^24, about 0.239.
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1u << 24);
  }
};

// Paints the ground shared by the four scenes: a glow, optional rays and a rounded border. A rays
// colour with alpha 0 leaves the rays out, as GameOver does.
QImage Backdrop(QColor inner, QColor outer, QColor rays, QColor border) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(outer);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The corners lie about 179 pixels from the middle, so a radius of 190 keeps the glow fading
  // right into them.
  QRadialGradient glow(kMiddle, 190);
  glow.setColorAt(0, inner);
  glow.setColorAt(1, outer);
  p.fillRect(image.rect(), glow);
  if (rays.alpha() > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(rays);
    for (int i = 0; i < 16; ++i) {
      QPainterPath wedge;
      wedge.moveTo(kMiddle);
      // Sixteen wedges of 11.25 degrees, one every 22.5, fill the circle with equal rays and gaps.
      // Their radius of 260 puts the curved ends outside the picture.
      wedge.arcTo(QRectF(kMiddle.x() - 260, kMiddle.y() - 260, 520, 520), i * 22.5, 11.25);
      wedge.closeSubpath();
      p.drawPath(wedge);
    }
  }
  // The ray brush must go first, or the border's rectangle would be filled with it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(border, 3));
  // The 3-pixel pen is centred on the outline, so it covers x from 1 to 256 and leaves one pixel
  // of ground on each side.
  p.drawRoundedRect(QRectF(2.5, 2.5, kWidth - 5, kHeight - 5), 16, 16);
  // Painting has to end before the image is returned, as the painter still works on it.
  p.end();
  return image;
}

// The words of the four pictures: the banner across the top of each, and the tombstone's.
struct DialogWords {
  PlacedText lifeLost, gameOver, epitaph, levelComplete, gameComplete;
};

// A banner's outline, drawn round its letters.
constexpr double kBannerOutline = 5;

PlacedText PlaceBanner(const PictureWords& w, const char* picture, const char* source) {
  // Across the top, clear of the rounded border.
  return PlaceText(w, QString::fromLatin1(picture), w.Text(source),
                   {QRectF(14, 8, kWidth - 28, 46), Qt::AlignHCenter, Face::Title, 36, true, kBannerOutline});
}

DialogWords PlaceDialogWords(const PictureWords& w) {
  DialogWords out;
  //: The banner of the picture of a life lost: the hero caught by a ghost (a cry, a few letters).
  out.lifeLost = PlaceBanner(w, "dl_lostlife.bmp", QT_TRANSLATE_NOOP("Pictures", "Ouch!"));
  //: The banner of the picture of the game's end, all lives lost.
  out.gameOver = PlaceBanner(w, "dl_died.bmp", QT_TRANSLATE_NOOP("Pictures", "Game Over"));
  //: Carved on the tombstone in the picture of the game's end: a short epitaph of a few letters
  //: ("R.I.P." where readers know it).
  const char* const epitaph = QT_TRANSLATE_NOOP("Pictures", "R.I.P.");
  out.epitaph = PlaceText(w, QStringLiteral("dl_died.bmp"), w.Text(epitaph),
                          {QRectF(90, 92, 76, 34), Qt::AlignCenter, Face::Title, 24});
  //: The banner of the picture of a level completed: praise.
  out.levelComplete = PlaceBanner(w, "dl_lcomp.bmp", QT_TRANSLATE_NOOP("Pictures", "Well done!"));
  //: The banner of the picture of the whole game completed: the player is the champion.
  out.gameComplete = PlaceBanner(w, "dl_gcomp.bmp", QT_TRANSLATE_NOOP("Pictures", "Champion!"));
  return out;
}

void Caption(QPainter& p, const PlacedText& banner, QColor top, QColor bottom, QColor glow) {
  const double y = banner.at.top();
  QLinearGradient fill(0, y, 0, y + 44);
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  DrawGlowText(p, banner.at, banner.flags, banner.text, banner.font, fill, QColor(25, 10, 10), glow, banner.outline);
}

// Scatters stars over area, cycling through colours; colourCount must be above zero if count is.
// Each star takes four numbers from the dice, so raising count adds stars without moving the
// earlier ones.
void Sparkles(QPainter& p, Dice dice, int count, QRectF area, const QColor* colours, int colourCount) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF at(area.left() + dice.Next() * area.width(), area.top() + dice.Next() * area.height());
    const double size = 3 + dice.Next() * 6;
    p.setBrush(colours[i % colourCount]);
    // Stars alternate between 4 and 5 points. With two colours each colour therefore keeps one
    // shape, while three or five colours mix them.
    p.drawPath(StarPath(at, size, size * 0.45, 4 + i % 2, dice.Next() * 90));
  }
}

QImage LifeLost(const DialogWords& words) {
  QImage image = Backdrop(QColor(120, 20, 40), QColor(25, 4, 12), QColor(255, 80, 100, 28), QColor(255, 90, 110));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Caption(p, words.lifeLost, QColor(255, 240, 200), QColor(255, 90, 60), QColor(255, 60, 60, 50));
  DrawSmoothGhost(p, QPointF(100, 150), 62, QColor(236, 42, 62), 2);
  // The hero, caught and dazed, with stars going round its head.
  DrawSmoothHero(p, QPointF(196, 180), 34, 8, 22, true);
  p.setPen(QPen(QColor(255, 235, 140, 150), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(196, 136), 30, 8);
  p.setPen(QPen(QColor(120, 70, 0), 1.5));
  p.setBrush(QColor(255, 240, 120));
  for (int i = 0; i < 3; ++i) {
    const double a = (90 + i * 120) * M_PI / 180;
    p.drawPath(StarPath(QPointF(196 + 30 * std::cos(a), 136 + 8 * std::sin(a)), 7, 3, 5, i * 20));
  }
  const QColor sparks[2] = {QColor(255, 240, 120), QColor(255, 255, 255)};
  Sparkles(p, Dice{7}, 5, QRectF(200, 70, 50, 40), sparks, 2);
  p.end();
  return image;
}

QImage GameOver(const DialogWords& words) {
  QImage image = Backdrop(QColor(60, 30, 110), QColor(8, 4, 22), QColor(0, 0, 0, 0), QColor(170, 120, 255));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Caption(p, words.gameOver, QColor(255, 220, 240), QColor(230, 60, 120), QColor(200, 60, 255, 50));
  // Ground and tombstone.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 60, 40));
  p.drawEllipse(QPointF(128, 238), 130, 28);
  QPainterPath stone;
  stone.moveTo(78, 226);
  stone.lineTo(78, 120);
  stone.arcTo(QRectF(78, 70, 100, 100), 180, -180);
  stone.lineTo(178, 226);
  stone.closeSubpath();
  QLinearGradient rock(78, 0, 178, 0);
  rock.setColorAt(0, QColor(190, 195, 210));
  rock.setColorAt(1, QColor(110, 115, 135));
  p.setPen(QPen(QColor(50, 50, 70), 3));
  p.setBrush(rock);
  p.drawPath(stone);
  p.setPen(QColor(60, 60, 85));
  DrawPlacedText(p, words.epitaph);
  DrawSmoothHero(p, QPointF(128, 168), 24, 2, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawEllipse(QPointF(128, 130), 10, 3);
  DrawSmoothGhost(p, QPointF(38, 112), 24, QColor(40, 220, 240), 2);
  DrawSmoothGhost(p, QPointF(220, 100), 24, QColor(255, 130, 200), 8);
  DrawSmoothGhost(p, QPointF(222, 190), 18, QColor(255, 160, 40), 8);
  p.end();
  return image;
}

QImage LevelComplete(const DialogWords& words) {
  QImage image = Backdrop(QColor(40, 130, 70), QColor(4, 30, 18), QColor(200, 255, 160, 40), QColor(120, 255, 160));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Caption(p, words.levelComplete, QColor(255, 255, 210), QColor(120, 255, 120), QColor(80, 255, 120, 50));
  DrawSmoothHero(p, QPointF(128, 150), 64, 2, 34);
  for (int i = 0; i < 3; ++i) DrawSmoothPill(p, QPointF(205 + 18 * i, 150), 5);
  const QColor stars[3] = {QColor(255, 240, 90), QColor(255, 255, 255), QColor(140, 255, 200)};
  Sparkles(p, Dice{21}, 14, QRectF(14, 60, 230, 175), stars, 3);
  p.end();
  return image;
}

QImage GameComplete(const DialogWords& words) {
  QImage image = Backdrop(QColor(160, 110, 20), QColor(40, 20, 4), QColor(255, 230, 140, 45), QColor(255, 215, 90));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Caption(p, words.gameComplete, QColor(255, 255, 220), QColor(255, 170, 20), QColor(255, 200, 40, 55));
  // The cup.
  QLinearGradient gold(70, 0, 190, 0);
  gold.setColorAt(0, QColor(255, 236, 130));
  gold.setColorAt(0.5, QColor(240, 180, 30));
  gold.setColorAt(1, QColor(170, 110, 10));
  p.setPen(QPen(QColor(110, 65, 0), 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(62, 122, 36, 44));
  p.drawEllipse(QRectF(158, 122, 36, 44));
  p.setBrush(gold);
  QPainterPath cup;
  cup.moveTo(78, 118);
  cup.lineTo(178, 118);
  cup.cubicTo(178, 170, 150, 186, 136, 190);
  cup.lineTo(136, 208);
  cup.lineTo(158, 222);
  cup.lineTo(98, 222);
  cup.lineTo(120, 208);
  cup.lineTo(120, 190);
  cup.cubicTo(106, 186, 78, 170, 78, 118);
  cup.closeSubpath();
  p.drawPath(cup);
  p.drawRoundedRect(QRectF(88, 220, 80, 14), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 120));
  p.drawEllipse(QRectF(92, 126, 12, 32));
  // The hero on top, crowned.
  DrawSmoothHero(p, QPointF(128, 88), 34, 2, 30);
  p.setPen(QPen(QColor(120, 70, 0), 2));
  p.setBrush(QColor(255, 220, 40));
  QPainterPath crown;
  crown.moveTo(106, 62);
  crown.lineTo(104, 40);
  crown.lineTo(116, 52);
  crown.lineTo(128, 34);
  crown.lineTo(140, 52);
  crown.lineTo(152, 40);
  crown.lineTo(150, 62);
  crown.closeSubpath();
  p.drawPath(crown);
  const QColor confetti[5] = {QColor(255, 80, 110), QColor(80, 200, 255), QColor(140, 255, 120), QColor(255, 255, 255),
                              QColor(255, 150, 40)};
  Sparkles(p, Dice{99}, 18, QRectF(12, 56, 233, 180), confetti, 5);
  p.end();
  return image;
}

}  // namespace

std::vector<NamedPicture> MakeDialogPictures(const PictureWords& words) {
  const DialogWords placed = PlaceDialogWords(words);
  return {{QStringLiteral("dl_lostlife.bmp"), LifeLost(placed)},
          {QStringLiteral("dl_died.bmp"), GameOver(placed)},
          {QStringLiteral("dl_lcomp.bmp"), LevelComplete(placed)},
          {QStringLiteral("dl_gcomp.bmp"), GameComplete(placed)}};
}

std::vector<PlacedText> DialogTexts(const PictureWords& words) {
  const DialogWords placed = PlaceDialogWords(words);
  return {placed.lifeLost, placed.gameOver, placed.epitaph, placed.levelComplete, placed.gameComplete};
}

}  // namespace munchy::tools::pictures
