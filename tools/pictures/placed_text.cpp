#include "placed_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace munchy::tools::pictures {

namespace {

// The ink of an outlined text drawn in box: its letters as TextPath places them, half the outline
// round them. Measured with a font engine of its own (ForceOutline: the same outlines), because
// letters drawn as a path through an engine that has given them out before come out a shade
// different: what is drawn stays exactly as it is when nothing has been measured first.
QRectF OutlinedInk(const QRectF& box, int flags, const QString& text, const QFont& font, double outline) {
  QFont measured = font;
  measured.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::ForceOutline));
  const QRectF letters = TextPath(box, flags, text, measured).boundingRect();
  return letters.adjusted(-outline / 2, -outline / 2, outline / 2, outline / 2);
}

// The ink of a plain text as QPainter::drawText lays it out in box (the line as tall as every
// font on it makes it): the pixels it covers, drawn alone, whole pixels from the box's corner so
// that every letter falls on the same fraction of a pixel as in the picture.
QRectF DrawnInk(const QRectF& box, int flags, const QString& text, const QFont& font) {
  constexpr int kMargin = 48;
  const QPoint corner(int(std::floor(box.left())) - kMargin, int(std::floor(box.top())) - kMargin);
  QImage canvas(int(std::ceil(box.width())) + 2 * kMargin + 1, int(std::ceil(box.height())) + 2 * kMargin + 1,
                QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  p.setFont(font);
  p.drawText(box.translated(-corner), flags | Qt::TextDontClip, text);
  p.end();
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x)
      if (qAlpha(line[x]) > kInkAlpha) ink |= QRect(x, y, 1, 1);
  }
  return QRectF(ink.translated(corner));
}

QRectF PlacedInk(const QRectF& box, int flags, const QString& text, const QFont& font, double outline) {
  return outline > 0 ? OutlinedInk(box, flags, text, font, outline) : DrawnInk(box, flags, text, font);
}

}  // namespace

PlacedText PlaceText(const PictureWords& words, const QString& picture, const QString& text, const TextSpot& spot) {
  PlacedText placed{picture, text, spot.box, spot.box, spot.flags, {}, spot.outline, spot.pixelSize, false};
  const int smallest = std::max(1, int(std::ceil(spot.pixelSize * kSmallestShare)));
  for (int size = spot.pixelSize; size >= smallest; --size) {
    placed.font = words.Font(spot.face, size, spot.bold);
    const QRectF ink = PlacedInk(spot.box, spot.flags, text, placed.font, spot.outline);
    if (ink.width() > spot.box.width() || ink.height() > spot.box.height()) continue;
    // Laid out by the font's advances and line, the ink may stand out of a side of the box (a
    // letter's overhang, a script's tall line): the text moves in by as much.
    const double dx = std::max(0.0, spot.box.left() - ink.left()) - std::max(0.0, ink.right() - spot.box.right());
    const double dy = std::max(0.0, spot.box.top() - ink.top()) - std::max(0.0, ink.bottom() - spot.box.bottom());
    placed.at = spot.box.translated(dx, dy);
    placed.fits = true;
    break;
  }
  return placed;
}

void DrawPlacedText(QPainter& p, const PlacedText& placed) {
  p.setFont(placed.font);
  // Never cut at the rectangle's edge (as drawText does with a text too big for it).
  p.drawText(placed.at, placed.flags | Qt::TextDontClip, placed.text);
}

QPainterPath TextPath(const QRectF& box, int flags, const QString& text, const QFont& font) {
  const QFontMetricsF metrics(font);
  const double width = metrics.horizontalAdvance(text);
  double x = box.left();
  if (flags & Qt::AlignHCenter)
    x = box.center().x() - width / 2;
  else if (flags & Qt::AlignRight)
    x = box.right() - width;
  const double baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
  QPainterPath path;
  path.addText(QPointF(x, baseline), font, text);
  return path;
}

}  // namespace munchy::tools::pictures
